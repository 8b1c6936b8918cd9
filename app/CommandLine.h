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
    int width = 450;                        // window (and headless screen) size in pixels
    int height = 800;
    std::optional<std::string> startDate;   // "yyyy-MM-dd HH:mm:ss": the clock starts there
    bool dev = false;                       // developer aids (Space grants coins)
    std::optional<std::string> lang;        // a table code ("de", "zh-HK"), checked
    std::optional<std::string> inputFile;   // timed actions played through the pointer stream
    std::optional<std::string> recordFile;  // the window's input written in the same format
    bool gallery = false;                   // opens the widget gallery over the game
    bool tutorial = false;                  // play the introduction once the world is shown
    bool autoplay = false;                  // headless: a policy plays the game
    std::optional<std::string> report;      // autoplay: progression report folder
    std::optional<double> summaryEvery;     // headless: a summary line every this many game s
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
