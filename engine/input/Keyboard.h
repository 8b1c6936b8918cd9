// Keyboard state for the frame: which keys are held and which went down or up this frame.
#pragma once

namespace engine {

enum class Key { Space, Escape, Return, Left, Right, Up, Down, P, Count };

class Keyboard {
public:
    static bool GetKey(Key key);
    // True only in the frame the key went down.
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    // Platform side: report presses and releases; BeginFrame forgets last frame's edges.
    static void Press(Key key);
    static void Release(Key key);
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
