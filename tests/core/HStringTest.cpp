/*
 * Checks the text functions against tables of inputs and expected answers, with no engine running.
 * Readers take the whole text or fall back to a default, which the tables choose so that it cannot
 * pass for a real result. Positions and lengths count characters, not bytes, hence the Korean
 * samples.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/HString.h"

namespace seoga {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TagText, ReadsOnlyTheFirstElementInsideTheWindow) {
    // An end of -1 means the end of the text, and positions outside it are pulled in. A value is
    // read if it starts inside the window, even if it closes beyond: in "<a>1</a>" it starts at 3,
    // so an end of 4 finds it and an end of 3 does not. The first closing tag ends the value
    // without regard to nesting, and an empty first element gives the default rather than the next
    // element's value.
    const struct {
        const char* text;
        int start, end;
        const char* value;
    } cases[] = {
        {"<a> 한\n글 </a>", 0, -1, " 한\n글 "},
        {"<u><a>7</a></u><a>9</a>", 0, -1, "7"},
        {"<a><a>x</a></a>", 0, -1, "<a>x"},
        {"</a><a>1</a>", -5, 99, "1"},
        {"<a>1</a><a>2</a>", 1, -1, "2"},
        {"<a>1</a>", 0, 4, "1"},
        {"<a>1</a>", 0, 3, "default"},
        {"<a>1</a>", 8, -1, "default"},
        {"<A>1</A>", 0, -1, "default"},
        {"<a></a><a>5</a>", 0, -1, "default"},
        {"<a>1", 0, -1, "default"},
        {"", 0, -1, "default"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HString::ParsingXml(c.text, "a", c.start, c.end, "default").String(), c.value) << c.text;
    // An empty tag name matches nothing, even where the text has "<>".
    EXPECT_TRUE(HString::ParsingXml("<>1</>", "").IsEmpty());
}

TEST(TagText, AListEndsAtAnEmptyOrUnclosedElementOrTheLimit) {
    const auto values = [](std::string_view a_strText, int a_nEnd = -1) {
        std::vector<int> numbers;
        for (const HString& value : HString::ParsingXmlAllNodes(a_strText, "a", 0, a_nEnd))
            numbers.push_back(value.ToAtoi());
        return numbers;
    };
    // The empty element ends the list, so the 3 behind it is not reached.
    EXPECT_THAT(values("<a>1</a>\n<a>2</a><a></a><a>3</a>"), ElementsAre(1, 2));
    EXPECT_THAT(values("<a>1</a><a>2"), ElementsAre(1));
    // The second value starts at 11, which is no longer below the limit.
    EXPECT_THAT(values("<a>1</a><a>2</a>", 11), ElementsAre(1));
}

TEST(TagText, CuttingATableIntoRowsIsLinearInItsSize) {
    // About 8 MB, cut in a fraction of a second. Copying or searching again what lies before or after each row
    // would take minutes.
    constexpr int kRows = 200'000;
    std::string table;
    for (int i = 0; i < kRows; ++i) table += "<item><A>" + std::to_string(i) + "</A><B>가나다</B></item>\n";

    // Started after the table is built, so only the cutting and reading is timed.
    const auto start = std::chrono::steady_clock::now();
    std::int64_t sum = 0;
    const std::vector<HString> rows = HString::ParsingXmlAllNodes(table, "item");
    for (const HString& row : rows) sum += row.ParsingXml("A").ToAtoi();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;

    // Stops the test here on an empty list, where back() would be undefined.
    ASSERT_EQ(rows.size(), std::size_t(kRows));
    EXPECT_EQ(rows.back().String(), "<A>199999</A><B>가나다</B>");
    // The sum of 0 to 199,999 is 19,999,900,000, too much for 32 bits.
    EXPECT_EQ(sum, std::int64_t(kRows) * (kRows - 1) / 2);
    EXPECT_LT(spent.count(), 20) << "seconds";
}

TEST(HString, FindsSplitsAndReplaces) {
    // With the last argument true the answer is the place behind the match: found at 2, plus 2
    // characters, gives 4.
    EXPECT_EQ(HString::Find("abab", "ab", 1, true), 4);
    EXPECT_EQ(HString::Find("ab", "b", 2), -1);
    EXPECT_EQ(HString::Find("ab", "b", -1), -1);
    // Matches do not overlap. After 0 and 2 a single letter is left over.
    EXPECT_THAT(HString::FindPosAll("aaaaa", "aa"), ElementsAre(0, 2));
    EXPECT_EQ(HString("abab").ReverseFind("ab"), 2);
    // Inserted text is not searched again, or this would never end.
    EXPECT_EQ(HString::Replace("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(HString::Replace("a", "", "b"), "a");
    // Each character of the argument separates by itself, so the backtick and the comma leave an
    // empty part between them, and the comma at the end leaves one behind it.
    EXPECT_THAT(HString("1`,2,").ParsingString("`,"), ElementsAre("1", "", "2", ""));
    // In UTF-8 the three syllables share their first two bytes, so splitting must compare whole
    // characters.
    EXPECT_THAT(HString("각가간").ParsingString("가"), ElementsAre("각", "간"));
    EXPECT_THAT(HString().ParsingString(","), IsEmpty());
    EXPECT_EQ(HString("a가b").length(), 3);
    EXPECT_EQ(HString("a가b").charAt(1), U'가');
}

TEST(HString, ReadsWholeNumbersOrGivesTheDefault) {
    EXPECT_EQ(HString::ToAtoi(" \t42\r\n"), 42);
    EXPECT_EQ(HString::ToAtoi("+007"), 7);
    EXPECT_EQ(HString::ToAtoi("-2147483648"), INT32_MIN);
    // White space around a number is accepted, but nothing else beside it. 2147483648 is one more
    // than an int holds and gives the default instead of wrapping.
    for (const char* text : {"", " ", "-", "+-1", "4.2", "1,000", "0x10", "1 2", "2147483648", "99999999999"})
        EXPECT_EQ(HString::ToAtoi(text, -9), -9) << text;
    EXPECT_EQ(HString::ToAtol("99999999999"), 99999999999);
    EXPECT_EQ(HString::ToAtou("4294967295"), UINT32_MAX);
    for (const char* text : {"-1", "4294967296"}) EXPECT_EQ(HString::ToAtou(text, 9), 9u) << text;
}

TEST(HString, ReadsFloatingNumbersOrGivesTheDefault) {
    // Commas may group the digits before the point but not after it. A number too large for a
    // double, the words for infinity and not-a-number, and hexadecimal all give the default.
    const std::pair<const char*, double> cases[] = {
        {"1,000.5", 1000.5}, {" +2.5E-1 ", 0.25}, {"-.5", -0.5}, {"3.", 3}, {"1e999", 9}, {"nan", 9},
        {"-inf", 9},         {"1.0,5", 9},        {"1e", 9},     {".", 9},  {"0x1p2", 9}, {"", 9},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(HString::ToAtod(text, 9), value) << text;
}

TEST(HString, WritesFloatingNumbersInTheGeneralFormat) {
    // A float keeps seven significant digits. 1234567 still fits and is written out, 1e7 needs an
    // eighth and turns to an exponent; on the small side the change comes between 0.00001 and
    // 0.0000015. Negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},      {-256, "-256"},       {1234567, "1234567"},    {1e7f, "1E+07"}, {-0.0f, "0"},
        {1e-5f, "0.00001"}, {1.5e-6f, "1.5E-06"}, {1.0f / 3, "0.3333333"}, {100, "100"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(HString::ToFtoa(value), text);
    // A double keeps fifteen digits, which hides the rounding error of this sum; in the next line
    // they round up to the next power of ten.
    EXPECT_EQ(HString::ToDtoa(0.1 + 0.2), "0.3");
    EXPECT_EQ(HString::ToDtoa(999999999999999.9), "1E+15");
}

TEST(HString, ReadsDatesOrGivesTheEarliest) {
    EXPECT_EQ(HString::ToDateTimeToA(HString::ToAtoDateTime("2024-02-29 13:05:09")), "2024-02-29 13:05:09");
    EXPECT_EQ(HString::ToAtoDateTime("2024-02-29"), (DateTime{2024, 2, 29}));
    // 2023 is no leap year, so the day does not exist.
    EXPECT_EQ(HString::ToAtoDateTime("2023-02-29"), kEarliestDate);
}

TEST(HString, GroupsPricesAndPhoneNumbers) {
    // Everything but digits is dropped, the minus sign included, and so are leading zeros. The
    // last one, twenty digits long, is beyond 64 bits and becomes 0.
    const std::pair<const char*, const char*> prices[] = {
        {"1234567", "1,234,567"}, {"100000", "100,000"}, {"-1500", "1,500"},
        {"12a34", "1,234"},       {"007", "7"},          {"99999999999999999999", "0"},
    };
    for (const auto& [digits, text] : prices) EXPECT_EQ(HString::ToMoneyString(digits), text);
    // Groups of 3, 4 and the rest. With twelve digits the extra one goes in front as a group of
    // its own; a number as short as 112 stays whole.
    const std::pair<const char*, const char*> phones[] = {
        {"010 1234 5678", "010-1234-5678"},
        {"0101234567", "010-1234-567"},
        {"101012345678", "1-010-1234-5678"},
        {"112", "112"},
    };
    for (const auto& [digits, text] : phones) EXPECT_EQ(HString::ToPhoneNumberString(digits), text);
}

TEST(HString, ChecksNamesAndAddresses) {
    for (const char* name : {"", "하늘Sky7", "ㄱ힣"}) EXPECT_TRUE(HString::IsNameString(name)) << name;
    for (const char* name : {"하 늘", "a_b", "a\n", "😀", "\xEA\xB0"}) EXPECT_FALSE(HString::IsNameString(name)) << name;
    // Not the same set as above: the underscore stays here though the check refuses it, and the
    // single consonant goes though the check accepts it.
    EXPECT_EQ(HString::ReplaceToNameString("a b_ㄱ가!\xFF"), "ab_가");
    EXPECT_TRUE(HString::IsEmailString("a.독자1@mail.example.kr"));
    for (const char* address : {"a@b", "a.@example.kr", "a@example.kr "})
        EXPECT_FALSE(HString::IsEmailString(address)) << address;
}

TEST(HString, EscapesAndRestores) {
    EXPECT_EQ(HString::EscapeXMLValue("<'&lt;\">"), "&lt;&apos;&amp;lt;&quot;&gt;");
    // Has to restore in one sweep. Turning "&amp;" into "&" first and then looking for "&lt;"
    // would make a "<" of text that never was one.
    EXPECT_EQ(HString::UnescapeXMLValue("&lt;&apos;&amp;lt;&quot;&gt;"), "<'&lt;\">");
    HString query("'\"");
    EXPECT_EQ(query.ToQueryString(), R"(\[sq\]\[dq\])");
    EXPECT_EQ(query.RestoreFromQueryString(), "'\"");
}

TEST(HString, SearchesXmlAndBuildsJson) {
    // An element is listed if its name or its text matches: "pet" comes in through its text, which
    // is given without the inner tags.
    const auto items = HString::SearchXmlAllNodes("<cat>1</cat><dog>2</dog><pet>a <b>cat</b></pet>", "cat");
    EXPECT_THAT(items, ElementsAre(testing::FieldsAre("cat", "1"), testing::FieldsAre("pet", "a cat")));
    EXPECT_THROW(HString::SearchXmlAllNodes("<cat>", "cat"), std::invalid_argument);

    EXPECT_EQ(HString::ToJsonObject({{"a", "1"}}).dump(), R"({"a":"1"})");
    EXPECT_EQ(HString::ToJsonArray(std::vector<std::string>{"x", "x"}).size(), 2u);
}

TEST(HString, AesAgreesWithOpenssl) {
    // printf '서가 bookshelf' | openssl enc -aes-256-cbc -base64 -K <SHA-256 of 열쇠> -iv <16 zero bytes>
    constexpr std::string_view kCipherText = "nQ4JGvffzJ8zdubm3sCb+DRfDUSxYfZpIzHWtkXtoQM=";
    EXPECT_EQ(HString::EncryptAES256("서가 bookshelf", "열쇠"), kCipherText);
    EXPECT_EQ(HString::DecryptAES256(kCipherText, "열쇠"), "서가 bookshelf");
    // A wrong key and unreadable input both give an empty text, not an exception.
    EXPECT_EQ(HString::DecryptAES256(kCipherText, "wrong"), "");
    EXPECT_EQ(HString::DecryptAES256("not Base64!", "열쇠"), "");
}

}  // namespace
}  // namespace seoga
