#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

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

    // Its address is known at once; it opens its books only after the first frame, and the app's first request, at
    // the launch, waits for it at its port in any case.
    const auto service =
        options.strServer.empty() ? LocalService::Bind({options.ServiceFolder(), options.contentFolder}) : nullptr;
    if (service) options.strServer = service->Address();
    if (options.strServer.empty()) return EXIT_FAILURE;
    if (QuitSignals::Came()) return EXIT_SUCCESS;

    Application app(options);
    app.Start();
    // For timing a start: the logo's first frame ends the run.
    const bool untilLogo = std::getenv("SEOGA_FIRST_FRAME");
    const auto logoShows = [] { return std::ranges::count(Application::ViewNames(), "UILogo") > 0; };
    bool begun = false;
    const auto mustEnd = [&] {
        // After the first frame: opening these beside the start's own work slows both, while the frames up to the
        // launch, which waits for the scheduler's third pass, leave the time to spare.
        if (!std::exchange(begun, true)) {
            if (service) service->OpenInBackground();
            Libraries::OpenInBackground();
        }
        return (service && service->HasFailed()) || (untilLogo && logoShows());
    };
    // Paced as the app runs, so that a timed start is what a person waits for.
    app.GetEngine().RunUntil(mustEnd);
    if (service && service->HasFailed()) return EXIT_FAILURE;
    if (untilLogo && logoShows()) {
        std::puts("first frame");
        std::fflush(stdout);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    seoga::Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
