/*
 * Maps each kind of moment to its clip name and plays that clip when an audio manager exists; a
 * value outside the listed cases falls back to "tap".
 */
#include "game/ui/UISound.h"

#include "Framework/Audio/AudioManager.h"
#include "Framework/Core/Mgr.h"

const char* UISoundClip(UISound sound) {
    switch (sound) {
        case UISound::Tap:
            return "tap";
        case UISound::Press:
            return "press";
        case UISound::Coin:
            return "coin";
        case UISound::Unlock:
            return "unlock";
        case UISound::LevelUp:
            return "levelup";
    }
    return "tap";
}

void PlayUISound(UISound sound) {
    if (Mgr::audioMgr) Mgr::audioMgr->PlaySound(UISoundClip(sound), 1.0f, true);
}
