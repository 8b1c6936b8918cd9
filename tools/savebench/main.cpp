// savebench: the cost of one autosave (serialize, encipher, store the player and the world
// record) over many runs.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Framework/Protos/StaticProtoDataManager.h"
#include "Framework/Save/PreferenceStoreHelper.h"
#include "Framework/Save/SaveCipher.h"
#include "Framework/Save/SaveCodec.h"
#include "Framework/Save/SaveManager.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/StoreBackup.h"
#include "game/data/DicStatic.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldModel2.h"
#include "game/state/PlayerInfo.h"
#include "game/state/SaveBackups.h"
#include "game/state/SaveSetup.h"

namespace {

using Clock = std::chrono::steady_clock;

// A double count keeps the fraction that an integer duration would cut off: 1,500 ns becomes 1.5.
double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Takes the samples by value, so sorting them leaves the caller's vector in run order. There must
// be at least one sample, since the mean divides by the count and the median indexes the list.
// With 2000 samples the median is element 1000 and p99 element 1980; with 10, p99 is element 9,
// the slowest.
void Report(const char* what, std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    double sum = 0;
    for (double s : samples) sum += s;
    std::printf("%-28s mean %8.1f us   median %8.1f us   p99 %8.1f us\n", what,
                sum / static_cast<double>(samples.size()), samples[samples.size() / 2],
                samples[samples.size() * 99 / 100]);
}

}  // namespace

