#include "app/GameRunner.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "app/StallWatch.h"
#include "engine/audio/SdlMixerAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/haptics/SdlHapticDevice.h"
#include "engine/input/Keyboard.h"
#include "engine/io/AsyncFileRead.h"
#include "engine/io/DataDirLock.h"
#include "engine/io/Paths.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/PngFile.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlWindow.h"
#include "engine/ui/InputRecorder.h"
#include "engine/ui/ScriptedInput.h"

namespace {

const glm::vec4 kClearColor{0.55f, 0.72f, 0.86f, 1.0f};
constexpr float kFrameDelta = 1.0f / 60.0f;
// The floor keeps every good with frames up to a third of a second; in a longer one a good can
// pass its trigger within one step. A longer headless frame is played as equal ticks of at most
// this.
constexpr double kLongestTick = 1.0 / 3.0;

// The signal that asked the run to stop (SIGINT, SIGTERM, SIGHUP or SIGQUIT), 0 while none has
// arrived.
volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void OnStopSignal(int signal) {
    g_stopSignal = signal;
}

// Lets the frame loop finish its frame and quit through the quit notice, which saves the game;
// the default action would kill the process and lose everything since the last autosave. A
// signal the parent set to be ignored (a background job, nohup) stays ignored.
void InstallStopSignals() {
    g_stopSignal = 0;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        if (std::signal(signal, OnStopSignal) == SIG_IGN) std::signal(signal, SIG_IGN);
    }
}

// 0 after a normal end, 1 after a fatal error, 128 + the signal number after a stop signal.
int ExitCode() {
    if (engine::Application::failure()) return 1;
    if (g_stopSignal != 0) return 128 + g_stopSignal;
    return 0;
}

bool ReachedSeconds(const std::optional<double>& seconds) {
    // A hair of tolerance: 600 frames of 1/60 s add up to a little under 10.0 in floats.
    return seconds && engine::Time::time() >= *seconds - 1e-4;
}

bool RunOver() {
    return g_stopSignal != 0 || engine::Application::failure() ||
           engine::Application::quitRequested();
}

// A screenshot that was asked for and not written fails the run, naming the file.
void WriteScreenshot(engine::RenderDevice& device, const std::string& file) {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    if (!device.ReadPixels(w, h, rgba) || w <= 0 || h <= 0) {
        engine::Application::Fail("Screenshot " + file + ": the frame could not be read back");
        return;
    }
    if (!engine::PngFile::Write(file, w, h, rgba)) {
        engine::Application::Fail("Screenshot " + file + ": cannot write the PNG file");
        return;
    }
    engine::Log::Info("Screenshot written to " + file);
}

// Reads --input before the boot, so a broken script stops the run at once, naming its line.
bool StartScript(const CommandLineOptions& o) {
    if (!o.inputFile) return true;
    try {
        engine::ScriptedInput::Play(engine::ReadInputScript(*o.inputFile), *o.inputFile);
        return true;
    } catch (const std::exception& e) {
        engine::Application::Fail(e.what());
        return false;
    }
}

bool Boot(const CommandLineOptions& o, const GameHooks& hooks) {
    if (engine::Application::failure()) return false;
    if (!StartScript(o)) return false;
    try {
        if (hooks.boot) hooks.boot();
        return true;
    } catch (const std::exception& e) {
        engine::Application::Fail(std::string("Boot failed: ") + e.what());
        return false;
    }
}

// The "render" field of the summary: what the last frame drew and what submitting it cost, and
// how many frames were drawn.
nlohmann::json RenderSummary(const engine::RenderDevice& device, long framesDrawn) {
    const engine::RenderStats& st = device.stats();
    return {{"device", device.Name()},
            {"frames_drawn", framesDrawn},
            {"draw_calls", st.drawCalls},
            {"triangles", st.triangles},
            {"submit_ms", std::round(st.submitMilliseconds * 1000.0) / 1000.0}};
}

// Resident memory of this process in KiB, from /proc; 0 where there is none.
long ResidentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

// The headless summary line: the game's fields, the clock, what the last frame drew and the
// failure, if any.
nlohmann::json HeadlessSummary(const GameHooks& hooks, const engine::RenderDevice& device,
                               long framesDrawn) {
    nlohmann::json summary;
    if (hooks.summarize) hooks.summarize(summary);
    summary["game_seconds"] = std::round(engine::Time::time() * 1000.0) / 1000.0;
    summary["frames"] = engine::Time::frameCount();
    summary["render"] = RenderSummary(device, framesDrawn);
    summary["rss_kib"] = ResidentKib();
    if (const auto& failure = engine::Application::failure()) summary["error"] = *failure;
    return summary;
}

