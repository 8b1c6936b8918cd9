/*
 * Finds the static data file, reads it in the background and publishes the decoded root once it
 * has passed its checks. Init resolves the paths and starts the read; repeated IsInited calls then
 * move the work forward, since decoding and checking happen in the poll, not in the read. The
 * file-server status follows the same pattern after StartEmfLoad, but its failures are only logged
 * and do not hold up the boot.
 */
#include "Framework/Protos/StaticProtoDataManager.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace Kestrel {
namespace {

// The configured path if set, else the persistent-data one; the packaged one when neither exists.
std::filesystem::path Resolve(const std::string& configured, const char* child) {
    std::filesystem::path path = configured.empty() ? engine::Paths::PersistentDataDir() / child
                                                    : std::filesystem::path(configured);
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as absent instead of throwing.
    // The packaged path is returned untested, so a file missing there shows up only when it is
    // read.
    if (!std::filesystem::exists(path, ec)) path = engine::Paths::AssetsDir() / child;
    return path;
}

}  // namespace

std::string StaticProtoDataManager::PROTO_PATH;
std::string StaticProtoDataManager::EMF_PATH;

// Ignores PROTO_PATH and runs no override check, as it needs no manager instance.
std::shared_ptr<DataSources> StaticProtoDataManager::ReadPackaged() {
    const auto file = engine::Paths::AssetsDir() / PROTO_FILE;
    std::ifstream in(file, std::ios::binary);
    auto data = std::make_shared<DataSources>();
    if (!in || !data->ParseFromIstream(&in)) {
        throw std::runtime_error(file.string() + ": cannot read the static data file");
    }
    return data;
}

StaticProtoDataManager::StaticProtoDataManager(DataCheck overrideCheck)
    : m_overrideCheck(std::move(overrideCheck)) {}

StaticProtoDataManager::~StaticProtoDataManager() = default;

// Because the results go back into the statics, a second call starts from the path chosen by the
// first and no longer looks in the persistent-data folder by itself.
void StaticProtoDataManager::InitPath() {
    // The statics hold the path in use from here on, the packaged one after a fallback.
    m_protoPath = Resolve(PROTO_PATH, PROTO_FILE);
    m_emfPath = Resolve(EMF_PATH, EMF_FILE);
    PROTO_PATH = m_protoPath.string();
    EMF_PATH = m_emfPath.string();
}

void StaticProtoDataManager::Init() {
    InitPath();
    m_dataRead = std::make_unique<engine::AsyncFileRead>(m_protoPath);
    progressValue = m_dataRead->progress();
}

bool StaticProtoDataManager::IsInited() {
    // A throw from PollData skips PollEmf. The status file has no part in the result.
    PollData();
    PollEmf();
    return m_data != nullptr;
}

void StaticProtoDataManager::PollData() {
    if (!m_dataRead || !m_dataRead->IsDone()) return;
    // Taking the read out of the member first means each outcome is handled once: after a throw,
    // later polls return at the line above.
    const std::unique_ptr<engine::AsyncFileRead> read = std::move(m_dataRead);
    if (!read->succeeded()) {
        throw std::runtime_error("Static data: cannot read " + read->path().string() + ": " +
                                 read->error());
    }
    auto data = std::make_shared<DataSources>();
    if (!data->ParseFromString(read->bytes())) {
        throw std::runtime_error("Static data: " + read->path().string() +
                                 " is not a valid DataSources message");
    }
    std::error_code ec;
    const auto packaged = engine::Paths::AssetsDir() / PROTO_FILE;
    // Compares the files themselves, not the spelling of their paths. If the comparison fails, it
    // yields false and the check runs, so a file that cannot be matched is treated as an override.
    if (m_overrideCheck && !std::filesystem::equivalent(read->path(), packaged, ec)) {
        try {
            m_overrideCheck(*data, read->path());
        } catch (const std::exception& error) {
            throw std::runtime_error("Static data: refused the data file " + read->path().string() +
                                     " (it replaces the packaged one): " + error.what());
        }
    }
    // Set last, so GetData stays null while the file is undecoded or after it is refused.
    m_data = std::move(data);
}

void StaticProtoDataManager::StartEmfLoad() {
    // Lets the status load start before Init has run.
    if (m_emfPath.empty()) InitPath();
    m_emfLoaded = false;
    m_emfRead = std::make_unique<engine::AsyncFileRead>(m_emfPath);
}

void StaticProtoDataManager::PollEmf() {
    if (!m_emfRead || !m_emfRead->IsDone()) return;
    const std::unique_ptr<engine::AsyncFileRead> read = std::move(m_emfRead);
    if (!read->succeeded()) {
        engine::Log::Error("File-server status: cannot read " + read->path().string() + ": " +
                           read->error());
        return;
    }
    try {
        const nlohmann::json json = nlohmann::json::parse(read->bytes());
        // A missing member reads as empty text; one that is not a string throws and leaves
        // m_emfLoaded false.
        emf_data.status = json.value("status", "");
        emf_data.message = json.value("message", "");
        m_emfLoaded = true;
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error("File-server status: " + read->path().string() + ": " + error.what());
    }
}

// Callers still holding the pointer from GetData keep the root alive. The resolved paths and the
// status text stay.
void StaticProtoDataManager::Dispose() {
    m_dataRead.reset();
    m_emfRead.reset();
    m_data.reset();
}

}  // namespace Kestrel
