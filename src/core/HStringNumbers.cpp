#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "core/HString.h"
#include "platform/Log.h"

namespace seoga {
namespace {

bool IsDigit(char a_c) {
    return a_c >= '0' && a_c <= '9';
}

std::string DigitsOf(std::string_view a_strText) {
    std::string digits;
    std::ranges::copy_if(a_strText, std::back_inserter(digits), IsDigit);
    return digits;
}

/// The number without white space and plus sign, as from_chars takes it. Empty unless a digit or a point follows the
/// sign, which keeps out "+-1", "inf" and "nan".
std::string_view BareNumber(std::string_view a_strText) {
    const std::string_view text = HString::Trim(a_strText);
    const std::string_view digits = text.substr(text.starts_with('+') || text.starts_with('-'));
    if (digits.empty() || !(IsDigit(digits[0]) || digits[0] == '.')) return {};
    return text[0] == '+' ? digits : text;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view a_strText) {
    Number value{};
    const char* const end = a_strText.data() + a_strText.size();
    const auto [stop, error] = std::from_chars(a_strText.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::optional<double> ParseFloating(std::string_view a_strText) {
    std::string text(BareNumber(a_strText));
    const auto wholeEnd = text.begin() + std::ptrdiff_t(std::min(text.find_first_of(".eE"), text.size()));
    text.erase(std::remove(text.begin(), wholeEnd, ','), wholeEnd);
    return ParseWhole<double>(text);
}

std::string WithoutTrailingZeros(std::string a_strNumber) {
    if (a_strNumber.find('.') == std::string::npos) return a_strNumber;
    a_strNumber.erase(a_strNumber.find_last_not_of('0') + 1);
    if (a_strNumber.ends_with('.')) a_strNumber.pop_back();
    return a_strNumber;
}

std::string GeneralFormat(double a_dValue, int a_nDigits) {
    constexpr int kLeastFixedExponent = -5;
    if (std::isnan(a_dValue)) return "NaN";
    if (std::isinf(a_dValue)) return a_dValue < 0 ? "-Infinity" : "Infinity";
    if (a_dValue == 0) return "0";

    // The exponent counts after rounding: 9999999.6 has eight digits.
    const std::string scientific = fmt::format("{:.{}E}", a_dValue, a_nDigits - 1);
    const std::size_t mark = scientific.find('E');
    const int exponent = HString::ToAtoi(std::string_view(scientific).substr(mark + 1));
    if (exponent < kLeastFixedExponent || exponent >= a_nDigits)
        return WithoutTrailingZeros(scientific.substr(0, mark)) + scientific.substr(mark);
    return WithoutTrailingZeros(fmt::format("{:.{}f}", a_dValue, a_nDigits - 1 - exponent));
}

}  // namespace

int HString::ToAtoi(std::string_view a_strString, int a_nDefault) {
    return ParseWhole<int>(BareNumber(a_strString)).value_or(a_nDefault);
}

std::uint32_t HString::ToAtou(std::string_view a_strString, std::uint32_t a_uDefault) {
    const std::int64_t value = ToAtol(a_strString, -1);
    return std::in_range<std::uint32_t>(value) ? std::uint32_t(value) : a_uDefault;
}

std::int64_t HString::ToAtol(std::string_view a_strString, std::int64_t a_lDefault) {
    return ParseWhole<std::int64_t>(BareNumber(a_strString)).value_or(a_lDefault);
}

float HString::ToAtof(std::string_view a_strString, float a_fDefault) {
    return float(ToAtod(a_strString, a_fDefault));
}

double HString::ToAtod(std::string_view a_strString, double a_dDefault) {
    return ParseFloating(a_strString).value_or(a_dDefault);
}

DateTime HString::ToAtoDateTime(std::string_view a_strString) {
    if (a_strString.empty()) return kEarliestDate;
    for (const std::string_view pattern : {kDateTimePattern, std::string_view("yyyy-MM-dd")})
        if (const auto date = DateTime::Parse(Trim(a_strString), pattern)) return *date;
    Log::Warning("ToAtoDateTime => not a date : {}", a_strString);
    return kEarliestDate;
}

std::string HString::ToFtoa(float a_fValue) {
    return GeneralFormat(a_fValue, 7);
}

std::string HString::ToDtoa(double a_dValue) {
    return GeneralFormat(a_dValue, 15);
}

std::string HString::ToMoneyString(std::string_view a_strDigits) {
    std::string text = ToLtoa(ToAtol(DigitsOf(a_strDigits)));
    for (auto position = std::ssize(text) - 3; position > 0; position -= 3) text.insert(position, 1, ',');
    return text;
}

std::string HString::ToPhoneNumberString(std::string_view a_strText) {
    constexpr int kNationalDigits = 11;
    const std::string digits = DigitsOf(a_strText);
    const int count = int(digits.size());
    const int prefix = std::max(count - kNationalDigits, 0);

    std::string text;
    for (int i = 0; i < count; ++i) {
        if ((i == prefix && prefix > 0) || i == prefix + 3 || i == prefix + 7) text += '-';
        text += digits[i];
    }
    return text;
}

}  // namespace seoga
