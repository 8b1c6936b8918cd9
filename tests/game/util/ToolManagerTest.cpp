// Tests of the tool behaviour: distinct and weighted draws, extremes, child visibility, delayed
// actions and the list helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiCamera.h"
#include "game/economy/NumberUtils.h"
#include "game/util/ToolManager.h"

namespace {

// Checks a component that joins static helpers for draws, lists, distances and child objects with
// a single instance that runs delayed actions. The draws use the shared random source, which
// several tests seed or reseed to know what comes next. Tests that read log lines install a
// capture and remove it before their local variables go away. The scene tests share a fixture with
// one parent and four children and step the engine by hand, since delays and destruction take
// effect only as frames pass. The mapping to UI space is checked apart from it, with its own
// cameras and screen size.
TEST(ToolManagerDraws, DistinctValuesFromARange) {
    RandomUtils::Seed(21);
    for (int i = 0; i < 50; ++i) {
        auto drawn = ToolManager::getRandoms(3, 0, 3);
        std::sort(drawn.begin(), drawn.end());
        // Three distinct values from a range of three must be the whole range, so the sorted
        // result is known for any seed. The upper bound 3 is excluded.
        ASSERT_EQ(drawn, (std::vector<int>{0, 1, 2}));
    }
    // Asking for nothing from an empty range is valid and not an error.
    EXPECT_TRUE(ToolManager::getRandoms(0, 0, 0).empty());
}

TEST(ToolManagerDraws, TooFewPossibleValuesIsRefused) {
    std::vector<std::string> errors;
    engine::Log::SetCapture([&](bool error, const std::string& line) {
        if (error) errors.push_back(line);
    });
    try {
        ToolManager::getRandoms(4, 0, 3);
        FAIL() << "four distinct values were asked of three";
    } catch (const std::invalid_argument& error) {
        const std::string text = error.what();
        // Only this part of the message is searched for, so text around it may change, but the
        // counts and the range must stay.
        EXPECT_NE(text.find("asked for 4 distinct values from [0, 3), which holds 3"),
                  std::string::npos)
            << text;
    }
    // A reversed range holds no values, so even one is too many to ask for.
    EXPECT_THROW(ToolManager::getRandoms(1, 5, 2), std::invalid_argument);
    try {
        // Only the weights 5 and 7 can be drawn. A zero weight does not count as a candidate,
        // which leaves two for the three asked.
        ToolManager::getRandoms(3, std::vector<int>{5, 0, 7, 0});
        FAIL() << "three indexes were asked of two positive weights";
    } catch (const std::invalid_argument& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("asked for 3 distinct indexes from 4 weights, of which 2 are positive"),
                  std::string::npos)
            << text;
    }
    // The capture writes into the local vector, so it has to be removed before the test returns.
    engine::Log::SetCapture({});
    // One error line is expected from each of the three refused calls above.
    EXPECT_EQ(errors, (std::vector<std::string>(3, "参数不对！")));
}

TEST(ToolManagerDraws, WeightedIndexMapsDrawsToRuns) {
    // The weights add up to 10: draws 1 to 5 belong to index 1 and draws 6 to 10 to index 3.
    // Indexes 0 and 2 own no draw at all.
    const std::vector<int> weights = {0, 5, 0, 5};
    std::string lastLine;
    engine::Log::SetCapture([&](bool, const std::string& line) { lastLine = line; });
    // The draw's line is a debug line: nothing while debug lines are off.
    ToolManager::GetIndexByWeight(weights);
    ToolManager::GetIndexByProbability({0.5f, 0.5f});
    EXPECT_EQ(lastLine, "");
    engine::Log::SetDebug(true);
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        RandomUtils::Seed(seed);
        // Takes the number that the weighted pick is about to use, then reseeds so that the pick
        // draws it again. This holds only while the pick makes the same Range(1, 11) call first; a
        // draw of 6 must give index 3 and the line "6--3".
        const int draw = RandomUtils::Range(1, 11);
        RandomUtils::Seed(seed);
        const int expected = draw <= 5 ? 1 : 3;
        ASSERT_EQ(ToolManager::GetIndexByWeight(weights), expected) << "draw " << draw;
        ASSERT_EQ(lastLine, std::to_string(draw) + "--" + std::to_string(expected));
    }
    // The debug switch outlasts the test, so it is turned off again for the tests that follow.
    engine::Log::SetDebug(false);
    engine::Log::SetCapture({});
    // Without a positive weight there is nothing to choose, and the answer is -1 instead of an
    // exception.
    EXPECT_EQ(ToolManager::GetIndexByWeight({0, 0}), -1);
    EXPECT_EQ(ToolManager::GetIndexByWeight({}), -1);
}

