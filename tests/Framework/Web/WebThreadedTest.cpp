// Text requests, resumable downloads and file updates against a server on 127.0.0.1 that the
// test starts; answers reach the callbacks in the frame loop.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "Framework/Save/IOHelper.h"
#include "Framework/Scene/LoadManager.h"
#include "Framework/Web/DownloadHelper.h"
#include "Framework/Web/FileList.h"
#include "Framework/Web/UpdateFile.h"
#include "Framework/Web/WebManager.h"
#include "engine/io/Paths.h"
#include "tests/Framework/FrameworkFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

// Fills a buffer with a repeatable pattern. The i / 7 term stretches the period from 256 to 1792
// bytes, so a block that lands at the wrong offset, or twice, is very likely to show. For i = 7
// the sum is 917 + 1 = 918, whose low byte is 150.
std::string Bytes(std::size_t n) {
    std::string bytes(n, '\0');
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
    return bytes;
}

// Read in binary so that no byte is translated. A file that cannot be opened gives an empty
// string, the same as an empty file, so tests that care about existence check it separately.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

class WebThreaded : public FrameworkFixture {
protected:
    // The temporary folder becomes the persistent data folder, and downloads are accepted only
    // below it, so each test must build its targets from `data`.
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::Paths::SetPersistentDataDir(data.path());
        CaptureErrors();
    }
    void TearDown() override {
        FrameworkFixture::TearDown();
        engine::Paths::Reset();
    }

    // Runs frames until `done` holds, for at most five seconds of real time.
    void FramesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is tested before the first frame, so one that already holds costs none.
        // The short sleep leaves time for the server and the transfers, which do not run in step
        // with the frames.
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A timeout fails here, but an ASSERT ends only this helper: the calling test goes on to
        // its own checks.
        ASSERT_TRUE(done());
    }

    // Frames until the download queue is idle, then a few more.
    void DrainDownloads() {
        FramesUntil([] { return Kestrel::DownloadHelper::inst()->IsIdle(); });
        // Answers are delivered by the frame loop, so the extra frames leave room for a callback
        // still due when the queue turns idle.
        Frames(2);
    }

    // Members are destroyed in reverse, so the loader and the server are gone before the folder.
    TempDir data{"web"};
    LocalHttpServer server;
    Kestrel::LoadManager loader;
};

}  // namespace

TEST_F(WebThreaded, TextRequestsAnswerInTheFrameLoop) {
    server.Set("/motd.txt", {200, "new shoes today"});
    server.Set("/broken", {500, "oops"});
    Kestrel::WebManager web;
    std::vector<std::string> got, failed;
    auto onText = [&](const std::string& body) { got.push_back(body); };
    auto onError = [&](const std::string& error) { failed.push_back(error); };

    web.SendWebRequest(server.Url("/motd.txt"), onText, onError);
    web.SendWebRequest(server.Url("/missing"), onText, onError);
    web.SendWebRequest(server.Url("/broken"), onText, onError);
    // Nothing is expected to listen on port 1, so the connection itself fails and there is no HTTP
    // status at all.
    web.SendWebRequest("http://127.0.0.1:1/", onText, onError);
    EXPECT_TRUE(got.empty());  // never inside the call itself
    // The count is the only sign that the 404 and the 500 are finished, since neither calls back.
    FramesUntil([&] { return web.PendingCount() == 0; });

    EXPECT_EQ(got, std::vector<std::string>{"new shoes today"});
    // A 404 and a 500 call nothing; only the transport failure reaches errCb.
    ASSERT_EQ(failed.size(), 1u);
    // The wording comes from the transport layer, so only its presence is checked.
    EXPECT_NE(failed[0], "");
}

