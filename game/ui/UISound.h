// The sound effects of the panels, by clip name under assets/Audio: one place that knows how a
// panel plays one.
#pragma once

#include <string>

namespace UISound {

inline constexpr const char* kTap = "tap";
inline constexpr const char* kRefused = "press";
inline constexpr const char* kLevelUp = "levelup";
inline constexpr const char* kUnlock = "unlock";
inline constexpr const char* kCoin = "coin";

// Plays the effect once at full volume (nothing while the audio manager is absent).
void Play(const std::string& name);

}  // namespace UISound
