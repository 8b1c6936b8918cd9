/*
 * Sends each line to two independent outputs: an spdlog stderr logger and an optional capture
 * function. The switches and the logger are function-local statics, built on first use, so logging
 * also works during static initialization.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>

namespace engine {
namespace {

std::function<void(bool, const std::string&)>& Capture() {
    static std::function<void(bool, const std::string&)> sink;
    return sink;
}

std::atomic<bool>& DebugOn() {
    static std::atomic<bool> on{false};
    return on;
}

std::atomic<bool>& StderrOn() {
    static std::atomic<bool> on{true};
    return on;
}

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = std::make_shared<spdlog::logger>(
            "solemill", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        l->set_pattern("[%H:%M:%S.%e] [%l] %v");
        return l;
    }();
    return *logger;
}

}  // namespace

void Log::Info(std::string_view message) {
    // The message is passed as an argument, not as the format, so braces in it are printed as they
    // are.
    if (StderrOn()) Logger().info("{}", message);
    if (Capture()) Capture()(false, std::string(message));
}

void Log::Error(std::string_view message) {
    if (StderrOn()) Logger().error("{}", message);
    if (Capture()) Capture()(true, std::string(message));
}

void Log::Debug(std::string_view message) {
    // Checked before both outputs, because the logger's level alone would not hold lines back from
    // the capture.
    if (!DebugOn()) return;
    if (StderrOn()) Logger().debug("{}", message);
    if (Capture()) Capture()(false, std::string(message));
}

void Log::SetDebug(bool on) {
    DebugOn() = on;
    // The logger filters by its own level, info by default, so it must change along with the flag
    // or debug lines would never reach stderr.
    Logger().set_level(on ? spdlog::level::debug : spdlog::level::info);
}

void Log::SetStderr(bool on) {
    StderrOn() = on;
}

void Log::SetCapture(std::function<void(bool, const std::string&)> sink) {
    Capture() = std::move(sink);
}

}  // namespace engine
