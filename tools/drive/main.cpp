/*
 * Runs the app headless from a script. The main function settles the options, takes hold of the
 * data folder, finds or starts a server and hands over to Drive, whose result becomes the exit
 * code. Drive owns the one Application and gives the Driver callbacks to read its stacks and to
 * restart it. The hold and the service are locals of main, so they outlive the app.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "desktop/Application.h"
#include "drive/Driver.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/QuitSignals.h"
#include "service/LocalService.h"

namespace seoga {
namespace {

bool Drive(const AppOptions& a_options, std::uint32_t a_nSeed, std::istream& a_script) {
    std::optional<Application> app;
    const auto start = [&] {
        PlatformOptions platform = PlatformOptions::Headless(a_options.dataFolder);
        platform.nSeed = a_nSeed;
        // A restart goes on from where the virtual calendar stands.
        platform.lStartTime = Clock::UnixTime();
        // On a restart, emplace destroys the running app before it builds the next, so two never
        // exist at once.
        app.emplace(a_options, platform).Start();
    };
    start();

    Driver driver(a_nSeed);
    driver.cbReadStacks = [] { return Driver::Stacks{Application::ViewNames(), Application::PopupNames()}; };
    driver.cbRestart = start;
    return driver.RunScript(a_script, std::cout);
}

}  // namespace
}  // namespace seoga

int main(int argc, char** argv) try {
    using namespace seoga;
    QuitSignals::Catch();

    AppOptions options = AppOptions::Defaults();
    std::uint32_t seed = 1;
    std::string scriptFile;
    CLI::App command("Runs Seoga without a display and follows a script; tools/drive/README.md lists its lines.");
    options.AddTo(command);
    command.add_option("--seed", seed, "For the app's chance and the monkey's")->capture_default_str();
    command.add_option("script", scriptFile, "By default the standard input")->check(CLI::ExistingFile);
    CLI11_PARSE(command, argc, argv);

    // It draws in no window, so it says so only on standard error.
    const auto hold = Application::HoldDataFolder(options, false);
    if (!hold) return EXIT_FAILURE;

    // A server given in the options is used as it is, and service stays null. A local one that
    // yields no address ends the run below.
    const auto service =
        options.strServer.empty() ? LocalService::Start({options.ServiceFolder(), options.contentFolder}) : nullptr;
    if (service) options.strServer = service->Address();
    if (options.strServer.empty()) return EXIT_FAILURE;

    std::ifstream file(scriptFile);
    return Drive(options, seed, scriptFile.empty() ? std::cin : file) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    // The using directive ended with the try block, so the name is qualified here.
    seoga::Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
