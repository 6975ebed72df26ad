#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/Database.h"
#include "platform/Http.h"
#include "service/Rulebook.h"

namespace seoga::service {

inline constexpr std::string_view kContentPath = "/content/";

/// The result codes that mean the same in every call.
namespace Code {
inline constexpr int kSuccess = 1;
inline constexpr int kMalformed = 900;
inline constexpr int kUnknownUser = 901;
inline constexpr int kBooksFailed = 902;
}  // namespace Code

/// Thrown to end a call with a failure code. Whatever the call wrote to the books is undone.
struct Refusal {
    int nCode;
    /// Elements that the answer carries after the code.
    std::string strDetail;
};

/// The fields of a request. Asking for one that is missing or unfit refuses the call as malformed.
class Form {
public:
    explicit Form(std::span<const FormField> a_fields) : m_fields(a_fields) {}

    std::string_view Function() const;
    /// Empty when missing.
    std::string_view Optional(std::string_view a_strName) const;
    /// Not empty.
    std::string_view Text(std::string_view a_strName) const;
    /// A text that is safe to repeat in an answer: it holds no tag and no list separator.
    std::string_view Word(std::string_view a_strName) const;
    int Number(std::string_view a_strName) const;
    const FormField& File(std::string_view a_strName) const;

private:
    const FormField* Find(std::string_view a_strName) const;

    std::span<const FormField> m_fields;
};

/// One request, and all that answering it may use. It runs as one transaction.
struct Call {
    Form form;
    Database& books;
    const Rulebook& rules;
    /// The service's own base address.
    std::string_view strAddress;
    /// Where another server serves the packed content; empty when the service serves it itself.
    std::string_view strContentAddress;

    std::string ContentAddress() const;
};

/// Today and now, as the books write them.
std::string Today();
std::string Moment(int a_nDaysFromNow = 0);

}  // namespace seoga::service
