// Animators: clip timing at a speed parameter and time scale, events once per cycle, halting,
// transitions on bool parameters, keyframes on child transforms, and broken controllers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationEventRelay.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Drives animators frame by frame through Engine::Tick and checks clip time, events, poses and
// state changes. The controller here is shared by most of the tests: IsWork switches between Idle
// and a 40 s Work clip whose speed follows WorkSpeed. Events travel from the animator through a
// relay on the same object to a host, which records them with the game time. World and time scale
// are shared by the whole process, so they are reset around the tests.
const char* kMachine = R"({
  "parameters": [{"name": "IsWork", "type": "bool"},
                 {"name": "WorkSpeed", "type": "float", "default": 1}],
  "clips": [{"name": "Idle", "length": 1},
            {"name": "Work", "length": 40,
             "curves": [{"path": "Model/Press", "property": "localPosition",
                         "keys": [{"time": 0, "value": [0, 0, 0]},
                                  {"time": 20, "value": [0, -2, 0]},
                                  {"time": 40, "value": [0, 0, 0]}]}],
             "events": [{"time": 0, "name": "OnAnimationStart"},
                        {"time": 20, "name": "OnAnimationStep"},
                        {"time": 40, "name": "OnAnimationStop"}]}],
  "states": [{"name": "Idle", "clip": "Idle"},
             {"name": "Work", "clip": "Work", "speedParameter": "WorkSpeed"}],
  "defaultState": "Idle",
  "transitions": [{"from": "Idle", "to": "Work", "conditions": [{"parameter": "IsWork"}]},
                  {"from": "Work", "to": "Idle",
                   "conditions": [{"parameter": "IsWork", "value": false}]}]
})";

// Event host that keeps the events in the order of arrival, so tests can check their sequence as
// well as their number and time.
struct Recorder : IAnimationEventHost {
    struct Hit {
        std::string name;
        // Game time in seconds, which follows the time scale, and not the clip's own time.
        double at;
    };
    std::vector<Hit> hits;
    void OnAnimationEvent(std::string_view name) override {
        hits.push_back({std::string(name), Time::time()});
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& h : hits) n += h.name == name;
        return n;
    }
};

// Holds plain pointers to objects that belong to the world; they are valid from SetUp until the
// reset in TearDown.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Time::SetTimeScale(1.0f);
        // The names matter: the curve's path "Model/Press" is followed from the animator's object
        // through its children, so Press has to sit under Model.
        SceneObject* machine = SceneObject::Create("Machine");
        SceneObject* model = SceneObject::Create("Model", machine);
        press = SceneObject::Create("Press", model);
        animator = machine->AddComponent<Animator>();
        machine->AddComponent<AnimationEventRelay>()->SetHost(&recorder);
        animator->SetController(
            AnimatorController::FromJson(nlohmann::json::parse(kMachine), "machine.json"));
    }
    // Runs before the fixture's members are destroyed, so the relay is gone before the recorder it
    // points to.
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        World::Reset();
    }
    // `seconds` is time before scaling: 3 s at time scale 0.5 move the game by 1.5 s. Adding 0.5
    // rounds to the nearest frame count, as a quotient such as 8.04 / 0.02 may come out just under
    // 402 and would otherwise lose a frame.
    void Run(float seconds, float dt = 0.02f) {
        int frames = int(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) Engine::Tick(dt);
    }
    SceneObject* press = nullptr;
    Animator* animator = nullptr;
    Recorder recorder;
};

