// A test fixture with small static tables, a fresh player in world 2, both world models built
// over fresh records, an empty event bus and buff list, a fixed random seed, and an event log.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/Buff/BuffMgr.h"
#include "Framework/Events/EvtDispatcher.h"
#include "game/data/DicStatic.h"
#include "game/economy/WorldModel1.h"
#include "game/economy/WorldModel2.h"
#include "game/state/DataStatic.h"
#include "game/util/RandomUtils.h"
#include "tests/Framework/Save/SaveStoreFixture.h"

namespace economy_test {

// Area rows 1..6 share one shape: linear time 5 s - 0.1 per level, exponential salary
// 10 * e^(0.1 (lv - 1)), evolution by salary at [10, 30, 60] and by time at [5, 10, 15].
inline AreaData MakeArea(int id, int type) {
    AreaData row;
    row.set_id(id);
    row.set_type(type);
    row.set_name("Area" + std::to_string(id));
    row.set_basesalary(10);
    row.set_basetime(5);
    row.set_salaryvartype(2);
    row.set_salaryvarratio(0.1f);
    row.set_timevartype(1);
    row.set_timevarratio(0.1f);
    row.set_timebasecost(100);
    row.set_timecostvartype(2);
    row.set_timecostvarratio(0.2f);
    row.set_salarybasecost(50);
    row.set_salarycostvartype(1);
    row.set_salarycostvarratio(25);
    for (int level : {10, 30, 60}) row.add_baseevolevel(level);
    for (float ratio : {1.0f, 2.0f, 4.0f}) row.add_salaryevoratio(ratio);
    for (int level : {5, 10, 15}) row.add_viewevolevel(level);
    row.set_unlockcost(1000);
    return row;
}

inline std::shared_ptr<DataSources> MakeTables() {
    auto data = std::make_shared<DataSources>();
    const int types[] = {1, 1, 2, 2, 3, 3};
    for (int id = 1; id <= 6; ++id) *data->add_m_areadata() = MakeArea(id, types[id - 1]);
    // Worker kinds 0 (tapping) and 1 (repair): four level rows and five head-count rows each.
    for (int kind = 0; kind < 2; ++kind) {
        for (int lv = 0; lv < 4; ++lv) {
            WorkerLvData* row = data->add_m_workerlvdata();
            row->set_workertype(kind);
            row->set_id(lv);
            row->set_lv(lv);
            row->set_gainperonce(3.0 * (lv + 1) + kind);
            row->set_worktime(3.0f);
            row->set_unlockprice(99.5 + 100 * lv);
        }
        for (int n = 0; n < 5; ++n) {
            WorkerNumData* row = data->add_m_workernumdata();
            row->set_workertype(kind);
            row->set_id(n);
            row->set_count(n);
            row->set_unlockprice(200.0 * (n + 1));
        }
    }
    // Four order rows of equal weight: half the stock times [0.8, 1.2], gold x [2, 4].
    for (int id = 1; id <= 4; ++id) {
        OrderData* row = data->add_m_orderdata();
        row->set_id(id);
        row->set_demandper(0.5f);
        row->add_demandcountrange(0.8f);
        row->add_demandcountrange(1.2f);
        row->add_goldrewardrange(2);
        row->add_goldrewardrange(4);
        row->add_extrarewardrange(1);
        row->add_extrarewardrange(3);
        row->set_weight(10);
    }
    return data;
}

class EconomyFixture : public SaveStoreFixture {
protected:
    // A world-2 task row for tests that build their own task table in PrepareTables.
    static void AddTask(DataSources& data, int id, int type, int target, const char* custom,
                        const char* reward) {
        TaskData* row = data.add_m_taskdata();
        row->set_worldid(2);
        row->set_id(id);
        row->set_tasktype(type);
        row->set_targetvalue(target);
        row->set_customvalue(custom);
        row->set_rewardnum(reward);
    }
    void SetUp() override {
        SaveStoreFixture::SetUp();
        EvtDispatcher::RemoveAllListener();
        BuffMgr::Reset();
        RandomUtils::Seed(20240601);
        tables_ = MakeTables();
        PrepareTables(*tables_);
        DicStatic::Init(tables_);
        DataStatic::Reset();
        DataStatic::playerInfo.InitDefault();
        DataStatic::player = PlayerModel::GetPlayer(DataStatic::playerInfo);
        BuildWorlds();
    }
    void TearDown() override {
        DataStatic::player.taskModel.reset();
        DataStatic::Reset();
        EvtDispatcher::RemoveAllListener();
        BuffMgr::Reset();
        DicStatic::Reset();
        SaveStoreFixture::TearDown();
    }

    // Lets a test add rows (tasks) before the worlds are built.
    virtual void PrepareTables(DataSources&) {}

    // Both worlds over fresh default records, as on a first run.
    void BuildWorlds() {
        auto info1 = std::make_shared<WorldInfo1>();
        info1->InitDefault();
        auto info2 = std::make_shared<WorldInfo2>();
        info2->InitDefault();
        DataStatic::worldInfos = {info1, info2};
        DataStatic::worldModels = {std::make_shared<WorldModel1>(info1, 1),
                                   std::make_shared<WorldModel2>(info2, 2)};
    }

    WorldModel& world() { return DataStatic::CurrentWorld(); }

    // Records every later raise of `events` as "Name" or "Name(arg,arg)".
    void Watch(std::vector<Events> events) {
        for (Events evt : events) {
            EvtDispatcher::AddListener(evt, [this, evt](const EvtArgs& args) {
                std::string line = EventsName(evt);
                if (!args.empty()) {
                    line += "(";
                    for (std::size_t i = 0; i < args.size(); ++i) {
                        if (i) line += ",";
                        if (args[i].IsInt()) line += std::to_string(args[i].Int());
                        if (args[i].IsDouble()) line += std::to_string(args[i].Double());
                        if (args[i].IsBool()) line += args[i].Bool() ? "true" : "false";
                        if (args[i].IsModel()) line += "model";
                    }
                    line += ")";
                }
                events_.push_back(line);
            });
        }
    }

    std::shared_ptr<DataSources> tables_;
    std::vector<std::string> events_;
};

}  // namespace economy_test
