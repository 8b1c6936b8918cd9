// Haptics reach the engine's current device: the test component pulses once per frame in which
// the primary pointer is released, and never for a second finger.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/haptics/HapticDevice.h"
#include "engine/input/Pointer.h"
#include "game/services/VibationUtils.h"
#include "game/services/VibrationTest.h"

namespace {

// Keeps each pulse in call order as a (strength, milliseconds) pair, so tests can check the count
// and the exact values. Pulse returns true, as a device that played the pulse would.
struct RecordingHaptics : engine::HapticDevice {
    std::vector<std::pair<float, int>> pulses;
    const char* Name() const override { return "recording"; }
    bool Pulse(float strength, int milliseconds) override {
        pulses.emplace_back(strength, milliseconds);
        return true;
    }
};

class VibrationTestTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Pointer::Reset();
        VibationUtils::Reset();
        // The device is a fixture member passed by pointer, so TearDown has to clear it before the
        // fixture is destroyed.
        engine::HapticDevice::SetCurrent(&device);
        engine::SceneObject::Create("haptics")->AddComponent<VibrationTest>();
        // This frame carries no input, so the component is already running when a test feeds its
        // first event.
        Frame();
    }
    void TearDown() override {
        engine::HapticDevice::SetCurrent(nullptr);
        engine::Pointer::Reset();
        engine::World::Reset();
    }
    // Position is fixed because the tests vary only id and phase. The last field is false for id 0
    // and true for any other id, so the two tests below cover both values.
    static void Feed(std::int64_t id, engine::PointerPhase phase) {
        engine::Pointer::Feed({id, phase, {100.0f, 100.0f}, id != 0});
    }
    static void Frame() { engine::Engine::Tick(0.02f); }
    RecordingHaptics device;
};

}  // namespace

TEST_F(VibrationTestTest, EachReleaseOfThePrimaryPointerPulsesOnceLightly) {
    Feed(0, engine::PointerPhase::Down);
    Frame();
    EXPECT_TRUE(device.pulses.empty()) << "a press alone does not pulse";
    Feed(0, engine::PointerPhase::Up);
    Frame();
    ASSERT_EQ(device.pulses.size(), 1u);
    EXPECT_FLOAT_EQ(device.pulses[0].first, 0.35f);
    EXPECT_EQ(device.pulses[0].second, 20);
    Frame();
    EXPECT_EQ(device.pulses.size(), 1u) << "one pulse per release, not per frame";
    EXPECT_EQ(VibationUtils::requested(), 1);
}

TEST_F(VibrationTestTest, ASecondFingerDoesNotPulseButTheFirstOneDoes) {
    // Both fingers go down before the same frame, so feeding order alone makes finger 1 the
    // primary one.
    Feed(1, engine::PointerPhase::Down);
    Feed(2, engine::PointerPhase::Down);
    Frame();
    Feed(2, engine::PointerPhase::Up);
    Frame();
    EXPECT_TRUE(device.pulses.empty());
    Feed(1, engine::PointerPhase::Up);
    Frame();
    EXPECT_EQ(device.pulses.size(), 1u);
}

TEST(VibationUtilsTest, HeavyIsStrongerAndLongerThanLightAndCountsWithoutADevice) {
    VibationUtils::Reset();
    VibationUtils::VibrateLight();
    VibationUtils::VibrateHeavy();  // the null device plays nothing; the ask is still counted
    EXPECT_EQ(VibationUtils::requested(), 2);
    RecordingHaptics device;
    engine::HapticDevice::SetCurrent(&device);
    VibationUtils::VibrateLight();
    VibationUtils::VibrateHeavy();
    // Cleared before the ASSERT, which returns on failure and would leave the engine pointing at a
    // destroyed local.
    engine::HapticDevice::SetCurrent(nullptr);
    ASSERT_EQ(device.pulses.size(), 2u);
    EXPECT_LT(device.pulses[0].first, device.pulses[1].first);
    EXPECT_LT(device.pulses[0].second, device.pulses[1].second);
}