TEST_F(AnimatorTest, FortySecondClipAtWorkSpeedTenTakesFourSecondsWithEventsOnTime) {
    // 40 s of clip at speed 10 take 4 s, so the run of 8.04 s covers two cycles and a little more.
    animator->SetFloat("WorkSpeed", 40.0f / 4.0f);
    animator->SetBool("IsWork", true);
    Run(8.04f);  // the transition is taken in the first frame
    EXPECT_EQ(animator->currentStateName(), "Work");
    EXPECT_EQ(recorder.Count("OnAnimationStart"), 2 + 1);  // cycle 3 starts as cycle 2 stops
    EXPECT_EQ(recorder.Count("OnAnimationStep"), 2);
    EXPECT_EQ(recorder.Count("OnAnimationStop"), 2);
    // Seconds since the first start: start, step and stop at 0, 2 and 4, then again at 4, 6 and 8,
    // and the third start at 8. An event fires in the frame that reaches it, so it may be off by
    // one frame of 0.02 s.
    const double expected[] = {0, 2, 4, 4, 6, 8, 8};
    ASSERT_EQ(recorder.hits.size(), 7u);
    const double start = recorder.hits[0].at;
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_NEAR(recorder.hits[i].at - start, expected[i], 0.021) << recorder.hits[i].name;
    }
    // Both events fall in the same frame, and the order is fixed: the finished cycle stops before
    // the next one starts.
    EXPECT_EQ(recorder.hits[2].name, "OnAnimationStop");
    EXPECT_EQ(recorder.hits[3].name, "OnAnimationStart");
}

TEST_F(AnimatorTest, EventsFollowTimeScaleAndHaltAtWorkSpeedZero) {
    animator->SetFloat("WorkSpeed", 10.0f);
    animator->SetBool("IsWork", true);
    Time::SetTimeScale(0.5f);
    Run(3.0f);  // 1.5 s of game time: not yet at the step (2 s)
    EXPECT_EQ(recorder.Count("OnAnimationStep"), 0);
    // Another 0.55 s of game time makes 2.05 s, or 20.5 s of clip at speed 10, just past the step
    // at 20.
    Run(1.1f);
    EXPECT_EQ(recorder.Count("OnAnimationStep"), 1);
    animator->SetFloat("WorkSpeed", 0.0f);
    // Compared for exact equality below, since a speed of 0 must add nothing at all, not merely
    // very little, over 20 s of frames.
    float held = animator->clipTime();
    glm::vec3 pose = press->transform().localPosition;
    Run(20.0f);
    EXPECT_EQ(animator->clipTime(), held);
    EXPECT_EQ(press->transform().localPosition, pose);
    EXPECT_EQ(recorder.Count("OnAnimationStop"), 0);
    Time::SetTimeScale(1.0f);
    animator->SetFloat("WorkSpeed", 1.0f);
    // At speed 1 the rest of the clip takes 40 - held seconds; one more frame of 0.05 s makes sure
    // the end is reached. The step must still count 1, as going on from a halt may not repeat an
    // event already passed.
    Run(40.0f - held + 0.05f, 0.05f);
    EXPECT_EQ(recorder.Count("OnAnimationStop"), 1);
    EXPECT_EQ(recorder.Count("OnAnimationStep"), 1);
}

