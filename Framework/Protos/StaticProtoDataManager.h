// The manager that finds the static data file and reads and decodes it during boot.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Framework/Core/IMgr.h"
#include "Framework/Protos/IProtoManager.h"
#include "engine/io/AsyncFileRead.h"

namespace Kestrel {

// Status text of the file server, read from JSON.
struct EmfData {
    std::string status;
    std::string message;
};

class StaticProtoDataManager : public IMgr, public IProtoManager {
public:
    // Child paths of the data files under the persistent-data and packaged-assets folders.
    static constexpr const char* PROTO_FILE = "Protos/DataSources.bytes";
    static constexpr const char* EMF_FILE = "Emf/emfile.json";

    // Data file tried first; empty means <persistent data>/Protos/DataSources.bytes. When no file
    // exists there, Init falls back to <packaged assets>/Protos/DataSources.bytes. Init leaves the
    // path it uses in here (and in EMF_PATH).
    static std::string PROTO_PATH;
    // Likewise for the file-server status: <persistent data>/Emf/emfile.json, then packaged.
    static std::string EMF_PATH;

    // Checks a data file that is not the packaged one (the override in the data folder is
    // outside input); throws with the problem.
    using DataCheck = std::function<void(const DataSources&, const std::filesystem::path&)>;

    // The packaged data file, read and decoded at once, for tools and benchmarks that run without
    // the boot; throws std::runtime_error naming the file when it cannot be read or decoded.
    static std::shared_ptr<DataSources> ReadPackaged();

    explicit StaticProtoDataManager(DataCheck overrideCheck = {});
    ~StaticProtoDataManager() override;

    // Resolves both paths and starts reading the data file on a worker thread.
    void Init() override;
    // Polls the read (the registry calls this every frame); true once the root is decoded. A
    // file that cannot be read or decoded, or an override the check refuses, throws at once
    // with the file and the cause (the registry then stops the boot).
    bool IsInited() override;
    bool CanSkip() override { return false; }
    // Stops the reads still running and drops the root.
    void Dispose() override;

    std::shared_ptr<const DataSources> GetData() override { return m_data; }
    const EmfData& GetEmfData() const { return emf_data; }
    // Read progress sampled when the read started.
    float GetProgress() const { return progressValue; }

    // Starts reading EMF_PATH as JSON into GetEmfData(); polled by IsInited(). The game does not
    // call it.
    void StartEmfLoad();
    bool IsEmfLoaded() const { return m_emfLoaded; }

    // The paths resolved by Init.
    const std::filesystem::path& protoPath() const { return m_protoPath; }
    const std::filesystem::path& emfPath() const { return m_emfPath; }

private:
    void InitPath();
    void PollData();
    void PollEmf();

    DataCheck m_overrideCheck;
    std::filesystem::path m_protoPath;
    std::filesystem::path m_emfPath;
    std::unique_ptr<engine::AsyncFileRead> m_dataRead;
    std::unique_ptr<engine::AsyncFileRead> m_emfRead;
    std::shared_ptr<const DataSources> m_data;
    EmfData emf_data;
    bool m_emfLoaded = false;
    float progressValue = 0;
};

}  // namespace Kestrel
