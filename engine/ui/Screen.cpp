/*
 * Keeps one process-wide screen size and set of insets behind static accessors, for layout and
 * input code to share.
 */
#include "engine/ui/Screen.h"

namespace engine {

namespace {
struct State {
    int width = 450, height = 800;
    SafeArea safe;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
void Screen::SetSize(int width, int height) {
    // Sizes below 1 become 1, so dividing by the size, as SafeAreaFitter does, cannot divide by
    // zero.
    S().width = width > 0 ? width : 1;
    S().height = height > 0 ? height : 1;
}
const SafeArea& Screen::safeArea() {
    return S().safe;
}
void Screen::SetSafeArea(const SafeArea& insets) {
    S().safe = insets;
}
bool Screen::HasCutout() {
    const SafeArea& a = S().safe;
    return a.left != 0 || a.top != 0 || a.right != 0 || a.bottom != 0;
}
void Screen::Reset() {
    S() = State{};
}

}  // namespace engine
