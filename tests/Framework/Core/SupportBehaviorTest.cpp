// Tests of the per-frame driver: list walks that survive changes, delayed callbacks by clock.
#include "tests/Framework/FrameworkFixture.h"

namespace {

// Drives SupportBehavior through whole engine frames and checks which callbacks ran and in what
// order. Probes append their names to the fixture's calls list, so one vector comparison covers
// both order and count. Callbacks are added to and removed from the driver's phase lists directly,
// or given to AddCbAfter with a delay and a clock. The driver must exist for this, so nothing may
// go through driver() after the quit notice.
struct Probe {
    std::string name;
    std::vector<std::string>* calls;
    void Call() { calls->push_back(name); }
};

class SupportBehaviorTest : public FrameworkFixture {
protected:
    SupportBehavior& driver() { return *SupportBehavior::inst(); }
    std::vector<std::string> calls;
    Probe a{"a", &calls}, b{"b", &calls}, c{"c", &calls};
};

TEST_F(SupportBehaviorTest, IsOnePersistentObjectGoneAfterQuit) {
    SupportBehavior* first = SupportBehavior::inst();
    EXPECT_EQ(first->sceneObject().name(), "SupBehavior");
    EXPECT_EQ(first->sceneObject().scene(), &engine::World::Get().PersistentScene());
    EXPECT_EQ(SupportBehavior::inst(), first);
    engine::Application::NotifyQuit();
    EXPECT_EQ(SupportBehavior::inst(), nullptr);
}

struct SelfRemover {
    std::vector<std::string>* calls;
    Probe* toAdd;
    void Call() {
        calls->push_back("remover");
        // A newly made binding is enough to remove the registered one, because bindings of the
        // same object and method compare equal.
        SupportBehavior::inst()->m_onUpdate.Remove(engine::Bind(this, &SelfRemover::Call));
        SupportBehavior::inst()->m_onUpdate.Add(engine::Bind(toAdd, &Probe::Call));
    }
};

TEST_F(SupportBehaviorTest, ListsRunNewestFirstAndSurviveChangesDuringTheRun) {
    SelfRemover remover{&calls, &c};
    driver().m_onUpdate.Add(engine::Bind(&a, &Probe::Call));
    driver().m_onUpdate.Add(engine::Bind(&remover, &SelfRemover::Call));
    driver().m_onUpdate.Add(engine::Bind(&b, &Probe::Call));
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "remover", "a"}))
        << "the remover took itself out and c, added during the run, waits";
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(SupportBehaviorTest, FixedAndLateListsRunInTheirPhases) {
    driver().m_onFixedUpdate.Add(engine::Bind(&a, &Probe::Call));
    driver().m_onLateUpdate.Add(engine::Bind(&b, &Probe::Call));
    Frames(1, 0.05f);  // two fixed steps of 0.02 s
    // Both fixed steps finish before the late phase, so a appears twice ahead of b although each
    // was added once.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(SupportBehaviorTest, DelayedCallbacksFollowTheirOwnClock) {
    driver().AddCbAfter(1.0f, engine::Bind(&a, &Probe::Call), false);
    driver().AddCbAfter(1.0f, engine::Bind(&b, &Probe::Call), true);
    engine::Time::SetTimeScale(0);
    // 60 frames of 0.02 s are 1.2 s of real time but 0 s of game time, so only b, registered with
    // true, is due.
    Frames(60, 0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"})) << "paused game time holds the game one";
    engine::Time::SetTimeScale(2);
    // At double speed 26 frames give 26 * 0.02 * 2 = 1.04 s of game time, just past the delay of
    // a. b has fired already and does not repeat.
    Frames(26, 0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
}

TEST_F(SupportBehaviorTest, AnEqualCallbackRegisteredTwiceFiresOnceAndRemoveCbDropsAll) {
    driver().AddCbAfter(0.1f, engine::Bind(&a, &Probe::Call), true);
    driver().AddCbAfter(0.5f, engine::Bind(&a, &Probe::Call), true);
    driver().AddCbAfter(0.0f, engine::Bind(&b, &Probe::Call), true);
    driver().AddCbAfter(0.1f, engine::Bind(&c, &Probe::Call), true);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"})) << "zero fires at the next countdown";
    driver().RemoveCb(engine::Bind(&c, &Probe::Call));
    // With the first frame this makes 31 * 0.02 = 0.62 s, past both delays given for a, so a
    // second firing would show. c was removed after 0.02 s, before its 0.1 s were up.
    Frames(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(driver().m_cbs.Empty());
}

}  // namespace
