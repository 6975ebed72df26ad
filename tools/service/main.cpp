/*
 * Runs the local service as a command-line program. It reads the options, blocks the stop signals,
 * starts the service, prints its address and then sleeps until SIGINT or SIGTERM arrives.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "service/LocalService.h"

int main(int argc, char** argv) {
    try {
        seoga::LocalService::Options options{.dataFolder = "seoga-service-data", .contentFolder = SEOGA_CONTENT_FOLDER};
        CLI::App command("Stands in for Seoga's servers on 127.0.0.1, until it is interrupted.");
        command.add_option("--data", options.dataFolder, "Where the books are kept")->capture_default_str();
        command.add_option("--content", options.contentFolder, "A folder that seoga-pack wrote")->capture_default_str();
        command.add_option("--port", options.nPort, "By default the last run's, else any")->check(CLI::Range(1, 65535));
        command.add_option("--content-address", options.strContentAddress,
                           "Where another web server serves the content folder, as http://HOST/content");
        // Returns from main by itself, for --help as well as for bad arguments.
        CLI11_PARSE(command, argc, argv);

        // Blocked before the listener's threads start, so that they inherit the mask and only this thread hears them.
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGINT);
        sigaddset(&stopSignals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

        const auto service = seoga::LocalService::Start(options);
        if (!service) return EXIT_FAILURE;
        fmt::print("{}\n", service->Address());
        // Output to a pipe is buffered, so without the flush a program waiting for the address
        // would not see it while this one sleeps.
        std::fflush(stdout);

        int received = 0;
        // Takes the blocked signal as a value instead of dying from it, so main returns normally
        // and the service is destroyed on the way out.
        sigwait(&stopSignals, &received);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
