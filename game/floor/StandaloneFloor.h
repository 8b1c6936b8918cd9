// The world-2 floor run on its own, without the boot road, the HUD or the saves: the static data
// file, both world models over a given world-2 record, the S2 scene and its BaseWorld bound to
// the model. For tests and the floor benchmark.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

class BaseWorld;
class WorldInfo2;
class WorldModel;

class StandaloneFloor {
public:
    // Headless frames of this many game seconds.
    static constexpr float kFrame = 1.0f / 60.0f;

    // `record` is a WorldInfo2 as saved (JSON), merged over the defaults. Throws
    // std::runtime_error naming the file when the static data file cannot be read, and what the
    // scene loader or the world binding throws.
    explicit StandaloneFloor(const nlohmann::json& record);
    // Reads the record from a JSON file; errors name the file.
    static nlohmann::json ReadRecord(const std::string& path);
    ~StandaloneFloor();
    StandaloneFloor(const StandaloneFloor&) = delete;
    StandaloneFloor& operator=(const StandaloneFloor&) = delete;

    // Rubber handed to the sole machines through their belt hand-over before each frame, beside
    // what the plantation, truck and belt bring.
    enum class RubberFeed {
        Off,
        // Every sole machine that can take a rubber gets one: the belt's rubbers go round.
        EveryFreeMachine,
        // Only while the belt carries none, so the belt still hands over what the truck brings
        // and the machines never wait long for the plantation.
        WhenBeltEmpty,
    };

    // Runs frames of kFrame until `seconds` more of game time have passed.
    void Run(double seconds);
    // One frame.
    void Step();
    void SetRubberFeed(RubberFeed feed) { feed_ = feed; }

    BaseWorld& world();
    WorldModel& model();
    // The live record the model changes in place (what the next autosave would store).
    WorldInfo2& record() { return *info_; }
    // Rubbers handed to the sole machines so far.
    long rubbersFed() const { return fed_; }

private:
    void FeedRubber();
    std::shared_ptr<WorldInfo2> info_;
    RubberFeed feed_ = RubberFeed::Off;
    long fed_ = 0;
};
