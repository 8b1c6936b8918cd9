// A named place for multi-pulse haptic patterns; the game plays single pulses only
// (VibationUtils), so it holds nothing yet.
#pragma once

class MultiHaptic {};
