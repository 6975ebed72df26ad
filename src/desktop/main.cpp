#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "desktop/Application.h"
#include "platform/Libraries.h"
#include "platform/Log.h"
#include "platform/QuitSignals.h"
#include "service/LocalService.h"

int main(int argc, char** argv) try {
    using namespace seoga;
    QuitSignals::Catch();

    AppOptions options = AppOptions::Defaults();
    CLI::App command("Seoga: illustrated interactive fiction.");
    options.AddTo(command);
    CLI11_PARSE(command, argc, argv);

    const auto hold = Application::HoldDataFolder(options, true);
    if (!hold) return EXIT_FAILURE;

    const auto service =
        options.strServer.empty() ? LocalService::Start({options.ServiceFolder(), options.contentFolder}) : nullptr;
    if (service) options.strServer = service->Address();
    if (options.strServer.empty()) return EXIT_FAILURE;
    if (QuitSignals::Came()) return EXIT_SUCCESS;

    Application app(options);
    app.Start();
    // Not earlier: loading them beside the start's own work slows both, while the frames up to the launch, which
    // waits for the scheduler's third pass, leave the time to spare.
    Libraries::OpenInBackground();
    // For timing a start: the logo's first frame ends the run.
    if (std::getenv("SEOGA_FIRST_FRAME")) {
        const auto logoShows = [] { return std::ranges::count(Application::ViewNames(), "UILogo") > 0; };
        // Paced as the app runs, so that the time is what a person waits for.
        app.GetEngine().RunUntil(logoShows);
        std::puts("first frame");
        std::fflush(stdout);
        return EXIT_SUCCESS;
    }
    app.GetEngine().Run();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    seoga::Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