TEST(ToolManagerDraws, WeightedDistinctIndexesNeverRepeat) {
    RandomUtils::Seed(8);
    const std::vector<int> weights = {50, 1, 30, 0, 19};
    for (int i = 0; i < 100; ++i) {
        const auto drawn = ToolManager::getRandoms(3, weights);
        ASSERT_EQ(drawn.size(), 3u);
        ASSERT_NE(drawn[0], drawn[1]);
        ASSERT_NE(drawn[0], drawn[2]);
        ASSERT_NE(drawn[1], drawn[2]);
        // Index 3 has weight 0, so it must not be used even to fill up the three places.
        ASSERT_EQ(std::count(drawn.begin(), drawn.end(), 3), 0);
    }
}

TEST(ToolManagerDraws, Probabilities) {
    RandomUtils::Seed(9);
    for (int i = 0; i < 200; ++i) {
        // The chance is a percentage: 0 and below never succeeds, 100 and above always does.
        ASSERT_FALSE(ToolManager::Probability(0));
        ASSERT_FALSE(ToolManager::Probability(-20));
        ASSERT_TRUE(ToolManager::Probability(100));
        ASSERT_TRUE(ToolManager::Probability(250));
        // These chances are fractions that add up to 1, so some index is hit on each draw.
        const int index = ToolManager::GetIndexByProbability({0.25f, 0.75f});
        ASSERT_TRUE(index == 0 || index == 1);
    }
    int misses = 0;
    for (int i = 0; i < 200; ++i) misses += ToolManager::GetIndexByProbability({0.1f}) == -1;
    // A sum below 1 leaves room for no hit at all. With 0.1 about 180 of 200 draws miss, so 150 is
    // a wide margin.
    EXPECT_GT(misses, 150);
    const std::vector<std::string> items = {"a", "b"};
    const std::string& picked = ToolManager::Random(items);
    EXPECT_TRUE(picked == "a" || picked == "b");
}

TEST(ToolManagerExtremes, TieBreaks) {
    // The result is an index, and -1 means that no element stands out: the list is empty, has one
    // element or holds equal values only. In a partial tie the first of the largest wins, so {3,
    // 5, 5} gives 1.
    EXPECT_EQ(ToolManager::GetMaxValue(std::vector<int>{4, 4, 4}), -1);
    EXPECT_EQ(ToolManager::GetMaxValue(std::vector<int>{3, 5, 5}), 1);
    EXPECT_EQ(ToolManager::GetMaxValue(std::vector<int>{7}), -1);
    EXPECT_EQ(ToolManager::GetMaxValue(std::vector<int>{}), -1);
    EXPECT_EQ(ToolManager::GetMaxValue(std::vector<float>{1.5f, 0.5f, 1.5f}), 0);
    // The second number is 1 followed by 30 zeros, far beyond 64 bits, so the comparison must work
    // on the big type itself.
    EXPECT_EQ(ToolManager::GetMaxValue(
                  std::vector<BigInteger>{BigInteger(1), BigInteger("1" + std::string(30, '0'))}),
              1);
    EXPECT_EQ(ToolManager::GetMinValueIndex(std::vector<int>{5, 3, 3}), 1);
    EXPECT_EQ(ToolManager::GetMinValueIndex(std::vector<float>{2, 2}), -1);
    // This one returns the value and not the index, so a single element is a valid answer and an
    // empty list has to throw.
    EXPECT_EQ(ToolManager::GetMinValue(std::vector<int>{7}), 7);
    EXPECT_FLOAT_EQ(ToolManager::GetMinValue(std::vector<float>{3, -1.5f, 2}), -1.5f);
    EXPECT_THROW(ToolManager::GetMinValue(std::vector<int>{}), std::invalid_argument);
}

