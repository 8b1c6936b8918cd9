// Duration texts ("01:02:05") and wall-clock date texts ("2024-03-05 14:07:09").
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "game/util/NumberCulture.h"

class TimeUtils {
public:
    // A wall-clock time of the device's zone, without the zone attached (what the texts hold).
    using DateTime = std::chrono::local_time<std::chrono::system_clock::duration>;
    // 100-nanosecond ticks.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    // The culture of every date and duration text: always en-US.
    static const NumberCulture& cultureInfo();

    // "dd:hh:mm:ss" without the leading parts that are zero: 20 -> "00:20", 3725 -> "01:02:05",
    // 90061 -> "01:01:01:01". Seconds are rounded to whole ones before the split, so 59.6 reads
    // "01:00"; negative durations read as 0. With `remainMS` the seconds are written with the
    // pattern "00:00" (four digits with a colon) instead.
    static std::string GetTimeStrExact(double seconds, bool remainMS);

    // The current local time, read from the installed clock (the system clock by default).
    static DateTime Now();
    // Replaces the clock Now reads, so a run can start at a fixed date; an empty function puts
    // the system clock back.
    static void SetClock(std::function<DateTime()> clock);
    // A clock that starts at `start` and moves with `elapsedSeconds` (game time, say), so a run
    // on it repeats exactly.
    static std::function<DateTime()> ClockFrom(DateTime start,
                                               std::function<double()> elapsedSeconds);
    // "yyyy-MM-dd HH:mm:ss" of the current local time.
    static std::string GetDateTimeStr();
    static std::string GetDateTimeStr(DateTime t);
    // Reads a "yyyy-MM-dd HH:mm:ss" text back; throws std::invalid_argument naming the text when
    // it is not one or names no real date.
    static DateTime GetDateTime(const std::string& text);
    // |t1 - t2|.
    static Ticks GetTimeSub(DateTime t1, DateTime t2);
};
