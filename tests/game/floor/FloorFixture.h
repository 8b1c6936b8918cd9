// The world-2 floor run on its own from a committed fixture record, with the log's error lines
// collected.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/floor/StandaloneFloor.h"
#include "game/util/RandomUtils.h"

namespace floor_test {

inline std::string Fixture(const std::string& name) {
    return std::string(SOLEMILL_SOURCE_DIR) + "/tests/fixtures/saves/" + name;
}

class FloorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RandomUtils::Seed(7);
        engine::Log::SetCapture([this](bool error, const std::string& line) {
            if (error) errors.push_back(line);
        });
    }
    void TearDown() override {
        floor.reset();
        engine::Log::SetCapture({});
    }
    // A first-run record: the new game's defaults.
    StandaloneFloor& StartFresh() {
        floor = std::make_unique<StandaloneFloor>(nlohmann::json::object());
        return *floor;
    }
    StandaloneFloor& Start(const std::string& fixture) {
        floor.reset();  // one floor at a time: the old one's teardown clears the scene
        floor = std::make_unique<StandaloneFloor>(StandaloneFloor::ReadRecord(Fixture(fixture)));
        return *floor;
    }
    std::unique_ptr<StandaloneFloor> floor;
    std::vector<std::string> errors;
};

}  // namespace floor_test
