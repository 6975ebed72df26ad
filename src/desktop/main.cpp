#include <CLI/CLI.hpp>

#include "desktop/Application.h"
#include "platform/Log.h"
#include "service/LocalService.h"

int main(int argc, char** argv) try {
    using namespace seoga;

    AppOptions options = AppOptions::Defaults();
    CLI::App command("Seoga: illustrated interactive fiction.");
    options.AddTo(command);
    CLI11_PARSE(command, argc, argv);

    const auto service =
        options.strServer.empty() ? LocalService::Start({options.ServiceFolder(), options.contentFolder}) : nullptr;
    if (service) options.strServer = service->Address();
    if (options.strServer.empty()) return EXIT_FAILURE;

    Application app(options);
    app.Start();
    app.GetEngine().Run();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    seoga::Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
