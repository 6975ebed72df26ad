/*
 * Looks up request fields in layers: Number and Word build on Text, which builds on Optional,
 * which builds on Find. A missing field and an empty one thus end in the same malformed refusal,
 * unless the caller asks through Optional. The views returned point into the request's fields and
 * must not outlive them.
 */
#include "service/Call.h"

#include <algorithm>

#include "common/Text.h"
#include "platform/Clock.h"

namespace seoga::service {

const FormField* Form::Find(std::string_view a_strName) const {
    const auto field = std::ranges::find(m_fields, a_strName, &FormField::strName);
    return field == m_fields.end() ? nullptr : &*field;
}

// "f" wins whenever it is present, even with an empty value; "func" is read only without it.
std::string_view Form::Function() const {
    return Optional(Find("f") ? "f" : "func");
}

std::string_view Form::Optional(std::string_view a_strName) const {
    const FormField* field = Find(a_strName);
    return field ? field->strValue : std::string_view();
}

std::string_view Form::Text(std::string_view a_strName) const {
    const std::string_view text = Optional(a_strName);
    if (text.empty()) throw Refusal{Code::kMalformed};
    return text;
}

std::string_view Form::Word(std::string_view a_strName) const {
    const std::string_view text = Text(a_strName);
    if (text.find_first_of("<>`") != text.npos) throw Refusal{Code::kMalformed};
    return text;
}

int Form::Number(std::string_view a_strName) const {
    const std::optional<int> number = ParseExactly<int>(Text(a_strName));
    if (!number) throw Refusal{Code::kMalformed};
    return *number;
}

const FormField& Form::File(std::string_view a_strName) const {
    const FormField* field = Find(a_strName);
    if (!field || !field->strFileName) throw Refusal{Code::kMalformed};
    return *field;
}

std::string Call::ContentAddress() const {
    if (!strContentAddress.empty()) return std::string(strContentAddress);
    return fmt::format("{}{}", strAddress, kContentPath.substr(0, kContentPath.size() - 1));
}

std::string Today() {
    return Clock::Now().Format("yyyy-MM-dd");
}

std::string Moment(int a_nDaysFromNow) {
    // The 64-bit type makes the product below 64-bit too; 25000 days are 2160000000 seconds, more
    // than a 32-bit int holds.
    constexpr std::int64_t kSecondsPerDay = std::int64_t{24} * 60 * 60;
    return DateTime::FromUnixTime(Clock::UnixTime() + a_nDaysFromNow * kSecondsPerDay).Format("yyyy-MM-dd HH:mm:ss");
}

}  // namespace seoga::service