TEST(ToolManagerLists, SplitAndParse) {
    EXPECT_EQ(ToolManager::GetListByStr("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    // Splitting an empty text gives one empty field, not an empty list.
    EXPECT_EQ(ToolManager::GetListByStr("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(ToolManager::GetListFloatByStr("1.5|-2| 3", '|'), (std::vector<float>{1.5f, -2, 3}));
    // Integer parsing skips empty fields, whereas float parsing below refuses them. Text that is
    // not a number is refused by both.
    EXPECT_EQ(ToolManager::GetListIntByStr("1;;2;", ';'), (std::vector<int>{1, 2}));
    EXPECT_THROW(ToolManager::GetListFloatByStr("1,,2", ','), std::invalid_argument);
    EXPECT_THROW(ToolManager::GetListIntByStr("1,x", ','), std::invalid_argument);

    std::vector<int> ints = {1};
    ToolManager::ChangeListType(ints, {std::any(2), std::any(3)});
    // New values are appended, so the 1 already in the list stays in front.
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 3}));
    // The held type must match exactly; the text "4" is not converted to a number.
    EXPECT_THROW(ToolManager::ChangeListType(ints, {std::any(std::string("4"))}),
                 std::bad_any_cast);
}

TEST(ToolManagerLists, DistancesAndMoveTimes) {
    // The limit itself counts as inside: the difference is exactly 0.5.
    EXPECT_TRUE(ToolManager::InOffsetRange(1.0f, 1.5f, 0.5f));
    EXPECT_FALSE(ToolManager::InOffsetRange(1.0f, 1.6f, 0.5f));
    // Height is ignored, which leaves the 3-4-5 triangle in x and z.
    EXPECT_FLOAT_EQ(ToolManager::DistanceXZ({0, 100, 0}, {3, -7, 4}), 5.0f);
    // The path is 5 to the first point and 6 more to the second, so 11 units at speed 2 take 5.5.
    // An empty path takes no time.
    EXPECT_FLOAT_EQ(ToolManager::GetMoveTime({0, 0, 0}, 2.0f, {{3, 0, 4}, {3, 0, 10}}), 5.5f);
    EXPECT_FLOAT_EQ(ToolManager::GetMoveTime({0, 0, 0}, 2.0f, {}), 0.0f);
    EXPECT_FLOAT_EQ(ToolManager::GetMoveTime({0, 0, 0}, {0, 6, 8}, 5.0f), 2.0f);
}

// An empty component that some children get and others do not, so that missing ones can be told
// apart.
class Marker : public engine::Component {};

// Gives each test a fresh parent whose children A to D sit at indexes 0 to 3, along with the
// instance that runs the delayed actions.
class ToolManagerScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Engine::ResetClock();
        parent = engine::SceneObject::Create("Parent");
        for (const char* name : {"A", "B", "C", "D"}) engine::SceneObject::Create(name, parent);
        // Fetched again for each test, because one of them destroys the object that hosts the
        // instance.
        tools = ToolManager::inst();
    }
    void TearDown() override {
        // The time scale is shared by the whole engine, so a test that changes it would otherwise
        // speed up the next one.
        engine::Time::SetTimeScale(1);
        engine::World::Reset();
    }
    // Reads each child's own flag in child order, so the state of the parent plays no part.
    std::vector<bool> Visible() const {
        std::vector<bool> out;
        for (const auto& child : parent->children()) out.push_back(child->activeSelf());
        return out;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& child : parent->children()) out.push_back(child->name());
        return out;
    }
    void Run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) engine::Engine::Tick(dt);
    }

    engine::SceneObject* parent = nullptr;
    ToolManager* tools = nullptr;
};

