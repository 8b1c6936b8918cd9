// Registers the factory floor's component types with the content loader.
#pragma once

// Safe to call more than once.
void RegisterFloorComponents();
