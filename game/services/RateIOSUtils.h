// A named place for asking the player to rate the game in a phone's store; no store is reachable
// from this build, so it holds nothing.
#pragma once

class RateIOSUtils {};
