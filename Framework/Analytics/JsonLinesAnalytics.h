// An analytics back end that appends every event as one JSON line to a file, for designers to
// read: {"time":"2026-12-24T03:15:51Z","event":"Level","value":"3"} ("value" only when given).
#pragma once

#include <filesystem>

#include "Framework/Analytics/BaseAnalytics.h"

class JsonLinesAnalytics : public BaseAnalytics {
public:
    // The file's name in the persistent-data folder.
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit JsonLinesAnalytics(std::filesystem::path file);

    void Event(const std::string& s1) override;
    void Event(const std::string& s1, const std::string& s2) override;

    const std::filesystem::path& file() const { return file_; }

private:
    void Append(const std::string& name, const std::string* value);

    std::filesystem::path file_;
    bool reportedFailure_ = false;
};
