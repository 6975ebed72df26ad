#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace seoga {

/// A moment of the local calendar, to the second.
struct DateTime {
    int nYear = 1970, nMonth = 1, nDay = 1, nHour = 0, nMinute = 0, nSecond = 0;

    static DateTime FromUnixTime(std::int64_t a_lSeconds);
    std::int64_t ToUnixTime() const;

    /// Patterns are made of yyyy, MM, dd, HH, mm and ss; anything else stands for itself.
    std::string Format(std::string_view a_strPattern) const;
    /// None unless the whole text fits the pattern and names a real date.
    static std::optional<DateTime> Parse(std::string_view a_strText, std::string_view a_strPattern);

    auto operator<=>(const DateTime&) const = default;
};

/// Real or virtual time, as the Platform was told; real without one. Any thread.
namespace Clock {

/// Seconds since the Platform started.
double Seconds();
std::int64_t UnixTime();
DateTime Now();

/// Moves the virtual clock, and the calendar with it.
void Advance(double a_dSeconds);
/// Lets a virtual clock run with real time from where it stands, or stops it again where real time has brought it,
/// so that a run on the virtual clock can be timed for a while as a person meets it. No effect on a real clock.
void RunInRealTime(bool a_bReal);

}  // namespace Clock
}  // namespace seoga