TEST_F(WebThreaded, DownloadSavesTheWholeFileAndReportsProgress) {
    const std::string body = Bytes(300000);
    server.Set("/AB/pack.bin", {200, body});
    // The AB folder does not exist yet; the download has to create it.
    const std::string target = (data / "AB/pack.bin").string();
    std::vector<float> progress;
    std::string saved, error;
    loader.LoadFromWeb(
        server.Url("/AB/pack.bin"), target, [&](float p) { progress.push_back(p); },
        [&](const std::string& path) { saved = path; }, [&](const std::string& e) { error = e; });
    DrainDownloads();

    EXPECT_EQ(error, "");
    EXPECT_EQ(saved, target);
    EXPECT_EQ(ReadFile(target), body);
    // The body is collected under this name and moves to the target only when it is complete.
    EXPECT_FALSE(std::filesystem::exists(target + ".temp"));
    // Stops the test here if nothing was reported, because back() on an empty vector is undefined.
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST_F(WebThreaded, ACutOffDownloadResumesToTheSameBytes) {
    const std::string body = Bytes(250000);
    // The third value cuts the answer off after 100000 of the 250000 bytes.
    server.Set("/file.bin", {200, body, 100000});
    const std::string target = (data / "file.bin").string();
    std::string saved, error;
    auto onSaved = [&](const std::string& path) { saved = path; };
    auto onError = [&](const std::string& e) { error = e; };

    loader.LoadFromWeb(server.Url("/file.bin"), target, nullptr, onSaved, onError);
    DrainDownloads();
    EXPECT_NE(error, "");
    EXPECT_EQ(saved, "");
    // Nothing reaches the final path before the whole body did.
    EXPECT_FALSE(std::filesystem::exists(target));
    // The partial file must hold exactly the bytes that arrived, because its length decides where
    // the next attempt starts.
    EXPECT_EQ(ReadFile(target + ".temp"), body.substr(0, 100000));

    error.clear();
    server.Set("/file.bin", {200, body});
    loader.LoadFromWeb(server.Url("/file.bin"), target, nullptr, onSaved, onError);
    DrainDownloads();
    EXPECT_EQ(error, "");
    EXPECT_EQ(saved, target);
    EXPECT_EQ(ReadFile(target), body);
    // Bytes 0 to 99999 are on disk, so the first one asked for is 100000, with an open end.
    EXPECT_EQ(server.Requests().back().range, "bytes=100000-");

    // A server that ignores the range sends the whole file again: it is not appended twice.
    std::ofstream(target + ".temp", std::ios::binary) << body.substr(0, 5000);
    // Appending the full answer to the 5000 bytes on disk would give 255000 bytes instead of
    // 250000.
    server.Set("/file.bin", {200, body, std::nullopt, true});
    loader.LoadFromWeb(server.Url("/file.bin"), target, nullptr, onSaved, onError);
    DrainDownloads();
    EXPECT_EQ(ReadFile(target), body);
}

TEST_F(WebThreaded, QueueJoinsCallbacksForOneUrlAndRefusesPathsOutsideTheDataFolder) {
    server.Set("/a.txt", {200, "a"});
    int done = 0;
    const std::string target = (data / "a.txt").string();
    loader.LoadFromWeb(
        server.Url("/a.txt"), target, nullptr, [&](const std::string&) { ++done; }, nullptr);
    // No frame has run since the first call, so that download is still open and this one joins it:
    // both callbacks run, but the server sees one request.
    loader.LoadFromWeb(
        server.Url("/a.txt"), target, nullptr, [&](const std::string&) { ++done; }, nullptr);
    DrainDownloads();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(server.Requests().size(), 1u);

    TempDir elsewhere("web-elsewhere");
    std::vector<std::string> refusals;
    auto onError = [&](const std::string& e) { refusals.push_back(e); };
    // The first path starts with the data folder and climbs out through "..", the second is in
    // another folder altogether; a plain prefix check would let the first one pass.
    loader.LoadFromWeb(server.Url("/a.txt"), (data / "../x.txt").string(), nullptr, nullptr,
                       onError);
    loader.LoadFromWeb(server.Url("/a.txt"), (elsewhere / "x.txt").string(), nullptr, nullptr,
                       onError);
    // No frame has run here: a refusal calls the error callback inside LoadFromWeb itself, unlike
    // a failed transfer.
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_NE(refusals[0].find("refused path"), std::string::npos) << refusals[0];
    EXPECT_TRUE(Kestrel::DownloadHelper::inst()->IsIdle());
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "x.txt.temp"));
}

