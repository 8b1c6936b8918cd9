// Connects the command line to the game: what to set before the boot, and the summary fields.
#pragma once

#include "app/CommandLine.h"
#include "app/GameRunner.h"

// Seeds the random source, sets developer mode and builds the boot and summary hooks.
GameHooks MakeGameHooks(const CommandLineOptions& options);
