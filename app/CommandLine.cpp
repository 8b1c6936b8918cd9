/*
 * Turns the argument list into a CommandLineOptions, throwing UsageError at the first argument it
 * cannot accept. One loop splits each argument into a flag and an optional inline value, then a
 * chain of comparisons stores the result, passing numbers, sizes and dates through the small
 * checkers at the top. Rules that tie flags to one another are checked after the loop, once the
 * whole list has been read. The usage text at the end is written by hand and has to follow the
 * parser.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "Framework/Localization/SystemLanguage.h"
#include "game/util/TimeUtils.h"

namespace {

// The parse must consume the whole text: "1.5x" stops at the x and is refused, as is an empty
// text. from_chars also accepts "inf" and "nan", which is why the result is tested for being
// finite.
double ParsePositive(const std::string& flag, const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0) {
        throw UsageError(flag + " needs a positive number, got \"" + text + "\"");
    }
    return value;
}

// from_chars takes no minus sign for an unsigned type, so "-1" is refused rather than wrapped to a
// huge number, and a value past 64 bits comes back as an error code.
std::uint64_t ParseUnsigned(const std::string& flag, const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw UsageError(flag + " needs a whole number from 0 to 18446744073709551615, got \"" +
                         text + "\"");
    }
    return value;
}

// The frame delta is a float of 1/60 s times the speed: far below this range it rounds to nothing
// and game time stops; far above it one frame owes the fixed step millions of times (or forever,
// once it overflows), and above about 150 two frames outlast the boot's 5 s limit per manager.
constexpr double kMinSpeed = 0.01;
// At this speed a frame lasts 100/60 = 1.67 s, which RunHeadless plays as 5 ticks of a third of a
// second.
constexpr double kMaxSpeed = 100.0;

double ParseSpeed(const std::string& flag, const std::string& text) {
    const double value = ParsePositive(flag, text);
    // Both ends are allowed. The message spells the limits out, so it has to change along with the
    // constants.
    if (value < kMinSpeed || value > kMaxSpeed) {
        throw UsageError(flag + " needs a number from 0.01 to 100, got \"" + text + "\"");
    }
    return value;
}

// "WxH" with each side from 200 to 4096 pixels.
void ParseSize(const std::string& flag, const std::string& text, int& width, int& height) {
    // Splits at the first x: "450x800" gives "450" and "800". In "450x800x2" the second part is
    // "800x2", which fails because the number ends before the text does.
    const auto x = text.find('x');
    auto side = [&](std::string_view part, int& out) {
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        return ec == std::errc() && end == part.data() + part.size() && out >= 200 && out <= 4096;
    };
    const std::string_view all(text);
    // The test for a missing x comes first, since npos + 1 wraps to 0 and the height would then be
    // read from the whole text. Width may already be stored when height fails, but the throw
    // discards the options.
    if (x == std::string::npos || !side(all.substr(0, x), width) ||
        !side(all.substr(x + 1), height)) {
        throw UsageError(flag + " needs WIDTHxHEIGHT in pixels, each from 200 to 4096, got \"" +
                         text + "\"");
    }
}

constexpr int kFirstStartYear = 2000;
constexpr int kLastStartYear = 2200;

// Only whether the parse throws matters; the date itself is dropped. Exceptions other than
// invalid_argument pass through to the caller, so the year range is checked before this is called.
bool IsDateText(const std::string& text) {
    try {
        TimeUtils::GetDateTime(text);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

}  // namespace

CommandLineOptions ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Cuts at the first equals sign, so "--data-dir=a=b" yields the value "a=b". The value is
        // copied out before flag is shortened, as both come from the same string. Arguments
        // without the two dashes are left whole.
        if (const auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        // Taking the next argument moves i past it, so the loop does not read it as a flag; call
        // this once per flag. The next argument is taken whatever it looks like: "--seed --dev"
        // hands "--dev" to ParseUnsigned, which refuses it.
        const auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw UsageError(flag + " needs a value");
            return args[++i];
        };
        // Tests whether an inline value is present, not what it holds, so "--dev=" is refused just
        // like "--dev=1".
        const auto noValue = [&] {
            if (inlineValue) throw UsageError(flag + " takes no value");
        };
        if (flag == "--headless") {
            noValue();
            o.headless = true;
        } else if (flag == "--dev") {
            noValue();
            o.dev = true;
        } else if (flag == "--tutorial") {
            noValue();
            o.tutorial = true;
        } else if (flag == "--autoplay") {
            noValue();
            o.autoplay = true;
        } else if (flag == "--report") {
            o.report = value();
            // An empty value can still get here, from "--report=" or from a quoted empty argument.
            if (o.report->empty()) throw UsageError("--report needs a folder");
        } else if (flag == "--help" || flag == "-h") {
            noValue();
            o.help = true;
        } else if (flag == "--seconds") {
            o.seconds = ParsePositive(flag, value());
        } else if (flag == "--summary-every") {
            o.summaryEvery = ParsePositive(flag, value());
        } else if (flag == "--speed") {
            o.speed = ParseSpeed(flag, value());
        } else if (flag == "--seed") {
            // The option is optional, so a seed of 0 stays distinct from no seed at all.
            o.seed = ParseUnsigned(flag, value());
        } else if (flag == "--data-dir") {
            o.dataDir = value();
            if (o.dataDir->empty()) throw UsageError("--data-dir needs a folder");
        } else if (flag == "--start-date") {
            o.startDate = value();
            const std::string& date = *o.startDate;
            // The year first: dates past 2262 overflow the clock's nanosecond ticks, even while
            // being parsed. This range keeps every date the game computes from the start (an
            // install date, hours later) exact.
            const bool yearDigits =
                date.size() >= 4 && std::all_of(date.begin(), date.begin() + 4,
                                                [](unsigned char c) { return std::isdigit(c); });
            // Guards the stoi: four digits always convert and cannot overflow an int. "2300-01-01
            // 00:00:00" is turned away here with the message about years, before the full parse.
            if (yearDigits) {
                const int year = std::stoi(date.substr(0, 4));
                if (year < kFirstStartYear || year > kLastStartYear) {
                    throw UsageError("--start-date must lie in the years " +
                                     std::to_string(kFirstStartYear) + " to " +
                                     std::to_string(kLastStartYear) + ", got \"" + date + "\"");
                }
            }
            // The order matters: a text without a leading four-digit year skips the parse, so
            // IsDateText sees only years already found to be in range.
            if (!yearDigits || !IsDateText(date)) {
                throw UsageError("--start-date needs a date yyyy-MM-dd HH:mm:ss, got \"" + date +
                                 "\"");
            }
        } else if (flag == "--screenshot") {
            o.screenshot = value();
            if (o.screenshot->empty()) throw UsageError("--screenshot needs a file name");
        } else if (flag == "--size") {
            ParseSize(flag, value(), o.width, o.height);
        } else if (flag == "--lang") {
            const std::string code = value();
            if (!Kestrel::LanguageFromCode(code)) {
                std::string codes;
                // The list comes from the language table, so this message follows the table when a
                // language is added.
                for (const std::string& c : Kestrel::LanguageCodes())
                    codes += (codes.empty() ? "" : ", ") + c;
                throw UsageError("--lang: unknown language \"" + code + "\"; the languages are " +
                                 codes);
            }
            o.lang = code;
        } else if (flag == "--input") {
            o.inputFile = value();
            if (o.inputFile->empty()) throw UsageError("--input needs a file name");
        } else if (flag == "--record") {
            o.recordFile = value();
            if (o.recordFile->empty()) throw UsageError("--record needs a file name");
        } else if (flag == "--gallery") {
            noValue();
            o.gallery = true;
        } else {
            // Prints the argument as it was typed, including any "=value" part already cut from
            // flag. No branch has called value() here, so i still points at it.
            throw UsageError("unknown argument \"" + args[i] + "\"");
        }
    }
    // Checked after the loop so that the order of flags does not matter: "--report out --autoplay
    // --headless" is accepted. The first two rules together mean that --report needs --headless as
    // well.
    if (o.autoplay && !o.headless) throw UsageError("--autoplay needs --headless");
    if (o.report && !o.autoplay) throw UsageError("--report needs --autoplay");
    if (o.summaryEvery && !o.headless) throw UsageError("--summary-every needs --headless");
    return o;
}

// Defaults, limits and language codes are repeated here as plain text, so a change to the
// constants, the option defaults or the language table needs the same change here. The 20 under
// --speed follows from the runner's longest tick: 20/60 s is exactly 1/3 s.
std::string UsageText() {
    return "Usage: solemill [options]\n"
           "\n"
           "  --headless        run without a window: null devices, a fixed frame delta of\n"
           "                    1/60 s and no sleeping; prints a JSON summary line at the end\n"
           "  --seconds N       stop after N seconds of game time (headless default: 10)\n"
           "  --speed X         multiply the headless frame delta by X (0.01 to 100); past 20\n"
           "                    a frame is played as equal ticks of at most 1/3 s\n"
           "  --summary-every N (headless) also print the summary line every N game seconds\n"
           "  --data-dir DIR    keep the save in DIR (default $XDG_DATA_HOME/solemill)\n"
           "  --seed N          seed every random source, so a headless run repeats exactly\n"
           "  --screenshot F    write the last frame to the PNG file F\n"
           "  --size WxH        window (and headless screen) size in pixels (default 450x800)\n"
           "  --lang CODE       play in that language: en de es fr it ja ko pt ru zh zh-HK\n"
           "                    (default: from LC_ALL, LC_MESSAGES or LANG)\n"
           "  --input FILE      play the timed actions of FILE (taps, holds, drags, keys)\n"
           "  --record FILE     write the window's input to FILE in the --input format\n"
           "  --gallery         open the widget gallery over the game\n"
           "  --dev             developer aids (Space grants coins, P opens the plantation\n"
           "                    panel, simulated ads)\n"
           "  --tutorial        play the introduction tutorial once the world is shown\n"
           "  --start-date D    start the clock at D (\"yyyy-MM-dd HH:mm:ss\", local time, years\n"
           "                    2000 to 2200); it then moves with game time, so dates repeat\n"
           "                    with the run\n"
           "  --autoplay        (headless) a policy plays: claims, unlocks, buys levels\n"
           "  --report DIR      (autoplay) write minutes.csv, events.csv and chart.png to DIR\n"
           "  --help            show this text\n";
}