TEST_F(WebThreaded, ListFormNeedsListsOfOneLength) {
    server.Set("/1", {200, "one"});
    server.Set("/2", {200, "two"});
    // The inner catch checks the text and throws again, so that EXPECT_THROW still sees the type.
    EXPECT_THROW(
        {
            try {
                loader.LoadFromWeb({server.Url("/1"), server.Url("/2")}, {(data / "1").string()},
                                   nullptr, nullptr, nullptr);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "LoadFromWeb url.Length!=savePath.Length!");
                throw;
            }
        },
        std::invalid_argument);
    // The lengths are compared before anything is queued, so not even the first pair was started.
    EXPECT_TRUE(Kestrel::DownloadHelper::inst()->IsIdle());

    std::vector<std::string> saved;
    loader.LoadFromWeb(
        {server.Url("/1"), server.Url("/2")}, {(data / "1").string(), (data / "2").string()},
        nullptr, [&](const std::string& path) { saved.push_back(path); }, nullptr);
    DrainDownloads();
    // The callback runs once for each file; the order is left open.
    EXPECT_EQ(saved.size(), 2u);
    EXPECT_EQ(ReadFile(data / "2"), "two");
}

TEST_F(WebThreaded, UpdateFileReplacesOnlyAVerifiedDownload) {
    const std::string local = (data / "Emf/emfile.json").string();
    std::filesystem::create_directories(data / "Emf");
    std::ofstream(local) << "old";
    server.Set("/emfile.json", {200, "fresh"});

    std::string error, updated;
    // The expected sum belongs to "other" while the server sends "fresh", so the download succeeds
    // and the verification fails.
    Kestrel::UpdateFile wrong(local, server.Url("/emfile.json"), &loader, IOHelper::md5("other"));
    wrong.UpdateLocalFile([&](const std::string& p) { updated = p; }, nullptr,
                          [&](const std::string& e) { error = e; });
    DrainDownloads();
    EXPECT_EQ(updated, "");
    EXPECT_NE(error.find("MD5 mismatch"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(local), "old");
    // A rejected download is not left lying beside the local file.
    EXPECT_FALSE(std::filesystem::exists(local + ".new"));

    error.clear();
    Kestrel::UpdateFile right(local, server.Url("/emfile.json"), &loader, IOHelper::md5("fresh"));
    right.UpdateLocalFile([&](const std::string& p) { updated = p; }, nullptr,
                          [&](const std::string& e) { error = e; });
    DrainDownloads();
    EXPECT_EQ(error, "");
    EXPECT_EQ(updated, local);
    EXPECT_EQ(ReadFile(local), "fresh");

    // A failed download keeps the old file too.
    error.clear();
    // Without a sum there is nothing to verify, but a 404 is still an error here and its status is
    // in the text, whereas WebManager stays silent on one.
    Kestrel::UpdateFile gone(local, server.Url("/missing.json"), &loader);
    gone.UpdateLocalFile(nullptr, nullptr, [&](const std::string& e) { error = e; });
    DrainDownloads();
    EXPECT_NE(error.find("404"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(local), "fresh");
}

TEST(FileList, ParsesEntriesAndRefusesAListThatLeavesTheFolder) {
    TempDir root("filelist");
    const std::string md5 = "0123456789abcdef0123456789abcdef";
    // One list with every tolerated variation: a comment, a blank line, a CRLF ending, a tab as
    // separator and a backslash in a path. Only the two real entries come out, with forward
    // slashes.
    const auto entries = Kestrel::FileList::Parse(
        "# packages\nAB/ui.pkg " + md5 + "\r\n\nProtos\\DataSources.bytes\t" + md5 + "\n",
        root.path());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].localPath, root / "AB/ui.pkg");
    EXPECT_EQ(entries[1].relativePath, "Protos/DataSources.bytes");

    // In turn: a path that climbs out, an absolute path, a sum that is not hexadecimal and a line
    // without a sum.
    for (const std::string& bad : std::vector<std::string>{
             "../../.bashrc " + md5, "/etc/passwd " + md5, "AB/x.pkg nothex", "lonely"}) {
        try {
            // The bad line follows a good one, so the message has to count lines to say 2, and one
            // good entry does not save the list.
            Kestrel::FileList::Parse("AB/ok " + md5 + "\n" + bad + "\n", root.path());
            // ADD_FAILURE does not return, so the remaining bad lines are still tried.
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("files.txt line 2"), std::string::npos)
                << e.what();
        }
    }
}
