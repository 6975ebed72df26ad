#include "core/HString.h"

#include <algorithm>
#include <optional>

#include <re2/re2.h>

#include "platform/Random.h"
#include "platform/Utf8.h"

namespace seoga {
namespace {

constexpr auto npos = std::string_view::npos;

/// Walks the successive elements of one name. The values are views into the text.
class TagReader {
public:
    TagReader(std::string_view a_strText, std::string_view a_strName, int a_nStart, int a_nLimit)
        : m_strText(a_strName.empty() ? std::string_view() : a_strText),
          m_strOpen(std::string("<").append(a_strName).append(">")),
          m_strClose(std::string("</").append(a_strName).append(">")),
          m_nPosition(std::max(a_nStart, 0)),
          m_nLimit(a_nLimit < 0 ? npos : a_nLimit) {}

    /// None at the end, and at an element that is empty, unclosed or closed past the limit.
    std::optional<std::string_view> Next() {
        const std::size_t open = m_strText.find(m_strOpen, m_nPosition);
        if (open == npos) return std::nullopt;
        const std::size_t start = open + m_strOpen.size();
        const std::size_t close = m_strText.find(m_strClose, start);
        if (close == npos || close > m_nLimit || close == start) return std::nullopt;
        m_nPosition = close + m_strClose.size();
        return m_strText.substr(start, close - start);
    }

private:
    std::string_view m_strText;
    std::string m_strOpen;
    std::string m_strClose;
    std::size_t m_nPosition;
    std::size_t m_nLimit;
};

/// The character that the text begins with: its lead byte and the continuation bytes after it.
std::string_view FirstCharacter(std::string_view a_strText) {
    std::size_t size = 1;
    while (size < a_strText.size() && (a_strText[size] & 0xC0) == 0x80) ++size;
    return a_strText.substr(0, size);
}

}  // namespace

int HString::length() const {
    return int(Utf8::Length(m_string));
}

std::u32string HString::GetBuffer() const {
    return Utf8::Decode(m_string);
}

void HString::ToUpperString() {
    for (char& c : m_string)
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
}

void HString::ToLowerString() {
    for (char& c : m_string)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
}

HString HString::ParsingXml(std::string_view a_strString, std::string_view a_strVariable, int a_nSearchStartPos,
                            int a_nSearchEndPos, std::string_view a_strDefaultVal) {
    TagReader reader(a_strString, a_strVariable, a_nSearchStartPos, a_nSearchEndPos);
    return HString(reader.Next().value_or(a_strDefaultVal));
}

std::vector<HString> HString::ParsingXmlAllNodes(std::string_view a_strString, std::string_view a_strVariable,
                                                 int a_nSearchStartPos, int a_nSearchEndPos) {
    std::vector<HString> values;
    TagReader reader(a_strString, a_strVariable, a_nSearchStartPos, a_nSearchEndPos);
    while (const auto value = reader.Next()) values.emplace_back(*value);
    return values;
}

std::string HString::ToXmlString(std::string_view a_strKey, std::string_view a_strValue) {
    return std::string("<").append(a_strKey).append(">").append(a_strValue).append("</").append(a_strKey).append(">");
}

std::string HString::ToXmlString(std::string_view a_strKey, int a_nValue) {
    return ToXmlString(a_strKey, ToItoa(a_nValue));
}

std::string HString::ToXmlString(std::string_view a_strKey, float a_fValue) {
    return ToXmlString(a_strKey, ToFtoa(a_fValue));
}

int HString::Find(std::string_view a_strString, std::string_view a_strKeyword, int a_nStartPos,
                  bool a_bIndicateKeywordNextPos) {
    if (a_strKeyword.empty() || a_nStartPos < 0) return -1;
    const std::size_t found = a_strString.find(a_strKeyword, a_nStartPos);
    if (found == npos) return -1;
    return int(a_bIndicateKeywordNextPos ? found + a_strKeyword.size() : found);
}

std::vector<int> HString::FindPosAll(std::string_view a_strTarget, std::string_view a_strKeyword, int a_nStartPos,
                                     bool a_bIndicateKeywordNextPos) {
    std::vector<int> positions;
    for (int next = a_nStartPos; (next = Find(a_strTarget, a_strKeyword, next, true)) >= 0;)
        positions.push_back(a_bIndicateKeywordNextPos ? next : next - int(a_strKeyword.size()));
    return positions;
}

int HString::ReverseFind(std::string_view a_strKeyword) const {
    const std::size_t found = a_strKeyword.empty() ? npos : m_string.rfind(a_strKeyword);
    return found == npos ? -1 : int(found);
}

std::string HString::Replace(std::string_view a_strString, std::string_view a_strOrigin,
                             std::string_view a_strNewString) {
    std::string result;
    for (int found = 0; (found = Find(a_strString, a_strOrigin)) >= 0;) {
        result.append(a_strString.substr(0, found)).append(a_strNewString);
        a_strString.remove_prefix(found + a_strOrigin.size());
    }
    result.append(a_strString);
    return result;
}

std::vector<std::string> HString::ParsingString(std::string_view a_strString, std::string_view a_strTokkens) {
    if (a_strString.empty()) return {};
    std::vector<std::string> pieces(1);
    while (!a_strString.empty()) {
        const std::string_view character = FirstCharacter(a_strString);
        a_strString.remove_prefix(character.size());
        if (a_strTokkens.find(character) == npos)
            pieces.back() += character;
        else
            pieces.emplace_back();
    }
    return pieces;
}

std::string_view HString::Trim(std::string_view a_strString) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = a_strString.find_first_not_of(kWhiteSpace);
    if (first == npos) return {};
    return a_strString.substr(first, a_strString.find_last_not_of(kWhiteSpace) - first + 1);
}

bool HString::IsNameString(std::string_view a_strString) {
    static const RE2 kName("[A-Za-z0-9ㄱ-힣]*");
    return RE2::FullMatch(a_strString, kName);
}

std::string HString::ReplaceToNameString(std::string_view a_strString) {
    static const RE2 kForeign("[^a-zA-Z0-9가-힣_]");
    // A pattern steps over bytes that are not UTF-8; as U+FFFD they go with the rest.
    std::string name = Utf8::Encode(Utf8::Decode(a_strString));
    RE2::GlobalReplace(&name, kForeign, "");
    return name;
}

bool HString::IsEmailString(std::string_view a_strEmail) {
    static const RE2 kEmail(
        R"([0-9a-zA-Z]([-.\pL\p{Nd}_]*[0-9a-zA-Z])*@([0-9a-zA-Z][-\pL\p{Nd}_]*[0-9a-zA-Z]\.)+[a-zA-Z]{2,9})");
    return RE2::FullMatch(a_strEmail, kEmail);
}

bool HString::ISContainNumberChar(std::string_view a_string) {
    return a_string.find_first_of("0123456789") != npos;
}

bool HString::ISContainAlphabetChar(std::string_view a_string) {
    static const RE2 kLetter("[A-Za-z]");
    return RE2::PartialMatch(a_string, kLetter);
}

bool HString::IsContainSpecialChar(std::string_view a_string) {
    return a_string.find_first_of(R"(~!@#$%^&*()=+|\/:;?<>'")") != npos;
}

std::string HString::CreateRandomString(int a_nLength) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text(std::max(a_nLength, 0), ' ');
    for (char& c : text) c = kAlphabet[Random::Int(0, int(kAlphabet.size()))];
    return text;
}

}  // namespace seoga