// The timed sections run one after another on the same two records and the same store, and the
// later ones build on what the earlier ones stored. Exits 2 on bad arguments and 1 when the
// packaged tables cannot be read.
int main(int argc, char** argv) {
    int runs = 2000;
    std::filesystem::path dir;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << "usage: savebench [--runs N] [--data-dir DIR]\n"
                         "Times one autosave (player record and world record: serialize,\n"
                         "encipher, store) N times (default 2000, at least 10) in a scratch data\n"
                         "folder, or in DIR, which must not hold a save yet.\n";
            return 0;
        } else if (arg == "--runs" && i + 1 < argc) {
            const std::string text = argv[++i];
            // from_chars stops at the first character that is no digit, so the end pointer is
            // compared as well: "50x" parses as 50 but ends early and is refused.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), runs);
            if (error != std::errc() || end != text.data() + text.size() || runs < 10) {
                std::cerr << "savebench: --runs needs a whole number of at least 10, got '" << text
                          << "'\n";
                return 2;
            }
        } else if (arg == "--data-dir" && i + 1 < argc) {
            dir = argv[++i];
            // The bench overwrites the player and world records: never those of a real save.
            if (std::filesystem::exists(dir / "prefs.sqlite")) {
                std::cerr << "savebench: " << dir.string()
                          << " already holds a save (prefs.sqlite); give an empty folder\n";
                return 2;
            }
        } else {
            std::cerr << "savebench: bad argument " << arg << "\n";
            return 2;
        }
    }
    // Remembers whether the bench chose the folder itself: only then is it deleted at the end,
    // while a folder given with --data-dir stays, with the bench's files in it.
    const bool scratch = dir.empty();
    if (scratch) {
        // The process id keeps two benches running at once out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("savebench-" + std::to_string(::getpid()));
    }
    // Must come before the first use of the shared store below, which lives in this folder.
    engine::Paths::SetPersistentDataDir(dir);
    SaveSetup::Install();

    PlayerInfo player;
    player.InitDefault();
    // The world model lays out its record from the packaged tables.
    try {
        DicStatic::Init(Kestrel::StaticProtoDataManager::ReadPackaged());
    } catch (const std::exception& e) {
        std::cerr << "savebench: " << e.what() << "\n";
        return 1;
    }
    // The first-run world record, laid out by its model: every area, plot, shelf and warehouse.
    auto worldInfo = std::make_shared<WorldInfo2>();
    worldInfo->InitDefault();
    // Not named again: it is constructed for what it does to the record it shares through
    // worldInfo.
    WorldModel2 model(worldInfo, 2);
    WorldInfo2& world = *worldInfo;
    auto& store = engine::PreferenceStore::Shared();
    const std::string& key = PreferenceStoreHelper::Secret();

    std::vector<double> serialize, encipher, write, total;
    std::size_t storedBytes = 0;
    for (int run = 0; run < runs; ++run) {
        // Changes the record before the clock starts, so that each run has a new text to store and
        // the change itself is not timed.
        world.Coin += 1;
        // The three phases share their boundary times, so serialize, encipher and write of one run
        // add up to its total with no gap between them.
        const auto t0 = Clock::now();
        const std::string playerJson = PreferenceStoreHelper::SerializeObject(player);
        const std::string worldJson = PreferenceStoreHelper::SerializeObject(world);
        const auto t1 = Clock::now();
        const std::string playerText = Kestrel::SaveCipher::Encrypt(playerJson, key);
        const std::string worldText = Kestrel::SaveCipher::Encrypt(worldJson, key);
        const auto t2 = Clock::now();
        // Writes straight to the store under the records' own keys, which leaves the save
        // manager's work out of this figure; the loops after this one include it.
        store.Set("PlayerInfo", playerText);
        store.Set("WorldInfo2", worldText);
        const auto t3 = Clock::now();
        serialize.push_back(Micros(t1 - t0));
        encipher.push_back(Micros(t2 - t1));
        write.push_back(Micros(t3 - t2));
        total.push_back(Micros(t3 - t0));
        storedBytes = worldText.size();
    }
    // The same work through the save manager's public path, as the autosave calls it: once with
    // the world changing every time (the player record does not), once with nothing changed.
    std::vector<double> changed, unchanged;
    for (int run = 0; run < runs; ++run) {
        world.Coin += 1;
        const auto t0 = Clock::now();
        Kestrel::SaveManager::Save(player);
        Kestrel::SaveManager::Save(world);
        changed.push_back(Micros(Clock::now() - t0));
    }
    // Has to follow the loop above: that one has just saved both records in their present state,
    // so even the first sample here is a save without a change.
    for (int run = 0; run < runs; ++run) {
        const auto t0 = Clock::now();
        Kestrel::SaveManager::Save(player);
        Kestrel::SaveManager::Save(world);
        unchanged.push_back(Micros(Clock::now() - t0));
    }
    // A rolling backup: the whole store through SQLite's online backup API into a new file.
    std::vector<double> backups;
    // Both backup loops write to this one path, so the copies do not pile up, and it goes away
    // together with a scratch folder.
    const auto backupFile = dir / "bench-backup.sqlite";
    // A twentieth of the runs, but at least 10, so that the mean and the median have samples: 2000
    // runs make 100 backups, 10 runs still make 10.
    for (int run = 0; run < std::max(10, runs / 20); ++run) {
        const auto t0 = Clock::now();
        store.BackupTo(backupFile);
        backups.push_back(Micros(Clock::now() - t0));
    }
    // The same copy as the game makes it: SaveBackups::kPagesPerStep pages a frame.
    std::vector<double> steps;
    int stepsPerBackup = 0;
    for (int run = 0; run < std::max(10, runs / 20); ++run) {
        engine::StoreBackup stepped(store, backupFile);
        int count = 0;
        // count goes up after the finishing step too, so it ends as the number of Step calls: when
        // the third call returns true, count is 3.
        for (bool done = false; !done; ++count) {
            const auto t0 = Clock::now();
            done = stepped.Step(SaveBackups::kPagesPerStep);
            steps.push_back(Micros(Clock::now() - t0));
        }
        // Keeps the count of the last backup only; nothing writes to the store between these
        // backups.
        stepsPerBackup = count;
    }
    // The summary lines index these two lists directly: the middle element is the median and
    // steps.back() the slowest step.
    std::sort(steps.begin(), steps.end());
    std::sort(backups.begin(), backups.end());
    // The cost per frame needs the mean, as it spreads the whole time over the frames between
    // backups: a mean of 7,200 us gives 7200 / 3600 + 7200 / 216000, about 2.03 us a frame.
    double backupMean = 0;
    for (double b : backups) backupMean += b;
    backupMean /= static_cast<double>(backups.size());

    std::printf("one autosave = player record + world record (%zu bytes stored), %d runs\n",
                storedBytes, runs);
    Report("serialize", serialize);
    Report("encipher + Base64", encipher);
    Report("store (SQLite, WAL)", write);
    // Taken from the loop that calls the store directly; the next line times the same two saves
    // through the save manager, so the two can be set side by side.
    Report("autosave, split", total);
    Report("autosave, world changed", changed);
    Report("autosave, nothing changed", unchanged);
    Report("backup (online backup API)", backups);
    // One minute backup every 3,600 frames and one hour backup every 216,000 at 60 frames/s.
    std::printf(
        "backup cost per frame at 60 fps: %.3f us on average; the frame that backs up "
        "pays %.1f us (median)\n",
        backupMean / 3600.0 + backupMean / 216000.0, backups[backups.size() / 2]);
    std::printf(
        "stepped backup as the game makes it (%d pages a frame): %d frames per backup; a frame "
        "pays %.1f us (median), %.1f us (slowest, the last step renames the file)\n",
        SaveBackups::kPagesPerStep, stepsPerBackup, steps[steps.size() / 2], steps.back());
    // Lets go of the shared store before its folder is deleted; the store reference above must not
    // be used after this.
    engine::PreferenceStore::ResetShared();
    if (scratch) std::filesystem::remove_all(dir);
    return 0;
}
