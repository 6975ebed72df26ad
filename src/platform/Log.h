#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The app's log. Any thread, with or without a Platform.
namespace seoga::Log {

/// Warning: the outside let us down (network, disk, content). Error: a mistake of our own; tests fail on one.
enum class Level { Info, Warning, Error };

void Write(Level a_level, std::string_view a_strLine);

template <class... Args>
void Info(fmt::format_string<Args...> a_format, Args&&... a_args) {
    Write(Level::Info, fmt::format(a_format, std::forward<Args>(a_args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> a_format, Args&&... a_args) {
    Write(Level::Warning, fmt::format(a_format, std::forward<Args>(a_args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> a_format, Args&&... a_args) {
    Write(Level::Error, fmt::format(a_format, std::forward<Args>(a_args)...));
}

/// The least level that goes to standard error; Warning at first.
void SetConsoleLevel(Level a_level);

/// Hears every line while it lives, one at a time, on the thread that wrote it. The callback must not log.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> a_cbLine);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, std::string_view)> m_cbLine;
};

}  // namespace seoga::Log
