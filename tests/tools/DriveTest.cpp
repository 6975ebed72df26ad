/*
 * Runs the drive program as a shell would and checks its exit status and what it prints. Drive
 * writes the script, starts the program through popen and reads its output to the end before it
 * collects the status.
 */
#include <cstdio>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/TempFolder.h"

namespace seoga {
namespace {

using testing::HasSubstr;

struct Outcome {
    // Stays -1 when the program could not be started or was ended by a signal.
    int nStatus = -1;
    std::string strPrinted;
};

/// Runs the driver's program on a fresh data folder, with the script in a file.
Outcome Drive(const TempFolder& a_folder, const std::string& a_strScript, const std::string& a_strOptions = "") {
    std::ofstream(a_folder / "script.txt") << a_strScript;
    // The shell splits this line and nothing in it is quoted, so the paths must hold no spaces.
    // Standard error is dropped, so the tests see standard output alone.
    const std::string command = std::string(SEOGA_DRIVE_PROGRAM) + " --data " + (a_folder / "data").string() + " " +
                                a_strOptions + " " + (a_folder / "script.txt").string() + " 2>/dev/null";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    for (char buffer[4096]; std::fgets(buffer, sizeof buffer, pipe);) outcome.strPrinted += buffer;
    const int status = pclose(pipe);
    outcome.nStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(Drive, FollowsAScriptAndStopsAtTheFirstLineThatFails) {
    const TempFolder folder;
    const Outcome outcome = Drive(folder,
                                  "# the first screen that takes a tap\n"
                                  "until \"UILogin\"\n"
                                  "offline on\n"
                                  "offline off\n"
                                  "dump\n"
                                  "tap NoSuchControl\n"
                                  "wait 1\n");
    EXPECT_EQ(outcome.nStatus, 1);
    EXPECT_THAT(outcome.strPrinted, HasSubstr("views: UILogin"));
    EXPECT_THAT(outcome.strPrinted, HasSubstr("line 6: tap NoSuchControl: control 1 of \"NoSuchControl\" is not on"));
    EXPECT_THAT(outcome.strPrinted, HasSubstr("controls:\n"));

    // These runs use the same folder again; opening the script for writing replaces the earlier
    // one.
    EXPECT_THAT(Drive(folder, "wait x\n").strPrinted, HasSubstr("line 1: wait x: a number is missing"));
    EXPECT_THAT(Drive(folder, "jump 3\n").strPrinted, HasSubstr("line 1: jump 3: no such command"));
}

TEST(Drive, AMonkeyLeavesTheAppRunningAndTheSameSeedDoesTheSame) {
    const auto run = [](std::uint32_t a_nSeed) {
        // Each run has a folder of its own, so nothing saved by one can steer the next. Its name
        // differs from run to run, so the printed text can only match if the path is not in it.
        const TempFolder folder;
        const Outcome outcome =
            Drive(folder, "until UILogin\nmonkey 250\nshot " + (folder / "end.png").string() + "\ndump\n",
                  "--seed " + std::to_string(a_nSeed));
        // Looks for the picture while the folder still exists; its content is not compared.
        std::ifstream shot(folder / "end.png", std::ios::binary);
        EXPECT_EQ(outcome.nStatus, 0) << outcome.strPrinted;
        EXPECT_TRUE(shot.good());
        return outcome.strPrinted;
    };
    const std::string first = run(7);
    EXPECT_THAT(first, HasSubstr("views: "));
    EXPECT_EQ(run(7), first);
}

}  // namespace
}  // namespace seoga
