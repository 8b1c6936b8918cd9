// The panels' button sounds, played through the audio manager when there is one (tests and
// tools run without it).
#pragma once

#include "Framework/Audio/AudioManager.h"
#include "Framework/Core/Mgr.h"

namespace PanelSound {

inline constexpr const char* kTap = "tap";          // any button
inline constexpr const char* kLevelUp = "levelup";  // a level bought
inline constexpr const char* kHire = "press";       // a worker hired
inline constexpr const char* kUnlock = "unlock";    // a plot or machine unlocked

inline void Play(const char* name) {
    if (Mgr::audioMgr) Mgr::audioMgr->PlaySound(name, 1.0f, true);
}

}  // namespace PanelSound
