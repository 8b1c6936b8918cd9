// savebench: the cost of one autosave (serialize, encipher, store the player and a world-sized
// record) over many runs.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Framework/Save/PreferenceStoreHelper.h"
#include "Framework/Save/SaveCipher.h"
#include "Framework/Save/SaveCodec.h"
#include "Framework/Save/SaveManager.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "game/state/PlayerInfo.h"
#include "game/state/SaveSetup.h"

// Records shaped like a world: six machine areas, three plantation plots of 30 trees, nine
// shelves and warehouses with stock, two worker groups, three orders and three tasks.
class BenchAreaInfo : public BaseSaveInfo {
public:
    int32_t id = 0, timeLevel = 0, salaryLevel = 0, rank = 0;
    bool isUnlock = false;
    double progress = 0;
    void InitDefault() override { timeLevel = salaryLevel = rank = 1; }
    SAVE_FIELDS(id, timeLevel, salaryLevel, rank, isUnlock, progress)
};
class BenchPlotInfo : public BaseSaveInfo {
public:
    int32_t id = 0;
    bool isUnlock = false;
    std::vector<int32_t> treeStates;
    void InitDefault() override { treeStates.assign(30, 2); }
    SAVE_FIELDS(id, isUnlock, treeStates)
};
class BenchShelfInfo : public BaseSaveInfo {
public:
    int32_t id = 0;
    std::map<std::string, int32_t> stock;
    void InitDefault() override { stock = {{"Sole", 12}, {"Shoes", 4}, {"WhiteBox", 20}}; }
    SAVE_FIELDS(id, stock)
};
class BenchOrderInfo : public BaseSaveInfo {
public:
    int32_t orderId = 0, need = 0, loaded = 0;
    uint64_t reward = 0;
    void InitDefault() override { need = 30, reward = 123456789012ull; }
    SAVE_FIELDS(orderId, need, loaded, reward)
};
class BenchWorldInfo : public BaseSaveInfo {
public:
    std::vector<BenchAreaInfo> areas;
    std::vector<BenchPlotInfo> plots;
    std::vector<BenchShelfInfo> shelves;
    std::vector<BenchOrderInfo> orders;
    std::vector<int32_t> tasks;
    int32_t spiralLevel = 0, spiralNum = 0, repairLevel = 0, repairNum = 0, rubber = 0;
    double Coin = 0;
    void InitDefault() override {
        areas.assign(6, {});
        plots.assign(3, {});
        shelves.assign(9, {});
        orders.assign(3, {});
        for (auto& a : areas) a.InitDefault();
        for (auto& p : plots) p.InitDefault();
        for (auto& s : shelves) s.InitDefault();
        for (auto& o : orders) o.InitDefault();
        tasks = {4, 5, 6};
        Coin = 1.2345678901234e22;
    }
    SAVE_FIELDS(areas, plots, shelves, orders, tasks, spiralLevel, spiralNum, repairLevel,
                repairNum, rubber, Coin)
};

namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void Report(const char* what, std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    double sum = 0;
    for (double s : samples) sum += s;
    std::printf("%-28s mean %8.1f us   median %8.1f us   p99 %8.1f us\n", what,
                sum / static_cast<double>(samples.size()), samples[samples.size() / 2],
                samples[samples.size() * 99 / 100]);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 2000;
    std::filesystem::path dir;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << "usage: savebench [--runs N] [--data-dir DIR]\n"
                         "Times one autosave (player record and a world-sized record: serialize,\n"
                         "encipher, store) N times (default 2000) in a scratch data folder.\n";
            return 0;
        } else if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(10, std::atoi(argv[++i]));
        } else if (arg == "--data-dir" && i + 1 < argc) {
            dir = argv[++i];
        } else {
            std::cerr << "savebench: bad argument " << arg << "\n";
            return 2;
        }
    }
    const bool scratch = dir.empty();
    if (scratch) {
        dir = std::filesystem::temp_directory_path() / ("savebench-" + std::to_string(::getpid()));
    }
    engine::Paths::SetPersistentDataDir(dir);
    SaveSetup::Install();

    PlayerInfo player;
    player.InitDefault();
    BenchWorldInfo world;
    world.InitDefault();
    auto& store = engine::PreferenceStore::Shared();
    const std::string& key = PreferenceStoreHelper::Secret();

    std::vector<double> serialize, encipher, write, total;
    std::size_t bytes = 0;
    for (int run = 0; run < runs; ++run) {
        world.Coin += 1;
        const auto t0 = Clock::now();
        const std::string playerJson = PreferenceStoreHelper::SerializeObject(player);
        const std::string worldJson = PreferenceStoreHelper::SerializeObject(world);
        const auto t1 = Clock::now();
        const std::string playerText = Kestrel::SaveCipher::Encrypt(playerJson, key);
        const std::string worldText = Kestrel::SaveCipher::Encrypt(worldJson, key);
        const auto t2 = Clock::now();
        store.Set("PlayerInfo", playerText);
        store.Set("BenchWorldInfo", worldText);
        const auto t3 = Clock::now();
        serialize.push_back(Micros(t1 - t0));
        encipher.push_back(Micros(t2 - t1));
        write.push_back(Micros(t3 - t2));
        total.push_back(Micros(t3 - t0));
        bytes = worldText.size();
    }
    // The same work through the save manager's public path, as the autosave calls it.
    std::vector<double> managed;
    for (int run = 0; run < runs; ++run) {
        const auto t0 = Clock::now();
        Kestrel::SaveManager::Save(player);
        Kestrel::SaveManager::Save(world);
        managed.push_back(Micros(Clock::now() - t0));
    }

    std::printf("one autosave = player record + world-sized record (%zu bytes stored), %d runs\n",
                bytes, runs);
    Report("serialize", serialize);
    Report("encipher + Base64", encipher);
    Report("store (SQLite, WAL)", write);
    Report("autosave, split", total);
    Report("autosave, SaveManager::Save", managed);
    engine::PreferenceStore::ResetShared();
    if (scratch) std::filesystem::remove_all(dir);
    return 0;
}
