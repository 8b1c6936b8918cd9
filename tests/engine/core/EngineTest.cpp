// Tests of the frame loop's systems: adding and removing them while a phase runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace {

class EngineSystemsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override {
        for (auto id : ids) engine::Engine::RemoveSystem(id);
        engine::World::Reset();
    }
    engine::Engine::SystemId Add(std::function<void()> run) {
        ids.push_back(engine::Engine::AddSystem(engine::FramePhase::EndOfFrame, std::move(run)));
        return ids.back();
    }
    std::vector<engine::Engine::SystemId> ids;
    std::vector<std::string> calls;
};

TEST_F(EngineSystemsTest, ASystemMayRemoveItselfOrOthersWhileItsPhaseRuns) {
    engine::Engine::SystemId first = 0, self = 0, last = 0;
    first = Add([this] { calls.push_back("first"); });
    self = Add([this, &first, &self, &last, name = std::string("remover")] {
        engine::Engine::RemoveSystem(first);
        engine::Engine::RemoveSystem(self);
        engine::Engine::RemoveSystem(last);
        calls.push_back(name);  // reads its own capture after its removal
    });
    Add([this] { calls.push_back("after"); });
    last = Add([this] { calls.push_back("last"); });
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "remover", "after"}))
        << "the system behind the removed ones still runs; a removed later one does not";
    calls.clear();
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
}

TEST_F(EngineSystemsTest, ASystemMayAddSystemsWhileItsPhaseRuns) {
    bool addedOnce = false;
    // Small enough a capture to be stored inside the std::function itself.
    Add([this, &addedOnce] {
        if (!addedOnce) {
            addedOnce = true;
            for (int i = 0; i < 32; ++i) Add([this] { calls.push_back("added"); });
        }
        calls.push_back("adder");  // reads its own capture after the list has grown
    });
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"})) << "added systems start next frame";
    calls.clear();
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(calls.size(), 33u);
}

}  // namespace
