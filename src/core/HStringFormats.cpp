#include <array>
#include <ranges>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "core/HString.h"
#include "core/Xml.h"
#include "platform/Crypto.h"
#include "platform/Log.h"

namespace seoga {
namespace {

struct Escape {
    std::string_view strPlain;
    std::string_view strEscaped;
};

// The ampersand is escaped first and restored last, since the other escapes hold one.
constexpr Escape kXmlEscapes[] = {{"&", "&amp;"}, {"'", "&apos;"}, {"\"", "&quot;"}, {">", "&gt;"}, {"<", "&lt;"}};
constexpr Escape kQueryEscapes[] = {{"\"", R"(\[dq\])"}, {"'", R"(\[sq\])"}};

constexpr std::array<std::uint8_t, 16> kZeroVector{};

std::string Escaped(std::string_view a_strText, std::span<const Escape> a_escapes) {
    std::string text(a_strText);
    for (const auto& [plain, escaped] : a_escapes) text = HString::Replace(text, plain, escaped);
    return text;
}

std::string Restored(std::string_view a_strText, std::span<const Escape> a_escapes) {
    std::string text(a_strText);
    for (const auto& [plain, escaped] : a_escapes | std::views::reverse) text = HString::Replace(text, escaped, plain);
    return text;
}

std::string NewGuid() {
    std::string guid = Crypto::ToHex(Crypto::RandomBytes(16));
    for (const std::size_t position : {8, 13, 18, 23}) guid.insert(position, 1, '-');
    return guid;
}

}  // namespace

std::string HString::ToQueryString(std::string_view a_strString) {
    return Escaped(a_strString, kQueryEscapes);
}

std::string HString::RestoreFromQueryString(std::string_view a_strString) {
    return Restored(a_strString, kQueryEscapes);
}

std::string HString::EscapeXMLValue(std::string_view a_strXml) {
    return Escaped(a_strXml, kXmlEscapes);
}

std::string HString::UnescapeXMLValue(std::string_view a_strXml) {
    return Restored(a_strXml, kXmlEscapes);
}

std::vector<HString::SearchXmlItem> HString::SearchXmlAllNodes(std::string_view a_strString,
                                                               std::string_view a_strKeyword) {
    std::vector<SearchXmlItem> items;
    if (a_strString.empty() || a_strKeyword.empty()) return items;

    pugi::xml_document document;
    for (const pugi::xml_node child : Xml::Parse(document, ToXmlString("root", a_strString))) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        SearchXmlItem item{std::string(name.substr(Find(name, ":") + 1)), Xml::InnerText(child)};
        if (Find(item.strKey, a_strKeyword) >= 0 || Find(item.strValue, a_strKeyword) >= 0)
            items.push_back(std::move(item));
    }
    return items;
}

JsonNode HString::ParsingJsonNode(std::string_view a_strString) {
    try {
        return JsonNode::parse(a_strString);
    } catch (const JsonNode::exception& error) {
        throw std::invalid_argument(std::string("not JSON : ") + error.what());
    }
}

JsonNode HString::ToJsonObject(const std::map<std::string, std::string>& a_dicMembers) {
    return JsonNode(a_dicMembers);
}

JsonNode HString::ToJsonArray(std::span<const std::string> a_ltTexts) {
    JsonNode node = JsonNode::object();
    for (const std::string& text : a_ltTexts) node[NewGuid()] = text;
    return node;
}

std::string HString::EncryptAES256(std::string_view a_strString, std::string_view a_strKey) {
    const Bytes key = Crypto::Sha256(AsBytes(a_strKey));
    return Crypto::ToBase64(Crypto::Encrypt(Crypto::Cipher::Aes256, AsBytes(a_strString), key, kZeroVector).value());
}

std::string HString::DecryptAES256(std::string_view a_strString, std::string_view a_strKey) {
    const Bytes key = Crypto::Sha256(AsBytes(a_strKey));
    if (const auto data = Crypto::FromBase64(a_strString))
        if (const auto plain = Crypto::Decrypt(Crypto::Cipher::Aes256, *data, key, kZeroVector))
            return std::string(AsText(*plain));
    Log::Warning("DecryptAES256 => the text does not decipher");
    return "";
}

}  // namespace seoga