// A headless screenshot is drawn through a real OpenGL context on SDL's offscreen driver; the
// run fails at once when none can be made, rather than writing a blank image at the end.
struct OffscreenGl {
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::GlRenderDevice> device;
};

std::optional<OffscreenGl> OpenOffscreenGl(const std::string& file, int width, int height) {
    OffscreenGl gl;
    try {
        gl.window = std::make_unique<engine::SdlWindow>("Solemill", width, height, true);
        gl.device = std::make_unique<engine::GlRenderDevice>();
    } catch (const std::exception& e) {
        engine::Application::Fail("Screenshot " + file +
                                  ": no OpenGL context could be made without a display (" +
                                  e.what() + ")");
        return std::nullopt;
    }
    return gl;
}

int RunHeadless(const CommandLineOptions& o, const GameHooks& hooks) {
    engine::NullRenderDevice device;
    std::optional<OffscreenGl> gl;
    if (o.screenshot) gl = OpenOffscreenGl(*o.screenshot, o.width, o.height);
    engine::RenderDevice::SetCurrent(&device);
    const engine::RenderDevice* lastDrawn = &device;
    const auto seconds = o.seconds ? o.seconds : std::optional<double>(kDefaultHeadlessSeconds);
    const double frame = kFrameDelta * o.speed;
    const auto ticksPerFrame = static_cast<long>(std::ceil(frame / kLongestTick - 1e-6));
    const float delta = static_cast<float>(frame / double(ticksPerFrame));
    engine::Time::SetMaximumDeltaTime(std::max(delta, engine::Time::maximumDeltaTime()));
    engine::Screen::Set(o.width, o.height);
    long framesDrawn = 0;
    // A headless run records the pointer stream too (the scripted input), so a --record path it
    // cannot write fails the run instead of being ignored.
    std::unique_ptr<engine::InputRecorder> recorder;
    if (o.recordFile) {
        try {
            recorder = std::make_unique<engine::InputRecorder>(*o.recordFile);
        } catch (const std::exception& e) {
            engine::Application::Fail(e.what());
        }
    }
    if (Boot(o, hooks)) {
        StallWatch stall;
        double nextSummary = o.summaryEvery.value_or(0);
        // A frame longer than one tick simulates its first ticks only and is drawn once, after
        // its last (and always the run's final tick, whose drawing the summary reports).
        long tick = 0;
        while (!ReachedSeconds(seconds) && !RunOver()) {
            if (o.summaryEvery && engine::Time::time() >= nextSummary) {
                std::cout << HeadlessSummary(hooks, device, framesDrawn).dump() << std::endl;
                nextSummary += *o.summaryEvery;
            }
            engine::AsyncFileRead::WaitForPending();
            engine::Keyboard::BeginFrame();
            engine::Engine::Tick(delta);
            if (++tick % ticksPerFrame == 0 || ReachedSeconds(seconds) || RunOver()) {
                engine::SceneRenderer::RenderFrame(device, o.width, o.height, kClearColor);
                ++framesDrawn;
            }
            stall.Check(delta);
        }
        // The last frame once more, through OpenGL, for the picture.
        if (gl && !engine::Application::failure()) {
            engine::SceneRenderer::RenderFrame(*gl->device, o.width, o.height, kClearColor);
            lastDrawn = gl->device.get();
        }
    }
    engine::Application::NotifyQuit();
    if (gl && lastDrawn == gl->device.get()) WriteScreenshot(*gl->device, *o.screenshot);

    if (hooks.finish) {
        if (const std::string problem = hooks.finish(); !problem.empty()) {
            engine::Application::Fail(problem);
        }
    }
    nlohmann::json summary = HeadlessSummary(hooks, *lastDrawn, framesDrawn);
    if (g_stopSignal != 0) summary["stopped_by_signal"] = static_cast<int>(g_stopSignal);
    std::cout << summary.dump() << std::endl;
    engine::RenderDevice::SetCurrent(nullptr);
    return ExitCode();
}

