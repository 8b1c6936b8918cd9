// Application-wide notices (focus, visibility, quit), the quit request and fatal failures.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

// Thrown after Application::Fail has recorded and logged the failure, to unwind the code that
// met it; the frame loop's guards pass over it without logging it a second time.
class ReportedFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Application {
public:
    using BoolListener = Delegate<void(bool)>;

    // Focus notices: false when the window loses focus, true when it regains it.
    static void AddFocusListener(BoolListener listener);
    static void RemoveFocusListener(const BoolListener& listener);
    // Visibility notices: false when the window is hidden or minimised, true when shown again.
    static void AddVisibilityListener(BoolListener listener);
    static void RemoveVisibilityListener(const BoolListener& listener);
    // Called once, when the application is about to quit.
    static void AddQuitListener(Action listener);
    static void RemoveQuitListener(const Action& listener);

    // Platform side: raise the notices.
    static void NotifyFocus(bool focused);
    static void NotifyVisibility(bool visible);
    static void NotifyQuit();

    static bool isFocused();
    static bool isVisible();
    static bool isQuitting();

    // Asks the frame loop to stop after the current frame.
    static void Quit();
    static bool quitRequested();

    // Records an unrecoverable error: the frame loop stops and the process exits non-zero.
    static void Fail(const std::string& message);
    static const std::optional<std::string>& failure();

    static std::string version();
    static void SetVersion(std::string version);
    // A stable identifier of this installation (kept in the persistent-data folder).
    static std::string deviceUniqueIdentifier();

    static void Reset();
};

}  // namespace engine
