/*
 * Holds the children of a node twice: a list gives their order, and a map finds them by key.
 * Adopt, Remove and RemoveChildren change both together, while sorting and shuffling touch the
 * list alone. The JSON and XML readers build the tree through GetChild and SetChild, which create
 * what is missing, and the writers walk the list. Children are shared, but their parent pointer is
 * a plain one, so it has to be reset when a child leaves or the parent dies.
 */
#include "core/HKeyValueDataNode.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "core/Xml.h"
#include "platform/Random.h"

namespace seoga {
namespace {

using Ptr = HKeyValueDataNode::Ptr;

Ptr ClearedIfExpired(Ptr a_pNode) {
    // Expiry takes effect only on access through Item. Clear keeps the expiry time, so a value set
    // later is dropped at the next access too, unless the time is moved on.
    if (a_pNode->IsExpired()) a_pNode->Clear();
    return a_pNode;
}

std::string ValueText(const JsonNode& a_json) {
    if (a_json.is_string()) return a_json.get<std::string>();
    // Integers pass through double as well, so they are exact only up to 2^53.
    if (a_json.is_number()) return HString::ToDtoa(a_json.get<double>());
    if (a_json.is_boolean()) return a_json.get<bool>() ? "True" : "False";
    // Objects and arrays give an empty text; ReadJson puts their content into children.
    return a_json.is_null() ? "null" : "";
}

std::string Unquoted(const std::string& a_strText) {
    // From three characters up, so a text of just two quotes stays as it is.
    const bool quoted = a_strText.size() >= 3 && a_strText.starts_with('"') && a_strText.ends_with('"');
    return quoted ? a_strText.substr(1, a_strText.size() - 2) : a_strText;
}

/// Orders as a dictionary does: by letter first, and only then small before capital.
std::pair<std::string, std::string> DictionaryOrder(const HValue& a_value) {
    HString letters(a_value.Value());
    letters.ToLowerString();
    std::string capitals;
    // One digit per byte breaks ties between equal letters: "ab" gives 00, "aB" 01 and "Ab" 10, so
    // they sort in that order.
    for (const char c : a_value.Value()) capitals += c >= 'A' && c <= 'Z' ? '1' : '0';
    return {letters.String(), capitals};
}

}  // namespace

HKeyValueDataNode::HKeyValueDataNode(std::string_view a_strKey, std::string_view a_strValue, NodeType a_type,
                                     std::string_view a_strKeyArray)
    : KeyArray(a_strKeyArray), m_nodeType(a_type), m_strKey(a_strKey) {
    if (!a_strValue.empty()) SetText(a_strValue);
}

HKeyValueDataNode::~HKeyValueDataNode() {
    // Children held elsewhere outlive this node and must not keep a pointer to it.
    RemoveChildren();
}

void HKeyValueDataNode::SetKey(std::string_view a_strKey) {
    if (a_strKey.empty() || !m_pParent || m_pParent->ContainsKey(a_strKey)) return;
    auto entry = m_pParent->m_dic.extract(m_strKey);
    // No entry when the child is filed under something other than its Key, as array items from XML
    // are.
    if (!entry) return;
    entry.key() = m_strKey = a_strKey;
    m_pParent->m_dic.insert(std::move(entry));
}

void HKeyValueDataNode::Clear() {
    SetText("");
    RemoveChildren();
}

Ptr HKeyValueDataNode::GetChild(std::string_view a_strKey) {
    if (const auto found = m_dic.find(a_strKey); found != m_dic.end()) return found->second;
    Adopt(Count(), std::string(a_strKey), std::make_shared<HKeyValueDataNode>());
    return m_list.back();
}

Ptr HKeyValueDataNode::Item(std::string_view a_strKey) {
    return ClearedIfExpired(GetChild(a_strKey));
}

Ptr HKeyValueDataNode::Item(int a_nIndex) {
    return a_nIndex >= 0 && a_nIndex < Count() ? ClearedIfExpired(m_list[a_nIndex]) : nullptr;
}

void HKeyValueDataNode::SetChild(std::string_view a_strKey, Ptr a_pNode) {
    // A free key takes the node itself. Otherwise its content is copied by way of JSON, and the
    // node passed in stays outside the tree.
    if (!ContainsKey(a_strKey)) return Adopt(Count(), std::string(a_strKey), std::move(a_pNode));
    const Ptr existing = SetChild(a_strKey, a_pNode->Value());
    existing->SetJsonNode(a_pNode->ToJsonNode());
}

Ptr HKeyValueDataNode::SetChild(std::string_view a_strKey, std::string_view a_strValue) {
    Ptr child = GetChild(a_strKey);
    child->SetText(a_strValue);
    return child;
}

void HKeyValueDataNode::SetItem(int a_nIndex, Ptr a_pNode) {
    if (a_nIndex >= 0 && a_nIndex < Count()) SetChild(m_list[a_nIndex]->Key(), std::move(a_pNode));
}

void HKeyValueDataNode::AddChild(Ptr a_pNode) {
    // With "0" and "2" left, Count is 2, which is taken, so the node becomes "3". Under a taken
    // number SetChild would merge it into that child.
    int number = Count();
    while (ContainsKey(HString::ToItoa(number))) ++number;
    SetChild(HString::ToItoa(number), std::move(a_pNode));
}

void HKeyValueDataNode::InsertChild(int a_nIndex, std::string_view a_strKey, Ptr a_pNode) {
    std::string key(a_strKey);  // The view may be into the child that goes.
    if (ContainsKey(key)) Remove(GetChild(key));
    // The position counts after the removal: with a, b and c, inserting a new "a" at 3 is clamped
    // to 2 and puts it last.
    Adopt(std::clamp(a_nIndex, 0, Count()), std::move(key), std::move(a_pNode));
}

Ptr HKeyValueDataNode::InsertChild(int a_nIndex, std::string_view a_strKey, std::string_view a_strValue) {
    Ptr child = std::make_shared<HKeyValueDataNode>(a_strKey, a_strValue);
    InsertChild(a_nIndex, a_strKey, child);
    return child;
}

void HKeyValueDataNode::RemoveAt(int a_nIndex) {
    if (a_nIndex >= 0 && a_nIndex < Count()) Remove(m_list[a_nIndex]);
}

void HKeyValueDataNode::RemoveKey(std::string_view a_strKey) {
    // Key comes first, then the filed key: the second of two repeated XML elements is found by its
    // element name or by "1".
    if (const auto found = std::ranges::find(m_list, a_strKey, &HKeyValueDataNode::Key); found != m_list.end())
        Remove(*found);
    else if (ContainsKey(a_strKey))
        Remove(GetChild(a_strKey));
}

void HKeyValueDataNode::RemoveEmptyValues() {
    // Backwards, since a removal shifts the positions behind it.
    for (int i = Count() - 1; i >= 0; --i)
        if (m_list[i]->Value().empty()) RemoveAt(i);
}

void HKeyValueDataNode::Adopt(int a_nIndex, std::string a_strKey, Ptr a_pNode) {
    // The key must be free and the index within 0 to Count. With a taken key the map would keep
    // its old entry while the list grew.
    a_pNode->m_pParent = this;
    a_pNode->m_strKey = a_strKey;
    m_list.insert(m_list.begin() + a_nIndex, a_pNode);
    m_dic.emplace(std::move(a_strKey), std::move(a_pNode));
}

void HKeyValueDataNode::Remove(Ptr a_pChild) {
    // Another tree may have taken the child since; its parent pointer is then left alone. The
    // child is passed by value because callers hand in elements of the list erased from here.
    if (a_pChild->m_pParent == this) a_pChild->m_pParent = nullptr;
    std::erase(m_list, a_pChild);
    // By pointer, as the filed key can differ from Key.
    std::erase_if(m_dic, [&](const auto& a_entry) { return a_entry.second == a_pChild; });
}

void HKeyValueDataNode::RemoveChildren() {
    for (const Ptr& child : m_list)
        if (child->m_pParent == this) child->m_pParent = nullptr;
    m_list.clear();
    m_dic.clear();
}

void HKeyValueDataNode::ShuffleChilds() {
    for (int i = 0; i < Count(); ++i) std::swap(m_list[i], m_list[Random::Int(i, Count())]);
}

template <class Measure>
bool HKeyValueDataNode::SortBy(std::string_view a_strSortKey, bool a_bDescending, Measure a_measure) {
    if (Count() < 2 || !m_list.front()->ContainsKey(a_strSortKey)) return false;
    // Only the first child was checked for the key. Item creates it, empty, in others that lack
    // it, so sorting can add children.
    const auto measure = [&](const Ptr& a_pChild) { return std::invoke(a_measure, *a_pChild->Item(a_strSortKey)); };
    if (a_bDescending)
        std::ranges::stable_sort(m_list, std::greater(), measure);
    else
        std::ranges::stable_sort(m_list, std::less(), measure);
    return true;
}

bool HKeyValueDataNode::SortAsString(std::string_view a_strSortKey, bool a_bDescending) {
    return SortBy(a_strSortKey, a_bDescending, DictionaryOrder);
}

bool HKeyValueDataNode::SortAsDecimal(std::string_view a_strSortKey, bool a_bDescending) {
    return SortBy(a_strSortKey, a_bDescending, &HValue::ValueDouble);
}

void HKeyValueDataNode::ReadJson(const JsonNode& a_json, Quotes a_quotes) {
    // A bare number or text has no children to give and changes nothing.
    if (!a_json.is_structured()) return;
    m_nodeType = a_json.is_array() ? NodeType::Array : NodeType::Object;
    if (a_json.is_array()) KeyArray = kDefaultArrayItem;

    const bool stripQuotes = a_json.is_array() && a_quotes == Quotes::Strip;
    for (const auto& [key, value] : a_json.items()) {
        const Ptr child = SetChild(key, stripQuotes ? Unquoted(ValueText(value)) : ValueText(value));
        // An empty array or object leaves just the empty text set above, so a new child read from
        // [] is written back as "".
        if (!value.empty()) child->SetJsonNode(value);
    }
}

JsonNode HKeyValueDataNode::ToJsonNode() const {
    JsonNode json = m_nodeType == NodeType::Array ? JsonNode::array() : JsonNode::object();
    for (const Ptr& child : m_list) {
        JsonNode& slot = json.is_array() ? json.emplace_back() : json[child->Key()];
        // A child that has children loses its own text here.
        slot = child->Count() == 0 ? JsonNode(child->Value()) : child->ToJsonNode();
    }
    return json;
}

std::string HKeyValueDataNode::ToJsonString() const {
    constexpr int kCompact = -1;
    // Invalid UTF-8 becomes the replacement character; the default handler would throw.
    return ToJsonNode().dump(kCompact, ' ', false, JsonNode::error_handler_t::replace);
}

Ptr HKeyValueDataNode::CreateFromJsonString(std::string_view a_strJson) {
    Ptr node = std::make_shared<HKeyValueDataNode>();
    node->SetJsonNode(HString::ParsingJsonNode(a_strJson));
    return node;
}

Ptr HKeyValueDataNode::FromJsonString(std::string_view a_strJson) {
    if (!m_pParent) throw std::logic_error("FromJsonString needs a node that has a parent");
    Ptr node = CreateFromJsonString(a_strJson);
    // The parent usually has this node under that key, so the content is merged into this node,
    // its text is emptied, and the node returned stays separate, without a parent.
    m_pParent->SetChild(m_strKey, node);
    return node;
}

void HKeyValueDataNode::SetXmlNode(const pugi::xml_node& a_element) {
    // A root element passes on only its children; key and text stay.
    if (const std::string_view name = a_element.name(); name != "root") {
        m_strKey = name;
        SetText(Xml::InnerText(a_element));
    }
    for (const pugi::xml_node child : a_element) {
        if (child.type() != pugi::node_element) continue;
        const std::string name = child.name();
        // Two "item" elements: the first is filed as "item", then refiled as "0" when the second
        // comes, which gets "1". A third finds no "item" and gets "2" through KeyArray.
        if (ContainsKey(name)) TurnIntoArray(name);
        const bool isArrayItem = m_nodeType == NodeType::Array && name == KeyArray;
        GetChild(isArrayItem ? HString::ToItoa(Count()) : name)->SetXmlNode(child);
    }
}

void HKeyValueDataNode::TurnIntoArray(std::string_view a_strRepeatedName) {
    m_nodeType = NodeType::Array;
    KeyArray = a_strRepeatedName;
    const Ptr first = GetChild(a_strRepeatedName);
    first->SetKey("0");
    // Moves the first item behind its other siblings, next to the repeat that is appended after
    // this.
    std::erase(m_list, first);
    m_list.push_back(first);
}

std::string HKeyValueDataNode::ToXmlString(bool a_bLineBreaks) const {
    // Items of an Array share one element name, as their number would be no valid tag.
    const std::string& tag = m_pParent && m_pParent->m_nodeType == NodeType::Array ? m_pParent->KeyArray : m_strKey;
    const std::string lineEnd = a_bLineBreaks ? "\n" : "";
    if (m_list.empty()) return tag.empty() ? Value() : HString::ToXmlString(tag, Value()) + lineEnd;

    std::string children;
    for (const Ptr& child : m_list) children += child->ToXmlString(a_bLineBreaks);
    // Without a tag, as for a tree's own root, the children stand side by side; SetXmlString wraps
    // such a text again.
    return tag.empty() ? children : HString::ToXmlString(tag, lineEnd + children) + lineEnd;
}

}  // namespace seoga
