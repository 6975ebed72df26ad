#pragma once

#include "core/HKeyValueDataNode.h"
#include "engine/Routine.h"

namespace seoga {

/// An ordered tree of named texts, read from JSON or XML. The tree is its own root node.
///
///     const auto config = HKeyValueData::LoadJsonStringFromResource("String/config");
///     const std::string& mode = (*config)["COMMON"]["APP_MODE"].Value();
class HKeyValueData : public HKeyValueDataNode {
public:
    using Ptr = std::shared_ptr<HKeyValueData>;
    using Dictionary = std::map<std::string, std::string>;

    explicit HKeyValueData(NodeType a_type = NodeType::Object, std::string_view a_strKeyArray = kDefaultArrayItem)
        : HKeyValueDataNode("", "", a_type, a_strKeyArray) {}

    HKeyValueDataNode& ToKeyValueDataNode() { return *this; }
    /// A copy by way of JSON.
    Ptr AllocClone() const { return FromJsonString(ToJsonString()); }

    /// JSON and a dictionary add to what is there; XML replaces it, and may lack the <root> element.
    /// A text that is not well-formed throws std::invalid_argument.
    void SetJsonString(std::string_view a_strJson);
    void SetXmlString(std::string_view a_strXml);
    void SetDictionary(const Dictionary& a_dicValues);

    static Ptr FromJsonString(std::string_view a_strJson);
    static Ptr FromXmlString(std::string_view a_strXml);
    static Ptr FromDictionary(const Dictionary& a_dicValues);
    /// Null when the resource is missing.
    static Ptr LoadJsonStringFromResource(std::string_view a_strPath);
    static Ptr LoadXmlStringFromResource(std::string_view a_strPath);

    /// These four read on a worker, and give null after any failure. An address is fetched once, into the resource
    /// loader's cache.
    static Task<Ptr> FromJsonStringAsync(std::string a_strJson);
    static Task<Ptr> FromXmlStringAsync(std::string a_strXml);
    static Task<Ptr> LoadJsonStringFromUrlAsync(std::string a_strURL);
    static Task<Ptr> LoadXmlStringFromUrlAsync(std::string a_strURL);
};

/// Trees by name.
class HKeyValueDataDic {
public:
    /// A missing key gets an empty tree.
    HKeyValueData& operator[](const std::string& a_strKey);
    void SetItem(const std::string& a_strKey, HKeyValueData::Ptr a_pTree) { m_dic[a_strKey] = std::move(a_pTree); }
    bool ContainsKey(const std::string& a_strKey) const { return m_dic.contains(a_strKey); }
    void Claer() { m_dic.clear(); }

private:
    std::map<std::string, HKeyValueData::Ptr> m_dic;
};

}  // namespace seoga
