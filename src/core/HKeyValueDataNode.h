#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/HParams.h"
#include "core/HValue.h"

namespace pugi {
class xml_node;
}

namespace seoga {

enum class NodeType {
    Object,  ///< Children are keyed by name.
    Array,   ///< Children are keyed "0", "1" and so on.
};

/// A text value with ordered, named children. Reading a missing key creates it. A node that is put into a tree is
/// shared, not copied, and names the parent that took it last. Not synchronised.
class HKeyValueDataNode : public HValue {
public:
    using Ptr = std::shared_ptr<HKeyValueDataNode>;
    static constexpr std::string_view kDefaultArrayItem = "ArrItem";

    explicit HKeyValueDataNode(std::string_view a_strKey = "", std::string_view a_strValue = "",
                               NodeType a_type = NodeType::Object, std::string_view a_strKeyArray = kDefaultArrayItem);
    ~HKeyValueDataNode();
    HKeyValueDataNode(const HKeyValueDataNode&) = delete;
    HKeyValueDataNode& operator=(const HKeyValueDataNode&) = delete;

    const std::string& Key() const { return m_strKey; }
    /// Only under a parent, and only to a key that is free there.
    void SetKey(std::string_view a_strKey);
    HKeyValueDataNode* Parent() const { return m_pParent; }
    NodeType GetNodeType() const { return m_nodeType; }
    void SetType(NodeType a_type) { m_nodeType = a_type; }

    void SetExpireTime(const DateTime& a_time) { m_dtExpireTime = a_time; }
    bool IsExpired() const { return m_dtExpireTime && *m_dtExpireTime < Clock::Now(); }
    /// Drops the value and the children.
    void Clear();

    // ---- Reading

    int Count() const { return int(m_list.size()); }
    const std::vector<Ptr>& Children() const { return m_list; }
    bool ContainsKey(std::string_view a_strKey) const { return m_dic.contains(a_strKey); }
    Ptr GetChild(std::string_view a_strKey);
    /// These three clear a child that has expired. A position beyond the children gives null.
    Ptr Item(std::string_view a_strKey);
    Ptr Item(int a_nIndex);
    HKeyValueDataNode& operator[](std::string_view a_strKey) { return *Item(a_strKey); }

    // ---- Changing

    /// A child that already has the key stays, and takes over the node's type, value and children beside its own.
    void SetChild(std::string_view a_strKey, Ptr a_pNode);
    Ptr SetChild(std::string_view a_strKey, std::string_view a_strValue);
    /// SetChild under the key of the child at that position, if there is one.
    void SetItem(int a_nIndex, Ptr a_pNode);
    /// Under the first free number from Count up.
    void AddChild(Ptr a_pNode);
    Ptr AddChild(std::string_view a_strKey, std::string_view a_strValue) { return SetChild(a_strKey, a_strValue); }
    /// Removes the child that has the key first.
    void InsertChild(int a_nIndex, std::string_view a_strKey, Ptr a_pNode);
    Ptr InsertChild(int a_nIndex, std::string_view a_strKey, std::string_view a_strValue);
    void RemoveAt(int a_nIndex);
    void RemoveKey(std::string_view a_strKey);
    /// Also removes the children that only hold children.
    void RemoveEmptyValues();

    void ShuffleChilds();
    /// Orders the children by their own child of that key; equals keep their order. False, and nothing happens, with
    /// fewer than two children or when the first lacks the key.
    bool SortAsString(std::string_view a_strSortKey, bool a_bDescending = false);
    bool SortAsDecimal(std::string_view a_strSortKey, bool a_bDescending = false);

    // ---- JSON and XML. A text that is not well-formed throws std::invalid_argument.

    /// Adds and updates children; removes none.
    void SetJsonNode(const JsonNode& a_json) { ReadJson(a_json, Quotes::Strip); }
    /// Every value is written as a string.
    JsonNode ToJsonNode() const;
    std::string ToJsonString() const;
    static Ptr CreateFromJsonString(std::string_view a_strJson);
    /// Reads a new node and sets it into this node's parent under this node's key.
    Ptr FromJsonString(std::string_view a_strJson);

    void SetXmlNode(const pugi::xml_node& a_element);
    /// Values are not escaped.
    std::string ToXmlString(bool a_bLineBreaks = false) const;

    /// The element name of an Array's items in XML.
    std::string KeyArray;
    /// The caller's own; the tree never looks at it.
    HParams Params;

protected:
    /// What happens to an array's text that is itself in double quotes.
    enum class Quotes { Keep, Strip };
    void ReadJson(const JsonNode& a_json, Quotes a_quotes);

private:
    void Adopt(int a_nIndex, std::string a_strKey, Ptr a_pNode);
    void Remove(Ptr a_pChild);
    void RemoveChildren();
    void TurnIntoArray(std::string_view a_strRepeatedName);
    template <class Measure>
    bool SortBy(std::string_view a_strSortKey, bool a_bDescending, Measure a_measure);

    NodeType m_nodeType;
    std::string m_strKey;
    HKeyValueDataNode* m_pParent = nullptr;
    std::optional<DateTime> m_dtExpireTime;
    std::vector<Ptr> m_list;
    /// The same children by key. An array item read from XML is filed by position but has its element's name as Key.
    std::map<std::string, Ptr, std::less<>> m_dic;
};

}  // namespace seoga
