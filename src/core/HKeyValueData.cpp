/*
 * Builds whole trees from JSON, XML or a dictionary, with the text given by the caller or loaded
 * from a resource or an address. The static makers fill a new tree through the matching Set
 * method, and the loaders take a maker as a function pointer, so both formats share one path. Text
 * from an address comes out of a cache file, downloaded first if absent, and is parsed in a worker
 * job. The synchronous calls let a parse error through to the caller.
 */
#include "core/HKeyValueData.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "core/HResLoader.h"
#include "core/WorkerJob.h"
#include "core/Xml.h"
#include "engine/Resources.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace seoga {
namespace {

using TreePtr = HKeyValueData::Ptr;
using Reader = TreePtr (*)(std::string_view);

TreePtr ReadResource(Reader a_read, std::string_view a_strPath) {
    const auto text = Resources::LoadText(a_strPath);
    return text ? a_read(*text) : nullptr;
}

Task<TreePtr> ReadOnWorker(Reader a_read, std::string a_strText) {
    // The job owns the text, because the reader gets only a view of it.
    const WorkerJob job([a_read, text = std::move(a_strText)]() -> TreePtr {
        try {
            return a_read(text);
        } catch (const std::invalid_argument& failure) {
            Log::Warning("HKeyValueData => {}", failure.what());
            return nullptr;
        }
    });
    co_return co_await job.Result();
}

Task<TreePtr> ReadAddress(Reader a_read, std::string a_strURL) {
    std::string text;
    try {
        const std::string path = HResLoader::GetHomeCachePath(a_strURL);
        bool isCached = Files::Exists(path);
        if (!isCached) isCached = co_await HResLoader::DownloadFileToStorageAsync(a_strURL, path);
        if (isCached) text = co_await HResLoader::LoadTextFromStorageAsync(path);
    } catch (const std::exception& failure) {
        Log::Warning("HKeyValueData => {}", failure.what());
    }
    // Empty after a failed download, an exception or an empty file; no job is started for these.
    if (text.empty()) co_return nullptr;
    co_return co_await ReadOnWorker(a_read, std::move(text));
}

}  // namespace

void HKeyValueData::SetJsonString(std::string_view a_strJson) {
    // Keep reaches only the texts of a top-level array. Nested arrays are read through
    // SetJsonNode, which strips.
    ReadJson(HString::ParsingJsonNode(a_strJson), Quotes::Keep);
}

void HKeyValueData::SetXmlString(std::string_view a_strXml) {
    // Two elements side by side are no XML document, so a text without plain root tags is wrapped
    // in them.
    const bool hasRoot = HString::Find(a_strXml, "<root>") >= 0 && HString::Find(a_strXml, "</root>") > 0;
    pugi::xml_document document;
    const auto top = Xml::Parse(document, hasRoot ? std::string(a_strXml) : HString::ToXmlString("root", a_strXml));
    // Only after the parse, so that a malformed text throws with the old tree still in place. Old
    // children must go, or SetXmlNode would take an element of the same name for a repeat and
    // start an array.
    Clear();
    SetXmlNode(top);
}

void HKeyValueData::SetDictionary(const Dictionary& a_dicValues) {
    for (const auto& [key, value] : a_dicValues) SetChild(key, value);
}

TreePtr HKeyValueData::FromJsonString(std::string_view a_strJson) {
    auto tree = std::make_shared<HKeyValueData>();
    tree->SetJsonString(a_strJson);
    return tree;
}

TreePtr HKeyValueData::FromXmlString(std::string_view a_strXml) {
    auto tree = std::make_shared<HKeyValueData>();
    tree->SetXmlString(a_strXml);
    return tree;
}

TreePtr HKeyValueData::FromDictionary(const Dictionary& a_dicValues) {
    auto tree = std::make_shared<HKeyValueData>();
    tree->SetDictionary(a_dicValues);
    return tree;
}

TreePtr HKeyValueData::LoadJsonStringFromResource(std::string_view a_strPath) {
    return ReadResource(FromJsonString, a_strPath);
}

TreePtr HKeyValueData::LoadXmlStringFromResource(std::string_view a_strPath) {
    return ReadResource(FromXmlString, a_strPath);
}

Task<TreePtr> HKeyValueData::FromJsonStringAsync(std::string a_strJson) {
    return ReadOnWorker(FromJsonString, std::move(a_strJson));
}

Task<TreePtr> HKeyValueData::FromXmlStringAsync(std::string a_strXml) {
    return ReadOnWorker(FromXmlString, std::move(a_strXml));
}

Task<TreePtr> HKeyValueData::LoadJsonStringFromUrlAsync(std::string a_strURL) {
    return ReadAddress(FromJsonString, std::move(a_strURL));
}

Task<TreePtr> HKeyValueData::LoadXmlStringFromUrlAsync(std::string a_strURL) {
    return ReadAddress(FromXmlString, std::move(a_strURL));
}

HKeyValueData& HKeyValueDataDic::operator[](const std::string& a_strKey) {
    TreePtr& tree = m_dic[a_strKey];
    // Also replaces a null stored by SetItem.
    if (!tree) tree = std::make_shared<HKeyValueData>();
    return *tree;
}

}  // namespace seoga
