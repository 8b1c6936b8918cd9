// Entry point: reads the command line and runs the game in a window or headless.
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "app/GameSetup.h"

int main(int argc, char** argv) {
    CommandLineOptions options;
    try {
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "solemill: " << e.what() << "\n\n" << UsageText();
        return 2;
    }
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    return RunGame(options, MakeGameHooks(options));
}
