// Finding, reading and decoding the static data file during boot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Framework/Protos/StaticProtoDataManager.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"

using Kestrel::StaticProtoDataManager;

namespace {

// Drives the static data manager the way boot does: Init starts the load, and repeated IsInited
// calls either report completion or throw the cause of a failure. Tests place files in a
// persistent and a packaged folder under a temporary root before calling Init, then poll and
// inspect the result. The root's name contains the process id, so test processes running side by
// side do not share files. Engine paths, the log capture and the manager's static paths outlive a
// test, so the fixture resets them.
class StaticProtoDataManagerTest : public testing::Test {
protected:
    void SetUp() override {
        m_root = std::filesystem::temp_directory_path() /
                 ("solemill-proto-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_root);
        engine::Paths::SetPersistentDataDir(m_root / "data");
        engine::Paths::SetAssetsDir(m_root / "assets");
        // These are static and keep what an earlier manager stored; clearing them ensures that
        // later checks see values set by this test's manager.
        StaticProtoDataManager::PROTO_PATH.clear();
        StaticProtoDataManager::EMF_PATH.clear();
        engine::Log::SetCapture([this](bool error, const std::string& line) {
            if (error) m_errors.push_back(line);
        });
    }
    void TearDown() override {
        // The capture points at this fixture and its m_errors, so it is removed before they are
        // destroyed.
        engine::Log::SetCapture({});
        engine::Paths::Reset();
        std::filesystem::remove_all(m_root);
    }

    void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::filesystem::path Persistent() { return m_root / "data" / "Protos" / "DataSources.bytes"; }
    std::filesystem::path Packaged() { return m_root / "assets" / "Protos" / "DataSources.bytes"; }

    // The number of orders serves as a marker: tests give the two files different counts and can
    // tell from the loaded count which one was read.
    static std::string RootWithOrders(int count) {
        DataSources root;
        for (int i = 0; i < count; ++i) root.add_m_orderdata()->set_id(i + 1);
        return root.SerializeAsString();
    }

    // Polls like the registry does, once per "frame", for up to two seconds of real time.
    bool PollUntilReady(StaticProtoDataManager& mgr) {
        // An exception from IsInited passes straight through to the test, which is how load
        // failures are observed. A false result means that all 400 polls ran out without
        // completion.
        for (int frame = 0; frame < 400; ++frame) {
            if (mgr.IsInited()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    std::filesystem::path m_root;
    std::vector<std::string> m_errors;
};

}  // namespace

TEST_F(StaticProtoDataManagerTest, PersistentFileOverridesThePackagedOne) {
    // Both files are valid, so the count of 2 rather than 5 shows that the persistent one wins.
    WriteFile(Persistent(), RootWithOrders(2));
    WriteFile(Packaged(), RootWithOrders(5));
    StaticProtoDataManager mgr;
    mgr.Init();
    ASSERT_TRUE(PollUntilReady(mgr));
    EXPECT_EQ(mgr.protoPath(), Persistent());
    EXPECT_EQ(StaticProtoDataManager::PROTO_PATH, Persistent().string());
    EXPECT_EQ(mgr.GetData()->m_orderdata_size(), 2);
    EXPECT_FALSE(mgr.CanSkip());
}

TEST_F(StaticProtoDataManagerTest, FallsBackToThePackagedFile) {
    WriteFile(Packaged(), RootWithOrders(5));
    StaticProtoDataManager mgr;
    mgr.Init();
    ASSERT_TRUE(PollUntilReady(mgr));
    EXPECT_EQ(mgr.GetData()->m_orderdata_size(), 5);
    // Both paths follow the fallback (no status file anywhere: the packaged path is named).
    EXPECT_EQ(StaticProtoDataManager::PROTO_PATH, Packaged().string());
    EXPECT_EQ(StaticProtoDataManager::EMF_PATH,
              (m_root / "assets" / StaticProtoDataManager::EMF_FILE).string());
    mgr.Dispose();
    EXPECT_EQ(mgr.GetData(), nullptr);
}

TEST_F(StaticProtoDataManagerTest, AnEmptyFileIsARootWithEmptyLists) {
    // Zero bytes are a valid protobuf message with all fields at their defaults, so this must load
    // and not count as a failure.
    WriteFile(Packaged(), "");
    StaticProtoDataManager mgr;
    mgr.Init();
    ASSERT_TRUE(PollUntilReady(mgr));
    EXPECT_EQ(mgr.GetData()->m_areadata_size(), 0);
    EXPECT_EQ(mgr.GetData()->m_workernumdata_size(), 0);
}

// A file that cannot be read or decoded used to log and wait for the registry's 5 s timeout,
// which was then reported instead of the cause; it throws the cause as soon as the read ends.
TEST_F(StaticProtoDataManagerTest, MissingOrUndecodableFileFailsAtOnceWithItsCause) {
    struct Case {
        std::string bytes;  // empty: no file at all
        const char* cause;
    };
    for (const Case& c :
         {Case{"", "cannot read"}, Case{"\x0a\x05\x08", "is not a valid DataSources message"}}) {
        // Files from the previous case are dropped, so each case sees just what it writes itself.
        std::filesystem::remove_all(m_root);
        if (!c.bytes.empty()) WriteFile(Packaged(), c.bytes);
        StaticProtoDataManager mgr;
        mgr.Init();
        // Stays empty if nothing is thrown, in which case both searches below fail.
        std::string failure;
        try {
            PollUntilReady(mgr);
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
        EXPECT_NE(failure.find(Packaged().string()), std::string::npos) << c.cause;
        EXPECT_NE(failure.find(c.cause), std::string::npos) << failure;
    }
}

// A data file in the data folder replaces the packaged one only when the check passes.
TEST_F(StaticProtoDataManagerTest, AnOverrideTheCheckRefusesFailsNamingIt) {
    // Both files are empty and therefore decode without error, which leaves the check as the one
    // reason to refuse.
    WriteFile(Packaged(), "");
    WriteFile(Persistent(), "");
    // The check reports a refusal by throwing. The manager's error has to carry both the path of
    // the refused file and the check's own message.
    StaticProtoDataManager mgr([](const DataSources&, const std::filesystem::path&) {
        throw std::runtime_error("AreaData row 1: bad");
    });
    mgr.Init();
    try {
        PollUntilReady(mgr);
        ADD_FAILURE() << "the override was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("refused the data file " + Persistent().string()),
                  std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("AreaData row 1: bad"), std::string::npos);
    }
    std::filesystem::remove(Persistent());
    // With the persistent file gone, the packaged one is loaded. This check throws whenever it is
    // called, so a successful poll shows that it was not applied to the packaged file.
    StaticProtoDataManager packaged([](const DataSources&, const std::filesystem::path&) {
        throw std::runtime_error("the packaged file is checked when it is built, not here");
    });
    packaged.Init();
    EXPECT_TRUE(PollUntilReady(packaged));
}

TEST_F(StaticProtoDataManagerTest, EmfStatusIsReadAsJsonWhenAsked) {
    WriteFile(Packaged(), "");
    WriteFile(m_root / "assets" / "Emf" / "emfile.json",
              R"({"status":"ok","message":"all files current"})");
    StaticProtoDataManager mgr;
    mgr.Init();
    mgr.StartEmfLoad();
    ASSERT_TRUE(PollUntilReady(mgr));
    // The status file may finish loading after the data does, so it gets its own bounded wait of
    // 400 polls. If that runs out, the comparisons below report it.
    for (int i = 0; i < 400 && !mgr.IsEmfLoaded(); ++i) {
        // The result is ignored; the call is here for the polling it does while the status is
        // still pending.
        mgr.IsInited();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(mgr.GetEmfData().status, "ok");
    EXPECT_EQ(mgr.GetEmfData().message, "all files current");
}
