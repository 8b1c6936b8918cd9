/*
 * Writes each event to a file as one line of JSON. Both Event overloads go through Append, which
 * stamps the time, opens the file for appending, writes and closes it again, so no handle is kept
 * between events.
 */
#include "Framework/Analytics/JsonLinesAnalytics.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

void JsonLinesAnalytics::Event(const std::string& s1) {
    Append(s1, nullptr);
}

void JsonLinesAnalytics::Event(const std::string& s1, const std::string& s2) {
    Append(s1, &s2);
}

void JsonLinesAnalytics::Append(const std::string& name, const std::string* value) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    nlohmann::ordered_json line{{"time", stamp}, {"event", name}};
    // Null means no value was given; an empty string is still written as "value":"".
    if (value) line["value"] = *value;
    std::ofstream out(file_, std::ios::app);
    // With the default error handler, dump would throw on text that is not valid UTF-8; replace
    // substitutes the bad bytes.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out && !reportedFailure_) {
        // Once: a full disk would otherwise write this line for every event.
        reportedFailure_ = true;
        engine::Log::Error("Analytics: cannot append to " + file_.string() + ": " +
                           std::generic_category().message(errno));
    }
}
