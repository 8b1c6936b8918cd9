// Runs the built game and tools from end-to-end tests: a shell command with its standard output
// captured, and the game's headless summary (its last output line) read as JSON.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct CommandOutcome {
    int status = -1;  // the exit status, or -1 when the command did not exit normally
    std::string out;
};

// Standard error is dropped, or kept in `out` after standard output's lines with `keepStderr`.
inline CommandOutcome RunCommand(const std::string& command, bool keepStderr = false) {
    CommandOutcome run;
    FILE* pipe = popen((command + (keepStderr ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// The last line of `out` parsed as JSON: the summary a headless run ends with.
inline nlohmann::json LastJsonLine(const std::string& out) {
    const auto end = out.find_last_not_of('\n');
    const auto start = out.rfind('\n', end);
    return nlohmann::json::parse(out.substr(start == std::string::npos ? 0 : start + 1));
}

// The names of the panels a summary lists as open, in their order.
inline std::vector<std::string> OpenPanels(const nlohmann::json& summary) {
    std::vector<std::string> names;
    for (const auto& panel : summary["ui"]["panels"]) names.push_back(panel["name"]);
    return names;
}
