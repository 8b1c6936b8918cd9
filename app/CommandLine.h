// The game's command line: flags, their checks and the usage text.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct CommandLineOptions {
    bool headless = false;          // null devices, fixed frame delta, no sleeping
    std::optional<double> seconds;  // stop after this many seconds of game time
    double speed = 1.0;             // frame delta multiplier of headless runs
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> screenshot;  // PNG written from the last frame
    bool dev = false;                       // developer aids (Space grants coins)
    bool autoplay = false;                  // headless: a policy plays the game
    std::optional<std::string> report;      // autoplay: progression report folder
    bool help = false;
};

// Thrown for an unknown flag or a bad value; the text names the flag and the problem.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name. Flags take "--flag value" or "--flag=value".
CommandLineOptions ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

// Headless runs without --seconds stop after this much game time.
constexpr double kDefaultHeadlessSeconds = 10.0;
