// savetool: lists, prints, checks, exports and imports the saved records of a data folder.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Framework/Protos/StaticProtoDataManager.h"
#include "Framework/Save/PreferenceStoreHelper.h"
#include "Framework/Save/SaveKeyCheck.h"
#include "engine/io/DataDirLock.h"
#include "engine/io/OutputPath.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "game/data/DicStatic.h"
#include "game/state/SaveArchive.h"
#include "game/state/SaveBackups.h"
#include "game/state/SaveRecovery.h"
#include "game/state/SaveSetup.h"

namespace {

constexpr const char* kUsage = R"(usage: savetool [--data-dir DIR] COMMAND

Commands:
  list            every stored record with its size and whether it loads
  show KEY        the record KEY as plain JSON
  check           exit 0 when every record loads, else 1; lists the damaged entries the game
                  set aside
  export [FILE]   the whole save as one text line (records stay enciphered), to FILE or stdout
  import FILE     replace the whole save with an export read from FILE ("-" for stdin);
                  a malformed export is refused and nothing changes
  backups         the rolling backups of the save with their time, world and coins
  restore BACKUP  put a backup (a name from backups, or a file) back in place of the save,
                  which is itself backed up first; refused while the game runs
  restore-record KEY.corrupt.TIME
                  put a record the game set aside back, once it is checked to load

Options:
  --data-dir DIR  the game's data folder (default: $XDG_DATA_HOME/solemill)
  --help          this text

Exit status: 0 success, 1 failure, 2 bad usage.
)";

// Returns the exit status so that callers can end with it directly. The usage text goes to stderr
// here, while --help prints it to stdout and exits 0.
int Usage(const std::string& problem) {
    std::cerr << "savetool: " << problem << "\n" << kUsage;
    return 2;
}

// The store of the data folder, opened read-only and checked against this installation's save
// secret (a store made with another one reads as damaged records only).
engine::PreferenceStore& OpenExisting() {
    // Looks for the file before opening it, so that a missing save is reported by folder and file
    // name.
    const auto file = engine::PreferenceStore::SharedFilePath();
    if (!std::filesystem::exists(file)) {
        throw std::runtime_error("no save in " + file.parent_path().string() + " (" +
                                 file.filename().string() + " is missing)");
    }
    // The order matters: this makes the shared store a read-only one, VerifyStore checks it, and
    // Shared() then hands out that same store. It stays read-only until ResetShared, which is why
    // a command that goes on to write has to reset it first.
    engine::PreferenceStore::OpenSharedReadOnly();
    SaveSetup::VerifyStore(false);
    return engine::PreferenceStore::Shared();
}

// Copies every entry, set-aside ones and the key check included; callers sort them out by key.
SaveArchive::Entries AllEntries(engine::PreferenceStore& store) {
    SaveArchive::Entries entries;
    for (const auto& key : store.Keys()) entries.emplace_back(key, store.GetString(key));
    return entries;
}

// Exits 0 even when records are damaged, as the listing itself succeeded; check is the command
// whose status tells.
int List() {
    auto& store = OpenExisting();
    for (const auto& [key, value] : AllEntries(store)) {
        std::cout << key << "\t" << value.size() << " bytes\t";
        if (SaveArchive::IsSetAsideKey(key)) {
            std::cout << "set aside (damaged)\n";
            continue;
        }
        if (!SaveArchive::IsRecordKey(key)) {
            std::cout << "key check\n";
            continue;
        }
        try {
            // The decoded text is dropped; the call is made to see whether it throws.
            SaveArchive::DecodeEntry(key, value);
            std::cout << "ok\n";
        } catch (const std::exception& error) {
            std::cout << "damaged: " << error.what() << "\n";
        }
    }
    return 0;
}