TEST_F(ToolManagerScene, ShowOnlyTheListedChildren) {
    // The flag applies to all children except the listed ones, which get the opposite: with false,
    // only index 2 is shown.
    ToolManager::SetAllChildActiveState(parent, false, {2});
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, true, false}));
    // The same rule by name. A name that no child has is ignored.
    ToolManager::SetSomeChildActiveState(parent, false, {"A", "D", "missing"});
    EXPECT_EQ(Visible(), (std::vector<bool>{true, false, false, true}));
    // Children after index 1 get the given state and those up to and including it get the
    // opposite, so C and D are shown.
    ToolManager::SetBehindChildActiveState(parent, true, 1);
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, true, true}));
    EXPECT_THROW(ToolManager::SetAllChildActiveState(nullptr, false, {}), std::invalid_argument);
}

TEST_F(ToolManagerScene, DestroyAllChildKeepsTheListed) {
    ToolManager::DestroyAllChild(parent, {0, 2});
    // Destroyed children stay attached until the frame ends, so one tick must pass before the
    // names are read.
    Run(1, 0.02f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C"}));
    // Indexes count the children present now: A is 0 and C has moved up to 1, so C goes.
    ToolManager::DestroyAllChild(parent, {0});
    Run(1, 0.02f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
}

TEST_F(ToolManagerScene, DelayedActionsFollowGameTime) {
    int fired = 0;
    tools->DoAction(1.0f, [&] { ++fired; });
    // Set after the action was scheduled, which shows that the delay follows scaled time as it
    // passes. Each 0.1 frame now counts 0.3, so three frames give 0.9 and five give 1.5.
    engine::Time::SetTimeScale(3);
    Run(3, 0.1f);  // 0.9 s of game time
    EXPECT_EQ(fired, 0);
    Run(2, 0.1f);
    EXPECT_EQ(fired, 1);
    Run(20, 0.1f);
    EXPECT_EQ(fired, 1);

    int nextFrame = 0;
    tools->DoAction([&] { ++nextFrame; });
    // Without a delay the action waits for the next frame and is not run inside the call.
    EXPECT_EQ(nextFrame, 0);
    Run(1, 0.02f);
    EXPECT_EQ(nextFrame, 1);
    tools->DoAction(0.5f, {});  // no action: nothing to call
    Run(5, 0.1f);
}

TEST_F(ToolManagerScene, OneInstanceOnAPersistentObject) {
    EXPECT_EQ(ToolManager::inst(), tools);
    EXPECT_EQ(tools->sceneObject().name(), "ToolManager");
    EXPECT_EQ(tools->sceneObject().scene(), &engine::World::Get().PersistentScene());
}

TEST_F(ToolManagerScene, DelayedActionsDieWithTheirHost) {
    int fired = 0;
    tools->DoAction(0.5f, [&] { ++fired; });
    engine::Destroy(&tools->sceneObject());
    Run(10, 0.1f);
    EXPECT_EQ(fired, 0);
}

TEST_F(ToolManagerScene, OwnedActionsSkipADeadOwner) {
    int fired = 0;
    auto* owner = parent->GetChild(3);
    // Both actions have the same delay but different owners. Only the one whose owner is destroyed
    // may be dropped, so the final count of 1 also shows that the other still ran.
    tools->DoAction(0.5f, owner, [&] { ++fired; });
    tools->DoAction(0.5f, parent, [&] { ++fired; });
    engine::Destroy(owner);
    Run(10, 0.1f);
    EXPECT_EQ(fired, 1);
}

TEST_F(ToolManagerScene, DestroyObjAfterADelay) {
    engine::Ref<engine::SceneObject> child(parent->GetChild(1));
    tools->DestroyObj(0.5f, child.get());
    // Four frames make 0.4, short of the delay, and two more carry it to 0.6.
    Run(4, 0.1f);
    EXPECT_TRUE(child);
    Run(2, 0.1f);
    EXPECT_FALSE(child);
    // An object destroyed before the delay ends is left alone.
    engine::SceneObject* other = parent->GetChild(0);
    tools->DestroyObj(0.3f, other);
    engine::Destroy(other);
    Run(5, 0.1f);
    // B went with the first delay and A was destroyed directly, which leaves the last two.
    EXPECT_EQ(Names(), (std::vector<std::string>{"C", "D"}));
}

TEST_F(ToolManagerScene, ChildComponentsInChildOrder) {
    parent->GetChild(0)->AddComponent<Marker>();
    Marker* third = parent->GetChild(2)->AddComponent<Marker>();
    std::vector<Marker*> list;
    ToolManager::AddChildrenToList(list, parent);
    ASSERT_EQ(list.size(), 4u);
    // A child without the component still takes a place, as null, so list positions match child
    // indexes.
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list[2], third);
    const auto dictionary = ToolManager::AddChildrenToDictionary<Marker>(parent);
    // The keys start at 1: the child at index 2 is found under 3, and key 0 does not exist.
    EXPECT_EQ(dictionary.at(3), third);
    EXPECT_EQ(dictionary.count(0), 0u);
    auto stack = ToolManager::AddChildrenToStack<Marker>(parent);
    EXPECT_EQ(stack.top(), nullptr);  // the last child is on top
    auto queue = ToolManager::AddChildrenToQueue<Marker>(parent);
    EXPECT_EQ(queue.front(), list[0]);
}

}  // namespace

