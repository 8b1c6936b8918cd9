// Application notices: each change once, and a listener removed by another is not called.
#include <gtest/gtest.h>

#include "engine/core/Application.h"

namespace {

struct Watcher {
    int calls = 0;
    Watcher* victim = nullptr;
    void OnFocus(bool) {
        ++calls;
        if (victim)
            engine::Application::RemoveFocusListener(engine::Bind(victim, &Watcher::OnFocus));
    }
};

TEST(ApplicationTest, FocusNoticesComeOncePerChangeAndHonourRemovals) {
    engine::Application::Reset();
    Watcher first, second;
    first.victim = &second;
    // Notices run in the order of registration: first removes second before its turn.
    engine::Application::AddFocusListener(engine::Bind(&first, &Watcher::OnFocus));
    engine::Application::AddFocusListener(engine::Bind(&second, &Watcher::OnFocus));
    engine::Application::NotifyFocus(false);
    engine::Application::NotifyFocus(false);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
    engine::Application::Reset();
}

}  // namespace
