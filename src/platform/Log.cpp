/*
 * Sends each line to standard error and to the listeners registered at that moment, all under one
 * mutex, so that lines from several threads arrive one at a time and in the same order for
 * everyone. Logger, mutex and listeners live in one static that is made at first use.
 */
#include "platform/Log.h"

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace seoga::Log {
namespace {

spdlog::level::level_enum ToConsoleLevel(Level a_level) {
    switch (a_level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: break;
    }
    return spdlog::level::err;
}

struct Outputs {
    Outputs() {
        console.set_pattern("%T.%e %L %v");
        console.set_level(spdlog::level::warn);
    }

    std::mutex mutex;
    spdlog::logger console{"seoga", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::vector<Listener*> listeners;
};

Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

}  // namespace

void Write(Level a_level, std::string_view a_strLine) {
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    outputs.console.log(ToConsoleLevel(a_level), a_strLine);
    for (const Listener* listener : outputs.listeners) listener->m_cbLine(a_level, a_strLine);
}

void SetConsoleLevel(Level a_level) {
    // Affects the console alone: listeners still get the lines that it leaves out.
    TheOutputs().console.set_level(ToConsoleLevel(a_level));
}

Listener::Listener(std::function<void(Level, std::string_view)> a_cbLine) : m_cbLine(std::move(a_cbLine)) {
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().listeners.push_back(this);
}

Listener::~Listener() {
    // Waits for a line that is being delivered, so the callback is not running once this returns.
    const std::scoped_lock lock(TheOutputs().mutex);
    std::erase(TheOutputs().listeners, this);
}

}  // namespace seoga::Log