// A world point reaches the UI through the main camera's screen point and the UI camera: the
// floor point in the middle of the picture lands in the middle of the UI, on the root's plane.
TEST(ToolManagerUiPosition, AWorldPointMapsThroughBothCamerasOrFallsBackToTheScreenPoint) {
    engine::World::Reset();
    engine::Screen::Set(450, 800);
    auto* eye = engine::SceneObject::Create("Main Camera");
    // The camera looks down at the origin, which therefore falls in the middle of the 450 by 800
    // picture, at (225, 400).
    eye->transform().SetPosition({0, 10, -10});
    eye->transform().LookAt({0, 0, 0});
    auto* camera = eye->AddComponent<engine::Camera>();
    auto* ui = engine::SceneObject::Create("UICamera")->AddComponent<engine::UiCamera>();
    auto* root = engine::SceneObject::Create("UIRoot");
    root->transform().SetPosition({0, 0, 7});

    const glm::vec3 mapped = ToolManager::GetUIPos({0, 0, 0}, camera, ui, root);
    EXPECT_NEAR(mapped.x, 225.0f, 0.01f);
    EXPECT_NEAR(mapped.y, 400.0f, 0.01f);  // UI world space counts up from the bottom
    EXPECT_FLOAT_EQ(mapped.z, 7.0f);
    // A point lower on the floor is lower on the screen, so lower in UI space.
    EXPECT_LT(ToolManager::GetUIPos({0, 0, -3}, camera, ui, root).y, mapped.y);

    // Without a UI camera the plain screen point is returned, with z = 0 instead of the root's
    // depth.
    const glm::vec3 screen = ToolManager::GetUIPos({0, 0, -3}, camera, nullptr, root);
    EXPECT_GT(screen.y, 400.0f) << "a screen point counts down from the top";
    EXPECT_FLOAT_EQ(screen.z, 0.0f);
    // Without a main camera nothing can be projected, and the result is the zero vector.
    EXPECT_EQ(ToolManager::GetUIPos({1, 2, 3}, nullptr, ui, root), glm::vec3(0.0f));
    engine::World::Reset();
}