int Show(const std::string& key) {
    auto& store = OpenExisting();
    auto value = store.Get(key);
    if (!value) {
        std::cerr << "savetool: no record " << key << " in " << store.file().string() << "\n";
        return 1;
    }
    // An entry that is not a record is printed just as it is stored, without deciphering.
    if (!SaveArchive::IsRecordKey(key)) {
        std::cout << *value << "\n";
        return 0;
    }
    try {
        std::cout << SaveArchive::DecodeEntry(key, *value) << "\n";
    } catch (const std::exception& error) {
        std::cerr << "savetool: record " << key << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}

// The tables the world repairs are made against: the data folder's static data file when it has
// one (the game prefers it), else the packaged one.
void LoadTables() {
    const auto own = engine::Paths::PersistentDataDirPath() / "Protos" / "DataSources.bytes";
    if (std::filesystem::is_regular_file(own)) {
        std::ifstream in(own, std::ios::binary);
        auto data = std::make_shared<DataSources>();
        // A file that is there but cannot be read stops the command. Falling back to the packaged
        // tables would judge the save by other tables than the game uses.
        if (!in || !data->ParseFromIstream(&in)) {
            throw std::runtime_error("cannot read the static data file " + own.string());
        }
        DicStatic::Init(data);
        return;
    }
    DicStatic::Init(Kestrel::StaticProtoDataManager::ReadPackaged());
}

// Every repair the game would make when it loads the save, one line each, as the game logs them.
int Check() {
    auto& store = OpenExisting();
    // Has to come before the first Decode, since the repairs counted below are worked out against
    // these tables. Opening the store first means that a missing save is reported before any
    // trouble with the tables.
    LoadTables();
    // bad counts records and repaired counts fields, so one record can add several repairs: of 5
    // records, one that fails and one with 3 repaired fields give bad 1, repaired 3 and exit
    // status 1.
    int bad = 0;
    std::size_t records = 0;
    std::size_t repaired = 0;
    std::vector<std::string> setAside;
    for (const auto& [key, value] : AllEntries(store)) {
        // Set-aside entries are listed, not failed on: the game already loaded defaults in their
        // place, and restore-record can put one back.
        if (SaveArchive::IsSetAsideKey(key)) {
            setAside.push_back(key);
            continue;
        }
        if (!SaveArchive::IsRecordKey(key)) continue;
        ++records;
        try {
            // Unlike DecodeEntry, this also hands back the repairs made while loading. They are
            // only reported: the store is open read-only, so the save stays as it is.
            const SaveArchive::Decoded decoded = SaveArchive::Decode(key, value);
            for (const Kestrel::FieldRepair& repair : decoded.repairs.all()) {
                std::cerr << "savetool: " << Kestrel::FieldRepairs::Line(key, repair) << "\n";
                ++repaired;
            }
        } catch (const std::exception& error) {
            std::cerr << "savetool: record " << key << ": " << error.what()
                      << " (the game sets it aside and loads its defaults)\n";
            ++bad;
        }
    }
    // With no records both counters are still 0, so an empty store passes the check with status 0.
    if (records == 0) {
        // An empty store, or one left by a first run killed early: the game starts it afresh.
        std::cout << store.file().string()
                  << " holds no records yet; the game starts a new save from the defaults\n";
    } else if (bad == 0 && repaired == 0) {
        std::cout << records << " records load\n";
    } else {
        std::cerr << "savetool: " << bad << " of " << records << " records would be set aside, "
                  << repaired << " fields repaired\n";
    }
    // Printed whatever the outcome above, and without effect on the exit status.
    for (const auto& key : setAside) {
        std::cout << "set aside: " << key << " (savetool restore-record " << key << ")\n";
    }
    return bad == 0 && repaired == 0 ? 0 : 1;
}

int Export(const std::string& file) {
    auto& store = OpenExisting();
    const SaveArchive::Entries entries = AllEntries(store);
    // Stops before the output file is opened, so an earlier export under that name is not emptied.
    if (entries.empty()) {
        std::cerr << "savetool: " << store.file().string() << " holds nothing to export\n";
        return 1;
    }
    const std::string text = SaveArchive::Export(entries);
    if (file.empty() || file == "-") {
        std::cout << text << "\n";
        return 0;
    }
    // Must come before the open below, which cuts whatever the path names to zero length.
    engine::RequireRegularOrAbsent(file);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text << "\n";
    if (!out) {
        std::cerr << "savetool: cannot write " << file << "\n";
        return 1;
    }
    return 0;
}

// Works in the order read, validate, lock, replace: the whole text is parsed before the lock is
// taken or the store opened, so a refused import has touched nothing. It is also the one command
// that Run lets through without a data folder, so a save can be brought to a new machine.
int Import(const std::string& file) {
    std::string text;
    if (file == "-") {
        // Reads the raw characters up to the end of input, white space included.
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        std::ifstream in(file, std::ios::binary);
        // Opening a directory as a stream can succeed on Linux and fail only on reading, so it is
        // tested for by itself.
        if (!in || std::filesystem::is_directory(file)) {
            std::cerr << "savetool: cannot read " << file << "\n";
            return 1;
        }
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    SaveArchive::Entries entries;
    try {
        entries = SaveArchive::ParseImport(text);
    } catch (const std::exception& error) {
        std::cerr << "savetool: import refused, nothing changed: " << error.what() << "\n";
        return 1;
    }
    // A running game would overwrite the import with its next autosave.
    std::unique_ptr<engine::DataDirLock> lock;
    try {
        // Assigned to a variable declared outside the try block, so the lock is held until the
        // function returns, past the replacement.
        lock = engine::DataDirLock::Acquire(engine::Paths::PersistentDataDir());
    } catch (const std::exception& error) {
        std::cerr << "savetool: import refused, nothing changed: " << error.what() << "\n";
        return 1;
    }
    auto& store = engine::PreferenceStore::Shared();
    // Replaces rather than merges: an entry that the export lacks is gone afterwards.
    store.ReplaceAll(entries);
    std::cout << "imported " << entries.size() << " entries into " << store.file().string() << "\n";
    return 0;
}

// Holds the data folder for a command that writes the save; a running game would overwrite the
// change with its next autosave, so it is refused while one runs.
std::unique_ptr<engine::DataDirLock> LockForWriting(const std::string& command) {
    // The caller has to keep the returned lock in a variable until its writing is done; a dropped
    // result would free the folder at once. A failure is thrown on with the command's name in
    // front, and Run prints it and exits 1.
    try {
        return engine::DataDirLock::Acquire(engine::Paths::PersistentDataDir());
    } catch (const std::exception& error) {
        throw std::runtime_error(command + " refused, nothing changed: " + error.what());
    }
}

// Worked out from the data folder at each call, so it follows --data-dir.
std::filesystem::path BackupFolder() {
    return SaveBackups::FolderOf(engine::Paths::PersistentDataDirPath());
}

// Prints one tab-separated line and reports a damaged backup in that line instead of throwing, so
// one bad file does not end the listing.
void PrintBackup(const std::filesystem::path& file) {
    std::cout << file.filename().string() << "\t" << SaveBackups::TimeOf(file) << "\t";
    // Files with another extension are stores kept as plain bytes, so there is no summary to read
    // from them.
    if (file.extension() != ".sqlite") {
        std::cout << "a store that did not open, kept as it was\n";
        return;
    }
    try {
        const SaveRecovery::Summary summary = SaveRecovery::Check(file);
        std::cout << "world " << summary.world << "\tcoins " << summary.coins << "\n";
    } catch (const std::exception& error) {
        std::cout << "damaged: " << error.what() << "\n";
    }
}

// The stores kept before a restore, then the rolling backups oldest first, so the last line is
// always the newest rolling backup.
int Backups() {
    // Does not go through OpenExisting, so the backups can be listed when the store itself is
    // missing or damaged, which is when they are needed.
    const auto folder = BackupFolder();
    std::error_code ec;
    // Only something that exists and is not a folder is an error. A folder that is not there yet
    // goes on to the empty case below and exits 0.
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec)) {
        std::cerr << "savetool: " << folder.string() << " is not a folder\n";
        return 1;
    }
    const auto files = SaveBackups::List(folder);
    const auto kept = SaveBackups::ListKept(folder);
    if (files.empty() && kept.empty()) {
        std::cout << "no backups in " << folder.string() << "\n";
        return 0;
    }
    // The two headings appear only when there are kept stores to tell apart; otherwise the output
    // is just the rolling backups.
    if (!kept.empty()) std::cout << "kept before a restore:\n";
    for (const auto& file : kept) PrintBackup(file);
    if (!kept.empty()) std::cout << "rolling backups, oldest first:\n";
    for (const auto& file : files) PrintBackup(file);
    return 0;
}

