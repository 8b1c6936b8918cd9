/*
 * Keeps one shared table of held keys and of this frame's down and up edges. Press and Release
 * fill it, and BeginFrame must run before a frame's events are reported, or it would erase their
 * edges.
 */
#include "engine/input/Keyboard.h"

#include <array>

namespace engine {
namespace {

constexpr auto kKeys = static_cast<std::size_t>(Key::Count);
struct KeyState {
    std::array<bool, kKeys> held{}, down{}, up{};
};
KeyState g_keys;

std::size_t Index(Key k) {
    return static_cast<std::size_t>(k);
}

}  // namespace

bool Keyboard::GetKey(Key key) {
    return g_keys.held[Index(key)];
}
bool Keyboard::GetKeyDown(Key key) {
    return g_keys.down[Index(key)];
}
bool Keyboard::GetKeyUp(Key key) {
    return g_keys.up[Index(key)];
}

void Keyboard::Press(Key key) {
    // A repeated press of a held key makes no new edge.
    if (!g_keys.held[Index(key)]) g_keys.down[Index(key)] = true;
    g_keys.held[Index(key)] = true;
}

void Keyboard::Release(Key key) {
    if (g_keys.held[Index(key)]) g_keys.up[Index(key)] = true;
    g_keys.held[Index(key)] = false;
}

void Keyboard::BeginFrame() {
    g_keys.down.fill(false);
    g_keys.up.fill(false);
}

void Keyboard::Reset() {
    g_keys = KeyState{};
}

}  // namespace engine
