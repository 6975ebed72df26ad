#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Clock.h"

namespace seoga {

using JsonNode = nlohmann::ordered_json;

/// What a date that is missing or unreadable reads as.
inline constexpr DateTime kEarliestDate{1, 1, 1, 0, 0, 0};
/// The pattern of every time stamp.
inline constexpr std::string_view kDateTimePattern = "yyyy-MM-dd HH:mm:ss";

/// A UTF-8 text, and the framework's text toolbox. Positions count bytes. The static members run on any thread.
///
/// Tag text is the app's record format: a flat run of <name>value</name>, with no attributes, escapes or depth.
///
///     const int result = HString::ParsingXml(answer, "rc").ToAtoi();
class HString {
public:
    struct SearchXmlItem {
        std::string strKey;
        std::string strValue;
    };

    HString() = default;
    explicit HString(std::string_view a_strString) : m_string(a_strString) {}

    // ---- The held text

    const std::string& String() const& { return m_string; }
    std::string String() && { return std::move(m_string); }
    std::string ToString() const { return m_string; }
    operator std::string_view() const { return m_string; }

    /// These five count and give characters, not bytes. charAt throws std::out_of_range past the end.
    int length() const;
    int byteLength() const { return length(); }
    char32_t charAt(int a_nIndex) const { return GetBuffer().at(a_nIndex); }
    std::u32string GetBuffer() const;
    std::u32string Tochar() const { return GetBuffer(); }

    bool IsEmpty() const { return m_string.empty(); }
    bool IsEqual(std::string_view a_strOther) const { return m_string == a_strOther; }

    void SetString(std::string_view a_strString) { m_string = a_strString; }
    void SetNumber(int a_nValue) { m_string = ToItoa(a_nValue); }
    void SetNumber(std::int64_t a_lValue) { m_string = ToLtoa(a_lValue); }
    void SetNumber(float a_fValue) { m_string = ToFtoa(a_fValue); }
    void SetNumber(double a_dValue) { m_string = ToDtoa(a_dValue); }
    /// These two change the Latin letters.
    void ToUpperString();
    void ToLowerString();

    // ---- Tag text

    /// The value of the first element of that name; the default when that one is missing, empty or unclosed, or when
    /// its close tag begins past the end position.
    static HString ParsingXml(std::string_view a_strString, std::string_view a_strVariable, int a_nSearchStartPos = 0,
                              int a_nSearchEndPos = -1, std::string_view a_strDefaultVal = "");
    HString ParsingXml(std::string_view a_strVariable, int a_nSearchStartPos = 0, int a_nSearchEndPos = -1,
                       std::string_view a_strDefaultVal = "") const {
        return ParsingXml(m_string, a_strVariable, a_nSearchStartPos, a_nSearchEndPos, a_strDefaultVal);
    }

    /// The values of a repeated element, up to the first that is empty or unclosed. Linear in the text's size.
    static std::vector<HString> ParsingXmlAllNodes(std::string_view a_strString, std::string_view a_strVariable,
                                                   int a_nSearchStartPos = 0, int a_nSearchEndPos = -1);
    std::vector<HString> ParsingXmlAllNodes(std::string_view a_strVariable, int a_nSearchStartPos = 0,
                                            int a_nSearchEndPos = -1) const {
        return ParsingXmlAllNodes(m_string, a_strVariable, a_nSearchStartPos, a_nSearchEndPos);
    }

    /// One element. The value is written as it is.
    static std::string ToXmlString(std::string_view a_strKey, std::string_view a_strValue);
    static std::string ToXmlString(std::string_view a_strKey, int a_nValue);
    static std::string ToXmlString(std::string_view a_strKey, float a_fValue);

    // ---- Searching and cutting

    /// -1 when there is none. With the flag, the position just past the keyword.
    static int Find(std::string_view a_strString, std::string_view a_strKeyword, int a_nStartPos = 0,
                    bool a_bIndicateKeywordNextPos = false);
    /// Matches never overlap.
    static std::vector<int> FindPosAll(std::string_view a_strTarget, std::string_view a_strKeyword, int a_nStartPos = 0,
                                       bool a_bIndicateKeywordNextPos = false);
    int ReverseFind(std::string_view a_strKeyword) const;

    /// Replaces every occurrence.
    static std::string Replace(std::string_view a_strString, std::string_view a_strOrigin,
                               std::string_view a_strNewString);
    void Replace(std::string_view a_strOrigin, std::string_view a_strNewString) {
        m_string = Replace(m_string, a_strOrigin, a_strNewString);
    }

    /// Splits at every character of the tokens and keeps empty pieces. The empty text has no pieces.
    static std::vector<std::string> ParsingString(std::string_view a_strString, std::string_view a_strTokkens);
    std::vector<std::string> ParsingString(std::string_view a_strTokkens) const {
        return ParsingString(m_string, a_strTokkens);
    }