// Takes the name as a path first and then as a file in the backup folder, so a file of that name
// in the working folder wins. The steps run from harmless to final: check the backup, lock the
// folder, keep the present save, replace it. A failure before the last step leaves the save as it
// was.
int Restore(const std::string& name) {
    std::filesystem::path backup = name;
    if (!std::filesystem::is_regular_file(backup)) backup = BackupFolder() / name;
    if (!std::filesystem::is_regular_file(backup)) {
        std::cerr << "savetool: no backup " << name << " (savetool backups lists them)\n";
        return 1;
    }
    try {
        // The summary is not used; what counts is that a backup which does not load throws here,
        // before the lock is taken or a file written.
        SaveRecovery::Check(backup);
    } catch (const std::exception& error) {
        std::cerr << "savetool: restore refused, nothing changed: " << backup.string()
                  << " does not load: " << error.what() << "\n";
        return 1;
    }
    // Held to the end of the function, so no game can start on the store while it is being copied
    // and replaced.
    const auto lock = LockForWriting("restore");
    // Works on the file's path and leaves the shared store closed, because the file may be damaged
    // and is about to be replaced.
    const auto storeFile = engine::PreferenceStore::SharedFilePath();
    const SaveBackups backups(BackupFolder());
    // Without a store there is nothing to keep, and the backup simply becomes the save.
    if (std::filesystem::exists(storeFile)) {
        std::filesystem::path kept;
        try {
            // Local to the try block, so this store is closed again before PutInPlace replaces its
            // file. Only a PreferenceStoreError leads to the copy of the raw bytes; another
            // exception goes up to Run and the restore stops with the save still in place.
            engine::PreferenceStore current(storeFile);
            kept = backups.Write(current, "before-restore-");
        } catch (const engine::PreferenceStoreError&) {
            // Restoring is what a damaged store is for; its bytes are kept all the same.
            kept = backups.KeepDamaged(storeFile, "before-restore-");
        }
        std::cout << "the save as it was is kept as " << kept.filename().string() << "\n";
    }
    // Comes last, once the present save has its copy.
    SaveBackups::PutInPlace(backup, storeFile);
    std::cout << "restored " << backup.filename().string() << " into " << storeFile.string()
              << "\n";
    return 0;
}

