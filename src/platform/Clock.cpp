/*
 * Tells the time from the system's clocks or from a virtual count of seconds, and converts
 * calendar moments to and from text and Unix time. RestartClock chooses the mode and the zero
 * point, which the Clock functions then read from shared atomics. Now builds on UnixTime, which on
 * the virtual clock builds on Seconds. Virtual time moves through Advance, or by itself while
 * RunInRealTime has it running.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <fmt/core.h>

#include "platform/internal/Service.h"

namespace seoga {
namespace {

constexpr int kFirstYearOfTm = 1900;

struct PatternField {
    std::string_view strToken;
    int DateTime::*pValue;
};

constexpr PatternField kPatternFields[] = {
    {"yyyy", &DateTime::nYear}, {"MM", &DateTime::nMonth},  {"dd", &DateTime::nDay},
    {"HH", &DateTime::nHour},   {"mm", &DateTime::nMinute}, {"ss", &DateTime::nSecond},
};

// Case tells "MM", the month, from "mm", the minute. No token begins another, so the order of the
// table does not matter.
const PatternField* LeadingField(std::string_view a_strPattern) {
    for (const PatternField& field : kPatternFields)
        if (a_strPattern.starts_with(field.strToken)) return &field;
    return nullptr;
}

// Signs and blanks are refused. Parse passes at most four characters, so the value cannot
// overflow.
std::optional<int> ParseDigits(std::string_view a_strDigits) {
    int value = 0;
    for (const char digit : a_strDigits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    return value;
}

// The calendar check refuses 30 February, for example. The time needs no lower bounds, because
// ParseDigits yields no negative number.
bool IsReal(const DateTime& a_time) {
    const auto date = std::chrono::year(a_time.nYear) / a_time.nMonth / a_time.nDay;
    return a_time.nYear > 0 && date.ok() && a_time.nHour < 24 && a_time.nMinute < 60 && a_time.nSecond < 60;
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::atomic<bool> g_bVirtual = false;
/// A virtual clock that runs in real time for a while.
std::atomic<bool> g_bVirtualRunning = false;
std::atomic<double> g_dSteadyStart = SteadySeconds();
std::atomic<double> g_dVirtualSeconds = 0;
std::atomic<std::int64_t> g_lVirtualStart = 0;

}  // namespace

DateTime DateTime::FromUnixTime(std::int64_t a_lSeconds) {
    const std::time_t seconds = a_lSeconds;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    return {local.tm_year + kFirstYearOfTm, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// With tm_isdst at -1, mktime itself works out whether daylight saving time applies at that
// moment.
std::int64_t DateTime::ToUnixTime() const {
    std::tm local{.tm_sec = nSecond,
                  .tm_min = nMinute,
                  .tm_hour = nHour,
                  .tm_mday = nDay,
                  .tm_mon = nMonth - 1,
                  .tm_year = nYear - kFirstYearOfTm,
                  .tm_isdst = -1};
    // mktime reloads the process's time zone.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    return std::mktime(&local);
}

std::string DateTime::Format(std::string_view a_strPattern) const {
    std::string text;
    while (!a_strPattern.empty()) {
        const PatternField* field = LeadingField(a_strPattern);
        const std::size_t width = field ? field->strToken.size() : 1;
        // The token's length is the least width: month 3 gives "03" for "MM". A longer value is
        // not cut.
        if (field)
            text += fmt::format("{:0{}}", this->*field->pValue, width);
        else
            text += a_strPattern.front();
        a_strPattern.remove_prefix(width);
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view a_strText, std::string_view a_strPattern) {
    // A value is exactly as wide as its token, so one index serves both strings; "2024-3-05" is
    // too short for "yyyy-MM-dd".
    if (a_strText.size() != a_strPattern.size()) return std::nullopt;
    // Fields that the pattern leaves out keep their defaults, so "HH:mm" gives a time on 1 January
    // 1970.
    DateTime time;
    for (std::size_t at = 0; at < a_strPattern.size();) {
        if (const PatternField* field = LeadingField(a_strPattern.substr(at))) {
            const std::optional<int> value = ParseDigits(a_strText.substr(at, field->strToken.size()));
            if (!value) return std::nullopt;
            time.*field->pValue = *value;
            at += field->strToken.size();
        } else {
            if (a_strText[at] != a_strPattern[at]) return std::nullopt;
            ++at;
        }
    }
    return IsReal(time) ? std::optional(time) : std::nullopt;
}

void RestartClock(const PlatformOptions& a_options) {
    g_dSteadyStart = SteadySeconds();
    g_dVirtualSeconds = 0;
    g_lVirtualStart = a_options.lStartTime.value_or(std::time(nullptr));
    g_bVirtual = a_options.bVirtualClock;
    g_bVirtualRunning = false;
}

double Clock::Seconds() {
    return g_bVirtual && !g_bVirtualRunning ? g_dVirtualSeconds.load() : SteadySeconds() - g_dSteadyStart;
}

std::int64_t Clock::UnixTime() {
    return g_bVirtual ? g_lVirtualStart + std::int64_t(Seconds()) : std::time(nullptr);
}

DateTime Clock::Now() {
    return DateTime::FromUnixTime(UnixTime());
}

void Clock::Advance(double a_dSeconds) {
    // A negative step counts as zero, so virtual time cannot be turned back here.
    if (!g_bVirtualRunning) g_dVirtualSeconds += std::max(a_dSeconds, 0.0);
}

void Clock::RunInRealTime(bool a_bReal) {
    if (!g_bVirtual || g_bVirtualRunning == a_bReal) return;
    if (a_bReal) {
        // Setting the start back makes Seconds go on without a jump: at steady second 100 with 30
        // virtual seconds gone, the start becomes 70. It is stored before the flag, so a thread
        // that sees the flag finds the new start.
        g_dSteadyStart = SteadySeconds() - g_dVirtualSeconds;
        g_bVirtualRunning = true;
    } else {
        // The reverse: with the start at 70, steady second 107 leaves the clock standing at 37.
        // Again the value goes before the flag.
        g_dVirtualSeconds = SteadySeconds() - g_dSteadyStart;
        g_bVirtualRunning = false;
    }
}

}  // namespace seoga