    /// Without the white space at both ends.
    static std::string_view Trim(std::string_view a_strString);

    // ---- Numbers from text: anything but a whole, well-formed number within range gives the default

    static int ToAtoi(std::string_view a_strString, int a_nDefault = 0);
    static std::uint32_t ToAtou(std::string_view a_strString, std::uint32_t a_uDefault = 0);
    static std::int64_t ToAtol(std::string_view a_strString, std::int64_t a_lDefault = 0);
    static float ToAtof(std::string_view a_strString, float a_fDefault = 0);
    static double ToAtod(std::string_view a_strString, double a_dDefault = 0);
    /// A time stamp or a date alone; else kEarliestDate.
    static DateTime ToAtoDateTime(std::string_view a_strString);

    int ToAtoi(int a_nDefault = 0) const { return ToAtoi(m_string, a_nDefault); }
    std::uint32_t ToAtou(std::uint32_t a_uDefault = 0) const { return ToAtou(m_string, a_uDefault); }
    std::int64_t ToAtol(std::int64_t a_lDefault = 0) const { return ToAtol(m_string, a_lDefault); }
    float ToAtof(float a_fDefault = 0) const { return ToAtof(m_string, a_fDefault); }
    double ToAtod(double a_dDefault = 0) const { return ToAtod(m_string, a_dDefault); }
    DateTime ToAtoDateTime() const { return ToAtoDateTime(m_string); }

    // ---- Numbers as text

    static std::string ToItoa(int a_nValue) { return std::to_string(a_nValue); }
    static std::string ToUtoa(std::uint32_t a_uValue) { return std::to_string(a_uValue); }
    static std::string ToLtoa(std::int64_t a_lValue) { return std::to_string(a_lValue); }
    /// At most 7 and 15 significant digits; "1E+07" beyond them.
    static std::string ToFtoa(float a_fValue);
    static std::string ToDtoa(double a_dValue);
    static std::string ToDateTimeToA(const DateTime& a_date) { return a_date.Format(kDateTimePattern); }
    /// "1,234,567". Only the digits count, so there is never a sign.
    static std::string ToMoneyString(int a_nAmount) { return ToMoneyString(ToItoa(a_nAmount)); }
    static std::string ToMoneyString(std::string_view a_strDigits);
    /// "010-1234-5678"
    static std::string ToPhoneNumberString(std::string_view a_strText);

    // ---- Checks

    /// Only Latin letters, digits and Hangul, single letters included. The empty text passes.
    static bool IsNameString(std::string_view a_strString);
    /// Keeps Latin letters, digits, Hangul syllables and "_".
    static std::string ReplaceToNameString(std::string_view a_strString);
    static bool IsEmailString(std::string_view a_strEmail);
    static bool ISContainNumberChar(std::string_view a_string);
    static bool ISContainAlphabetChar(std::string_view a_string);
    static bool IsContainSpecialChar(std::string_view a_string);
    /// Letters and digits. Not for secrets.
    static std::string CreateRandomString(int a_nLength);

    // ---- Other formats

    /// Hides and restores both kinds of quotes.
    static std::string ToQueryString(std::string_view a_strString);
    static std::string RestoreFromQueryString(std::string_view a_strString);
    const std::string& ToQueryString() { return m_string = ToQueryString(m_string); }
    const std::string& RestoreFromQueryString() { return m_string = RestoreFromQueryString(m_string); }

    /// The top-level elements of real XML whose name or text holds the keyword.
    /// Throws std::invalid_argument when the text is not well-formed.
    static std::vector<SearchXmlItem> SearchXmlAllNodes(std::string_view a_strString, std::string_view a_strKeyword);
    std::vector<SearchXmlItem> SearchXmlAllNodes(std::string_view a_strKeyword) const {
        return SearchXmlAllNodes(m_string, a_strKeyword);
    }
    static std::string EscapeXMLValue(std::string_view a_strXml);
    static std::string UnescapeXMLValue(std::string_view a_strXml);

    /// Throws std::invalid_argument when the text is not JSON.
    static JsonNode ParsingJsonNode(std::string_view a_strString);
    static JsonNode ToJsonObject(const std::map<std::string, std::string>& a_dicMembers);
    /// An object, too: each text is filed under a fresh GUID.
    static JsonNode ToJsonArray(std::span<const std::string> a_ltTexts);

    /// Base64 of AES-256-CBC under the key's SHA-256. What does not decipher gives "".
    static std::string EncryptAES256(std::string_view a_strString, std::string_view a_strKey);
    static std::string DecryptAES256(std::string_view a_strString, std::string_view a_strKey);

private:
    std::string m_string;
};

}  // namespace seoga
