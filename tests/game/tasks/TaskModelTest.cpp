// Tests of the task chain: start, completion, claim and next task, the end of the list, and the
// task kinds' values and texts.
#include <gtest/gtest.h>

#include "Framework/Core/Mgr.h"
#include "Framework/Localization/LocalizationManager.h"
#include "game/tasks/TaskModel.h"
#include "game/tasks/UpLevelTask.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

// World 2's chain: 0 three orders, 1 unlock area 3, 2 salary of area 1 to 10, 3 six workers.
class TaskModelTest : public economy_test::EconomyFixture {
protected:
    // After the id come the kind, the target, the custom value (the area's id for kinds 1 and 2)
    // and the reward. Each row's index equals its task id, which the tests that edit m_taskdata(1)
    // or m_taskdata(2) rely on.
    void PrepareTables(DataSources& data) override {
        AddTask(data, 0, 3, 3, "", "100");
        AddTask(data, 1, 2, 1, "3", "250.5");
        AddTask(data, 2, 1, 10, "1", "40");
        AddTask(data, 3, 4, 6, "", "60");
        // A row of world 1 that reuses id 0; the chain of world 2 must pass over it.
        TaskData* otherWorld = data.add_m_taskdata();
        otherWorld->set_worldid(1);
        otherWorld->set_id(0);
        // In these texts * gives way to the target and # to an area's name.
        AddType(data, 1, "Raise # to level *");
        AddType(data, 2, "Unlock #");
        AddType(data, 3, "Finish * orders #1");
        AddType(data, 4, "Hire * workers");
    }
    static void AddType(DataSources& data, int id, const char* text) {
        TaskTypeData* row = data.add_m_tasktypedata();
        row->set_id(id);
        row->set_info(text);
    }
    // The chain works on the world's own task info, so building a second one after dropping the
    // first acts as a restart of the game.
    std::unique_ptr<TaskModel> Chain() {
        return std::make_unique<TaskModel>(world().GetTaskInfo());
    }
    static std::vector<int> SavedIds(const TaskInfo& info) {
        std::vector<int> ids;
        for (const TaskProgress& p : info.currentTasks) ids.push_back(p.id);
        return ids;
    }
    // Read beside SavedIds to check that the running tasks and the saved ones stay in step, order
    // included.
    static std::vector<int> RunningIds(const TaskModel& chain) {
        std::vector<int> ids;
        for (const auto& t : chain.tasks) ids.push_back(t->id);
        return ids;
    }
    // The task belongs to the chain and leaves its list when claimed, so look it up anew instead
    // of keeping the reference past a claim. A missing id throws, since there is no reference to
    // return.
    BaseTask& Running(TaskModel& chain, int id) {
        for (auto& t : chain.tasks) {
            if (t->id == id) return *t;
        }
        throw std::runtime_error("task not running");
    }
    // The area advances before the event goes out, so a listener that reads the area finds it
    // already unlocked.
    void UnlockArea(int id) {
        BaseAreaModel* area = world().GetAreaModel(id);
        area->Advance();
        EvtDispatcher::Trigger(Events::OnAreaUnlock, {area});
    }
};

