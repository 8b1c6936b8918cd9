// The sound effects the panels play, by what happened: one name per kind of moment, so that
// every button and reward sounds the same wherever it is.
#pragma once

enum class UISound {
    Tap,      // a button
    Press,    // the speed-up button going down
    Coin,     // coins landing on the counter
    Unlock,   // something unlocked
    LevelUp,  // a level bought
};

// The clip name under assets/Audio.
const char* UISoundClip(UISound sound);
// Plays the effect through the audio manager (nothing when there is none: tests, tools).
void PlayUISound(UISound sound);
