// Duration and date texts.
#include "game/util/TimeUtils.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "game/util/NumberFormat.h"

namespace {

// Turns durations and local times into text and reads date texts back. Now asks the clock stored
// by SetClock and falls back to the system clock, so a clock made by ClockFrom drives the
// current-date text as well. GetDateTimeStr and GetDateTime use the same layout and apply no zone
// conversion, so a text that is read and written again keeps its value to the second.
std::string TwoDigits(long long value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return buffer;
}

}  // namespace

const NumberCulture& TimeUtils::cultureInfo() {
    static const NumberCulture culture = NumberCulture::EnUS();
    return culture;
}

std::string TimeUtils::GetTimeStrExact(double seconds, bool remainMS) {
    // Written as a negated comparison so that NaN also becomes 0.
    if (!(seconds > 0)) seconds = 0;
    // Without the rounding a remaining 59.6 s would read "00:60".
    if (!remainMS) seconds = std::round(seconds);
    // Each step takes out the largest unit left and passes on the rest: 93784 gives 1 day, then 2
    // hours from 7384, 3 minutes from 184 and 4 seconds, hence "01:02:03:04".
    const auto days = static_cast<long long>(seconds / 86400);
    seconds -= static_cast<double>(days) * 86400;
    const auto hours = static_cast<long long>(seconds / 3600);
    seconds -= static_cast<double>(hours) * 3600;
    const auto minutes = static_cast<long long>(seconds / 60);
    seconds -= static_cast<double>(minutes) * 60;

    std::string text;
    if (days > 0) text += TwoDigits(days) + ":";
    // Once days are written the hours must follow even when zero, or the fields would shift: 86405
    // reads "01:00:00:05".
    if (days > 0 || hours > 0) text += TwoDigits(hours) + ":";
    text += TwoDigits(minutes) + ":";
    text += NumberFormat::Format(seconds, remainMS ? "00:00" : "00", cultureInfo());
    return text;
}

namespace {
std::function<TimeUtils::DateTime()>& InstalledClock() {
    static std::function<TimeUtils::DateTime()> clock;
    return clock;
}

TimeUtils::DateTime SystemNow() {
    const auto now = std::chrono::system_clock::now();
    // The whole seconds serve only to look up the zone offset; the result keeps the finer part of
    // now.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the local offset in seconds east of UTC. Adding it makes the value read as
    // wall-clock time: 12:00 UTC with an offset of 7200 becomes 14:00.
    return TimeUtils::DateTime{now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff)};
}
}  // namespace

TimeUtils::DateTime TimeUtils::Now() {
    const auto& clock = InstalledClock();
    return clock ? clock() : SystemNow();
}

void TimeUtils::SetClock(std::function<DateTime()> clock) {
    InstalledClock() = std::move(clock);
}

std::function<TimeUtils::DateTime()> TimeUtils::ClockFrom(DateTime start,
                                                          std::function<double()> elapsedSeconds) {
    // The closure owns elapsedSeconds and calls it at each reading, so anything that function
    // refers to must outlive the installed clock.
    return [start, elapsed = std::move(elapsedSeconds)] {
        const std::chrono::duration<double> seconds(elapsed());
        return start + std::chrono::duration_cast<DateTime::duration>(seconds);
    };
}

std::string TimeUtils::GetDateTimeStr() {
    return GetDateTimeStr(Now());
}

std::string TimeUtils::GetDateTimeStr(DateTime t) {
    using namespace std::chrono;
    // floor rounds toward the past, unlike a cast, so times before 1970 still get the right day
    // and a time of day that isn't negative.
    const auto day = floor<days>(t);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(t - day)};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02lld:%02lld:%02lld",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long long>(time.hours().count()),
                  static_cast<long long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()));
    return buffer;
}

TimeUtils::DateTime TimeUtils::GetDateTime(const std::string& text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, consumed = 0;
    // Both length checks are needed: "2024-3-5 14:07:09xx" has 19 characters and six numbers, but
    // the scan stops after 17. %n is not counted among the six results.
    const bool shaped = text.size() == 19 &&
                        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi,
                                    &s, &consumed) == 6 &&
                        consumed == 19;
    // Building an impossible date does not throw; date.ok() below turns down such cases as
    // 2023-02-29.
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(d)}};
    if (!shaped || !date.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) {
        throw std::invalid_argument("\"" + text + "\" is not a date of the form " +
                                    "yyyy-MM-dd HH:mm:ss");
    }
    return DateTime{local_days{date}.time_since_epoch() + hours{h} + minutes{mi} + seconds{s}};
}

// Negating a negative difference makes the argument order irrelevant: 14:00:00 and 14:00:30 give
// 300,000,000 ticks either way.
TimeUtils::Ticks TimeUtils::GetTimeSub(DateTime t1, DateTime t2) {
    const auto difference = std::chrono::duration_cast<Ticks>(t1 - t2);
    return difference < Ticks::zero() ? -difference : difference;
}