int RestoreRecord(const std::string& setAsideKey) {
    if (!SaveArchive::IsSetAsideKey(setAsideKey)) {
        std::cerr << "savetool: " << setAsideKey
                  << " is not a set-aside record (KEY.corrupt.TIME; savetool check lists them)\n";
        return 1;
    }
    // Cuts the key at the marker: "WorldInfo2.corrupt.TIME" gives "WorldInfo2".
    const std::string key = setAsideKey.substr(0, setAsideKey.find(".corrupt."));
    auto& readOnly = OpenExisting();
    const auto value = readOnly.Get(setAsideKey);
    if (!value) {
        std::cerr << "savetool: no record " << setAsideKey << " in " << readOnly.file().string()
                  << "\n";
        return 1;
    }
    try {
        // Decoded under the original key, not the set-aside one, so that the content is checked as
        // the kind of record it is going to be again.
        SaveArchive::DecodeEntry(key, *value);
    } catch (const std::exception& error) {
        std::cerr << "savetool: restore-record refused, nothing changed: " << setAsideKey
                  << " does not load as " << key << ": " << error.what() << "\n";
        return 1;
    }
    // Closes the read-only store so that Shared() below can open one that takes writes; readOnly
    // must not be used from here on.
    engine::PreferenceStore::ResetShared();
    const auto lock = LockForWriting("restore-record");
    auto& store = engine::PreferenceStore::Shared();
    // Written before the rename: if the backup fails, the exception leaves the entries untouched.
    const auto kept = SaveBackups(BackupFolder()).Write(store, "before-restore-");
    // The entry moves, so the set-aside key no longer exists, and the record that key held until
    // now is found only in the backup just made.
    store.Rename(setAsideKey, key);
    std::cout << "restored " << key << " from " << setAsideKey << "; the save as it was is kept as "
              << kept.filename().string() << "\n";
    return 0;
}