TEST_F(TaskModelTest, ClaimStartsTheNextTaskAfterTheRemainingOnes) {
    auto chain = Chain();
    EXPECT_EQ(RunningIds(*chain), (std::vector<int>{0, 1, 2}));
    // The highest id started so far. The next task comes from above it, which is why the claim
    // below brings in task 3.
    EXPECT_EQ(chain->MaxId, 2);
    Watch({Events::OnFinishTask, Events::OnTaskGetReward, Events::OnRefreshTaskUI,
           Events::OnMoneyChange});
    UnlockArea(3);
    EXPECT_TRUE(world().GetTaskInfo().Find(1)->IsFinish());
    EXPECT_TRUE(chain->HasTaskFinish());
    EXPECT_EQ(events_, (std::vector<std::string>{"OnFinishTask(1)", "OnRefreshTaskUI(1)"}));
    events_.clear();

    chain->GetReward(0, 0, 0, Running(*chain, 1));
    EXPECT_EQ(SavedIds(world().GetTaskInfo()), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(RunningIds(*chain), (std::vector<int>{0, 2, 3}));
    // The starting 100 coins plus the reward of 250.5.
    EXPECT_DOUBLE_EQ(world().Coin(), 350.5);
    // The money is paid before the claim is announced, so a listener to OnTaskGetReward already
    // sees the new balance.
    EXPECT_EQ(events_, (std::vector<std::string>{"OnMoneyChange(350.500000)", "OnTaskGetReward(1)",
                                                 "OnRefreshTaskUI(1)"}));
}

TEST_F(TaskModelTest, UsedUpListEndsTheChainAndARestartKeepsTheRest) {
    auto chain = Chain();
    UnlockArea(3);
    chain->GetReward(0, 0, 0, Running(*chain, 1));
    world().Info.Coin = 1e6;
    // One more hire takes the workers from 5 to 6, the target of task 3, so it can be claimed.
    world().SpiralWorker->AddNumberLV();
    chain->GetReward(0, 0, 0, Running(*chain, 3));
    // No row follows task 3, so its claim marks the list as used up and leaves tasks 0 and 2
    // without a replacement.
    EXPECT_TRUE(world().GetTaskInfo().IsTaskAllFinish);
    EXPECT_EQ(SavedIds(world().GetTaskInfo()), (std::vector<int>{0, 2}));

    // The old chain goes first; otherwise the tasks of both chains could answer the same events
    // and write to the same saved records.
    chain.reset();
    auto restarted = Chain();
    EXPECT_EQ(RunningIds(*restarted), (std::vector<int>{0, 2}));
    EXPECT_EQ(SavedIds(world().GetTaskInfo()), (std::vector<int>{0, 2}));

    // Task 3 was claimed before the restart; a later claim must not start it again.
    for (int i = 0; i < 3; ++i) EvtDispatcher::Trigger(Events::OnOrderFinish);
    // Going by the saved ids 0 and 2 alone, task 3 would look like the next to start. The saved
    // IsTaskAllFinish flag is what tells the restarted chain that nothing is left.
    restarted->GetReward(0, 0, 0, Running(*restarted, 0));
    EXPECT_EQ(RunningIds(*restarted), (std::vector<int>{2}));
    EXPECT_EQ(SavedIds(world().GetTaskInfo()), (std::vector<int>{2}));
    EXPECT_TRUE(world().GetTaskInfo().IsTaskAllFinish);
}

TEST_F(TaskModelTest, CountingTaskSavesItsCountAndStopsListeningWhenDone) {
    auto chain = Chain();
    BaseTask& orders = Running(*chain, 0);
    for (int i = 0; i < 3; ++i) EvtDispatcher::Trigger(Events::OnOrderFinish);
    EXPECT_TRUE(orders.IsFinish());
    EXPECT_EQ(world().GetTaskInfo().Find(0)->progress, "3");
    // A fourth order would turn the count into 4 if the finished task still listened.
    EvtDispatcher::Trigger(Events::OnOrderFinish);
    EXPECT_EQ(world().GetTaskInfo().Find(0)->progress, "3");
    EXPECT_EQ(orders.GetPercentage(), "3/3");
}

TEST_F(TaskModelTest, TaskCompleteAtItsStartReportsAtOnce) {
    // The area is advanced without an event and before the chain exists, so the task can finish
    // only by looking at the area when it starts.
    world().GetAreaModel(3)->Advance();
    // Watching has to begin before the chain is built, because the report is sent during its
    // construction.
    Watch({Events::OnFinishTask});
    auto chain = Chain();
    EXPECT_EQ(events_, (std::vector<std::string>{"OnFinishTask(1)"}));
    EXPECT_TRUE(world().GetTaskInfo().Find(1)->isFinish);
}

TEST_F(TaskModelTest, UnfinishedClaimIsIgnored) {
    auto chain = Chain();
    // Area 1 is still short of salary level 10, so the claim must leave both the running tasks and
    // the 100 coins as they were.
    chain->GetReward(0, 0, 0, Running(*chain, 2));
    EXPECT_EQ(RunningIds(*chain), (std::vector<int>{0, 1, 2}));
    EXPECT_DOUBLE_EQ(world().Coin(), 100);
}

TEST_F(TaskModelTest, AreaTaskShowsItsProgressAndText) {
    auto chain = Chain();
    // The level is set after the task started and without an event: the 7/10 below shows that the
    // task reads the area when asked.
    world().GetAreaModel(1)->Info.SalaryLV = 7;
    BaseTask& salary = Running(*chain, 2);
    EXPECT_EQ(salary.GetPercentage(), "7/10");
    EXPECT_FLOAT_EQ(salary.GetProgress(), 0.7f);
    EXPECT_EQ(salary.GetInfoTxt(), "Raise Area1 to level 10");
    // Only the area tasks put a name for "#".
    EXPECT_EQ(Running(*chain, 0).GetInfoTxt(), "Finish 3 orders #1");
    EXPECT_EQ(salary.GetRewardTxt(), "40");
}

// The table's text in the form the language gives the target: three orders take the Russian
// form for 2 to 4, which the plain key (5 and up) does not have.
TEST_F(TaskModelTest, TaskTextTakesThePluralFormOfItsTarget) {
    Kestrel::LocalizationManager loc(nullptr, 1);
    // The key is TaskInfo plus the kind's id, with the plural form as a suffix. Both forms are
    // present, so a wrong choice shows in the text.
    loc.languageDic = {{"TaskInfo3", "Выполните * заказов"},
                       {"TaskInfo3.few", "Выполните * заказа"}};
    loc.curUseLanguage = Kestrel::SystemLanguage::Russian;
    Mgr::localizationMgr = &loc;
    auto chain = Chain();
    const std::string text = Running(*chain, 0).GetInfoTxt();
    // The manager is a local object, so the shared pointer is cleared before it goes out of scope.
    Mgr::localizationMgr = nullptr;
    EXPECT_EQ(text, "Выполните 3 заказа");
}

TEST_F(TaskModelTest, WorkerTaskCountsBothGroups) {
    auto chain = Chain();
    world().Info.Coin = 1e6;
    Watch({Events::OnFinishTask});
    UnlockArea(3);
    chain->GetReward(0, 0, 0, Running(*chain, 1));
    // The five workers are those of both groups together. One hire in the repair group then
    // reaches the target of 6, just as a hire in the spiral group does in the used-up list test.
    EXPECT_EQ(Running(*chain, 3).GetCurrentValue(), 5);
    world().RepairWorker->AddNumberLV();
    EXPECT_EQ(events_, (std::vector<std::string>{"OnFinishTask(1)", "OnFinishTask(3)"}));
}

TEST_F(TaskModelTest, UnknownKindNeverFinishesAndBadAreaIdIsReported) {
    // Kind 9 has no text row. The task still runs, but unlocking area 3 no longer completes it.
    tables_->mutable_m_taskdata(1)->set_tasktype(9);
    auto chain = Chain();
    UnlockArea(3);
    EXPECT_FALSE(Running(*chain, 1).IsFinish());
    chain.reset();

    tables_->mutable_m_taskdata(2)->set_customvalue("area one");
    // Drops the tasks the first chain saved, so the next one starts from the table again and meets
    // the bad area id while it is being built.
    world().GetTaskInfo().InitDefault();
    EXPECT_THROW(Chain(), std::invalid_argument);
}

TEST_F(TaskModelTest, ClaimWithABrokenRewardKeepsTheTask) {
    tables_->mutable_m_taskdata(1)->set_rewardnum("lots");
    auto chain = Chain();
    UnlockArea(3);
    // The reward's text is read only at the claim, and before anything is paid or removed, so the
    // exception leaves the task in place to be claimed again.
    EXPECT_THROW(chain->GetReward(0, 0, 0, Running(*chain, 1)), std::invalid_argument);
    EXPECT_EQ(SavedIds(world().GetTaskInfo()), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(RunningIds(*chain), (std::vector<int>{0, 1, 2}));
    EXPECT_DOUBLE_EQ(world().Coin(), 100);
}

TEST_F(TaskModelTest, SavedTaskWithoutARowStillCountsAsStarted) {
    // Task 7 was started after tasks 1 to 6 were claimed; its row has since left the table.
    TaskInfo& saved = world().GetTaskInfo();
    // A count of 3 already meets the target of task 0, so it can be claimed right after loading.
    saved.currentTasks.emplace_back(0, "3");
    saved.currentTasks.emplace_back(7, "0");
    auto chain = Chain();
    EXPECT_EQ(chain->MaxId, 7);
    // Tasks 1 to 3 have rows and are not in the saved list, but they lie below MaxId 7. They count
    // as already started, so the claim finds no next task and ends the chain.
    chain->GetReward(0, 0, 0, Running(*chain, 0));
    EXPECT_TRUE(chain->tasks.empty());
    EXPECT_EQ(SavedIds(saved), (std::vector<int>{7}));
    EXPECT_TRUE(saved.IsTaskAllFinish);
}

TEST_F(TaskModelTest, ProgressRecordReadsBackItsNumber) {
    TaskProgress progress(4, "0");
    EXPECT_EQ(progress.targetValue, "-1");
    progress.SetProgress(12);
    EXPECT_EQ(progress.GetProgress(), 12);
    // Progress is kept as text; one that is not a number throws instead of reading as 0.
    progress.progress = "x";
    EXPECT_THROW(progress.GetProgress(), std::invalid_argument);
    // The whole text is compared, so the order of the fields and the numbers kept as strings are
    // part of the check.
    EXPECT_EQ(TaskProgress(1, "2").ToJson().dump(),
              R"({"id":1,"progress":"2","targetValue":"-1","isFinish":false,"gotReward":false,)"
              R"("gotADReward":false})");
}

}  // namespace

namespace {

// Adds no task rows of its own, unlike the fixture above, so the world has no chain to start.
class ShortTaskTableTest : public economy_test::EconomyFixture {};

TEST_F(ShortTaskTableTest, WorldWithoutRowsStartsNothingAndSavedOrphansWait) {
    TaskModel empty(world().GetTaskInfo());
    EXPECT_TRUE(empty.tasks.empty());
    EXPECT_TRUE(world().GetTaskInfo().currentTasks.empty());

    // A saved task whose row is missing is not run, but it stays in the save and is named in an
    // error.
    world().GetTaskInfo().currentTasks.emplace_back(5, "2");
    TaskModel orphan(world().GetTaskInfo());
    EXPECT_TRUE(orphan.tasks.empty());
    EXPECT_EQ(world().GetTaskInfo().currentTasks.size(), 1u);
    ASSERT_FALSE(errors_.empty());
    EXPECT_NE(errors_.back().find("saved task 5"), std::string::npos);
}

}  // namespace