TEST_F(AnimatorTest, KeyframesMoveTheChildAndTransitionsFollowTheBool) {
    animator->SetFloat("WorkSpeed", 10.0f);
    animator->SetBool("IsWork", true);
    Run(1.0f);  // clip time 10 of 40: halfway down
    // Between the keys at 0 and 20 the height goes linearly from 0 to -2, so clip time 10 gives
    // -1. A frame moves the press by 0.02, more than the tolerance, so the frame that takes the
    // transition must already advance the clip.
    EXPECT_NEAR(press->transform().localPosition.y, -1.0f, 0.01f);
    animator->SetBool("IsWork", false);
    Run(0.02f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // Idle's clip has no events, so any further hit would come from a Work clip still running
    // after the transition.
    int before = int(recorder.hits.size());
    Run(5.0f);
    EXPECT_EQ(int(recorder.hits.size()), before);
}

TEST_F(AnimatorTest, AnimatorSwitchedOffByItsEventLeavesTheOthersTheirFrame) {
    // A worker put away by its own clip event, between two machines that go on working.
    struct SwitchOff : IAnimationEventHost {
        SceneObject* object = nullptr;
        void OnAnimationEvent(std::string_view name) override {
            if (name == "OnAnimationStep") object->SetActive(false);
        }
    };
    SwitchOff switchOff;
    // Builds a machine like the fixture's but without the Press child. Order of creation matters
    // here: the fixture's animator comes first, then the worker, then the one after it.
    auto machine = [&](const char* name, IAnimationEventHost* host) {
        SceneObject* object = SceneObject::Create(name);
        Animator* a = object->AddComponent<Animator>();
        object->AddComponent<AnimationEventRelay>()->SetHost(host);
        a->SetController(
            AnimatorController::FromJson(nlohmann::json::parse(kMachine), "machine.json"));
        a->SetFloat("WorkSpeed", 10.0f);
        a->SetBool("IsWork", true);
        return a;
    };
    Animator* worker = machine("Worker", &switchOff);
    // Has to be set before the first frames run, because the handler uses the pointer without a
    // check.
    switchOff.object = &worker->sceneObject();
    // No host: this machine is there for its clip time alone.
    Animator* after = machine("After", nullptr);
    animator->SetFloat("WorkSpeed", 10.0f);
    animator->SetBool("IsWork", true);
    Run(3.0f);
    EXPECT_FALSE(worker->sceneObject().activeSelf());
    // If switching off the worker in the middle of a frame made the loop pass over the next
    // animator, After would be one frame behind, 0.02 s * 10 = 0.2 s of clip.
    EXPECT_EQ(after->clipTime(), animator->clipTime());
}

TEST(AnimatorControllerData, BrokenControllersNameTheFileAndTheProblem) {
    struct Case {
        const char* json;
        const char* problem;
    };
    // Each controller has one fault, paired with a fragment of the message it must cause. In the
    // event case, for example, the time 2 lies beyond a clip of length 1.
    const Case cases[] = {
        {R"({"states": []})", "at least one state"},
        {R"({"states": [{"name": "A", "clip": "Missing"}]})", "not defined"},
        {R"({"clips": [{"name": "C", "length": 0}], "states": [{"name": "A"}]})", "length"},
        {R"({"clips": [{"name": "C", "length": 1, "events": [{"time": 2, "name": "E"}]}],
             "states": [{"name": "A"}]})",
         "outside"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})",
         "undefined state"},
        {R"({"parameters": [{"name": "S", "type": "float"}], "states": [{"name": "A"}],
             "transitions": [{"from": "Any", "to": "A",
                              "conditions": [{"parameter": "S"}]}]})",
         "bool parameter"},
    };
    for (const auto& c : cases) {
        try {
            // Getting past this call means the fault went unnoticed. A typing error in a case's
            // JSON is not mistaken for a pass: the parser's exceptions do not derive from
            // std::runtime_error, so they escape the catch and fail the test.
            AnimatorController::FromJson(nlohmann::json::parse(c.json), "press.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("press.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.problem), std::string::npos) << what;
        }
    }
}

}  // namespace

// Works without the fixture, so it resets the world itself, at the end while the recorder still
// exists. The way back to Idle has no condition, just exitAtEnd, and the clip does not loop.
TEST(AnimatorExitAtEnd, ATransitionAtTheEndWaitsForTheClipToFinish) {
    World::Reset();
    SceneObject* machine = SceneObject::Create("Machine");
    Recorder recorder;
    auto* animator = machine->AddComponent<Animator>();
    machine->AddComponent<AnimationEventRelay>()->SetHost(&recorder);
    animator->SetController(AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "IsWork", "type": "bool"}],
      "clips": [{"name": "Work", "length": 4, "loop": false,
                 "events": [{"time": 4, "name": "OnAnimationStop"}]}],
      "states": [{"name": "Idle"}, {"name": "Work", "clip": "Work"}],
      "defaultState": "Idle",
      "transitions": [{"from": "Idle", "to": "Work", "conditions": [{"parameter": "IsWork"}]},
                      {"from": "Work", "to": "Idle", "exitAtEnd": true}]})"),
                                                         "press.json"));
    animator->SetBool("IsWork", true);
    Engine::Tick(0.02f);
    animator->SetBool("IsWork", false);  // the pulse ends long before the clip
    // With the first frame that makes 151 frames, or 3.02 s of a 4 s clip: still at work although
    // IsWork has long been false.
    for (int i = 0; i < 150; ++i) Engine::Tick(0.02f);
    EXPECT_EQ(animator->currentStateName(), "Work");
    EXPECT_EQ(recorder.Count("OnAnimationStop"), 0);
    // 211 frames in all, or 4.22 s, take it past the end. The stop event at exactly 4 s must fire
    // once, even though the state is left at that same moment.
    for (int i = 0; i < 60; ++i) Engine::Tick(0.02f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(recorder.Count("OnAnimationStop"), 1);
    World::Reset();
}
