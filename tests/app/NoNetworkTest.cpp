// A headless run of the game opens no Internet socket: the ad, analytics and web layers stay
// local unless something asks them for a request.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

// Runs `command` with the network watch preloaded; returns its exit status and fills `log`.
int RunWatched(const std::string& command, const std::filesystem::path& logFile, std::string& log) {
    // The game may be built with AddressSanitizer, which otherwise insists on being loaded first.
    const std::string env =
        "SOLEMILL_NETWATCH_LOG=" + logFile.string() +
        " ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=" + SOLEMILL_NETWORK_WATCH + " ";
    const int status = RunCommand(env + command).status;
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    log = text.str();
    return status;
}

}  // namespace

TEST(NoNetwork, AHeadlessRunOpensNoInternetSocket) {
    TempDir dir("nonet");
    std::string log;
    // The watch itself sees a socket when one is opened.
    RunWatched("bash -c 'exec 3<>/dev/tcp/127.0.0.1/1'", dir / "control.log", log);
    ASSERT_NE(log.find("socket"), std::string::npos) << "the network watch saw nothing";

    const std::string game = std::string(SOLEMILL_GAME_BINARY) + " --headless --seconds 30 --dev" +
                             " --data-dir " + (dir / "data").string();
    ASSERT_EQ(RunWatched(game, dir / "game.log", log), 0);
    EXPECT_EQ(log, "");
}
