// The game's composition root: what the command line sets before the boot, the pieces the
// state root is built from, and the summary fields.
#pragma once

#include "app/CommandLine.h"
#include "app/GameRunner.h"

// Seeds the random source, sets developer mode and builds the boot and summary hooks.
GameHooks MakeGameHooks(const CommandLineOptions& options);
