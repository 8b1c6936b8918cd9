// Registers the game's component types with the content loader.
#pragma once

// Safe to call more than once.
void RegisterGameComponents();