bool EnvironmentNames(const char* variable) {
    // The game never changes its environment, so reading it cannot race a writer.
    const char* value = std::getenv(variable);  // NOLINT(concurrency-mt-unsafe)
    return value && *value;
}

// SDL falls back to its offscreen driver when no display answers, and the game would then run
// unseen until killed: a window needs a display, or the offscreen driver asked for by name.
const char* const kNoDisplay =
    "No display to open the game window on: neither DISPLAY nor WAYLAND_DISPLAY names a display "
    "that answers. Run with --headless (add --screenshot FILE for a picture), or set "
    "SDL_VIDEODRIVER=offscreen to run the window without a display.";

bool IsDisplaylessDriver(const std::string& driver) {
    return driver == "offscreen" || driver == "dummy";
}

int RunWindow(const CommandLineOptions& o, const GameHooks& hooks) {
    const bool driverAskedFor = EnvironmentNames("SDL_VIDEODRIVER");
    if (!driverAskedFor && !EnvironmentNames("DISPLAY") && !EnvironmentNames("WAYLAND_DISPLAY")) {
        engine::Log::Error(kNoDisplay);
        return 1;
    }
    std::unique_ptr<engine::SdlWindow> window;
    try {
        window = std::make_unique<engine::SdlWindow>("Solemill", o.width, o.height);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        engine::Log::Error(kNoDisplay);
        return 1;
    }
    if (!driverAskedFor && IsDisplaylessDriver(window->videoDriver())) {
        engine::Log::Error(kNoDisplay);
        return 1;
    }
    std::unique_ptr<engine::GlRenderDevice> devicePtr;
    try {
        devicePtr = std::make_unique<engine::GlRenderDevice>();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return 1;
    }
    engine::GlRenderDevice& device = *devicePtr;
    engine::RenderDevice::SetCurrent(&device);
    // Without an audio output the game runs silent on the null device.
    std::unique_ptr<engine::SdlMixerAudioDevice> audio;
    try {
        audio = std::make_unique<engine::SdlMixerAudioDevice>();
        engine::AudioDevice::SetCurrent(audio.get());
    } catch (const std::exception& e) {
        engine::Log::Info(std::string(e.what()) + "; playing without sound");
    }
    engine::SdlHapticDevice haptics;
    engine::HapticDevice::SetCurrent(&haptics);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    std::unique_ptr<engine::InputRecorder> recorder;
    if (o.recordFile) {
        try {
            recorder = std::make_unique<engine::InputRecorder>(*o.recordFile);
        } catch (const std::exception& e) {
            engine::Application::Fail(e.what());
        }
    }
    engine::Screen::Set(window->width(), window->height());
    if (Boot(o, hooks)) {
        while (window->PollEvents() && !ReachedSeconds(o.seconds) && !RunOver()) {
            engine::Screen::Set(window->width(), window->height());
            const auto start = Clock::now();
            const float delta = std::chrono::duration<float>(start - last).count();
            last = start;
            engine::Engine::Tick(delta);
            engine::SceneRenderer::RenderFrame(device, window->width(), window->height(),
                                               kClearColor);
            window->SwapBuffers();
            // Hidden windows draw nothing anyone sees: idle at a few frames per second.
            const int fps = engine::Application::isVisible() ? engine::Time::targetFrameRate() : 10;
            if (fps > 0)
                std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / fps));
        }
    }
    engine::Application::NotifyQuit();
    recorder.reset();
    if (o.screenshot) WriteScreenshot(device, *o.screenshot);
    engine::World::Reset();
    engine::HapticDevice::SetCurrent(nullptr);
    engine::AudioDevice::SetCurrent(nullptr);
    engine::RenderDevice::SetCurrent(nullptr);
    return ExitCode();
}

}  // namespace

int RunGame(const CommandLineOptions& options, const GameHooks& hooks) {
    if (options.dataDir) engine::Paths::SetPersistentDataDir(*options.dataDir);
    // Held for the whole run: a second copy on the same save is refused before it boots.
    std::unique_ptr<engine::DataDirLock> lock;
    try {
        lock = engine::DataDirLock::Acquire(engine::Paths::PersistentDataDir());
    } catch (const std::exception& e) {
        engine::Application::Fail(e.what());
        if (!options.headless) return 1;
    }
    InstallStopSignals();
    return options.headless ? RunHeadless(options, hooks) : RunWindow(options, hooks);
}