// Expects at least one element, the command, which main makes sure of. An exception from a command
// ends here as a message and status 1.
int Run(const std::vector<std::string>& positional) {
    const std::string& command = positional[0];
    const std::size_t operands = positional.size() - 1;
    try {
        // Reading a save must not leave an empty folder behind where there was none.
        const auto dir = engine::Paths::PersistentDataDirPath();
        // Import is let through because it may be creating the save.
        if (command != "import" && !std::filesystem::is_directory(dir)) {
            std::cerr << "savetool: no data folder " << dir.string() << "\n";
            return 1;
        }
        // Set up once here, ahead of every command, since they all depend on it or on paths
        // already settled by main.
        SaveSetup::Install();
        // Each test pairs the command with its number of operands, so "list extra" matches none of
        // them and ends at the usage message with status 2.
        if (command == "list" && operands == 0) return List();
        if (command == "check" && operands == 0) return Check();
        if (command == "show" && operands == 1) return Show(positional[1]);
        // No operand becomes an empty name, which Export treats like "-": it writes to stdout.
        if (command == "export" && operands <= 1) return Export(operands ? positional[1] : "");
        if (command == "import" && operands == 1) return Import(positional[1]);
        if (command == "backups" && operands == 0) return Backups();
        if (command == "restore" && operands == 1) return Restore(positional[1]);
        if (command == "restore-record" && operands == 1) return RestoreRecord(positional[1]);
    } catch (const std::exception& error) {
        std::cerr << "savetool: " << error.what() << "\n";
        return 1;
    }
    return Usage("bad command or operands: " + command);
}

}  // namespace

// Options may stand before, between or after the operands; everything else is gathered in order,
// and the command runs only once the whole line has been read.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Acts as soon as it is reached, so arguments after it are not looked at.
        if (args[i] == "--help" || args[i] == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (args[i] == "--data-dir") {
            if (i + 1 >= args.size()) return Usage("--data-dir needs a folder");
            // The extra step past the folder keeps it from being taken for the command. Set while
            // parsing, so it holds before Run asks for the data folder; given twice, the last one
            // counts.
            engine::Paths::SetPersistentDataDir(args[++i]);
        } else if (args[i].rfind("--", 0) == 0 && args[i] != "-") {
            return Usage("unknown option " + args[i]);
        } else {
            // A lone "-" ends up here too, as it does not start with two dashes, and import and
            // export read it as stdin or stdout.
            positional.push_back(args[i]);
        }
    }
    if (positional.empty()) return Usage("no command given");
    const int status = Run(positional);
    // Output that never reached its file (a full disk, a closed pipe) is a failed command.
    if (!std::cout.flush()) {
        // Overrides the command's own status: a script must not take a cut-off listing or export
        // for a complete one.
        std::cerr << "savetool: cannot write the output\n";
        return 1;
    }
    return status;
}
