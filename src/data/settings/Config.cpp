/*
 * Lays two sections of a JSON resource over each other and serves lookups by key from the result.
 * ConfigData does the merging in its constructor, so both lookups work on one finished tree.
 */
#include "data/settings/Config.h"

#include <stdexcept>

#include "core/HKeyValueData.h"
#include "engine/PerRun.h"

namespace seoga {
namespace {

constexpr std::string_view kModeSection = Config::APP_MODE == Config::AppMode::MODE_TEST ? "MODE_TEST" : "MODE_NORMAL";

struct ConfigData : HKeyValueData {
    ConfigData() {
        const HKeyValueData::Ptr file = LoadJsonStringFromResource("String/config");
        if (!file) throw std::runtime_error("the resource String/config is missing");
        // COMMON goes first, so that a key found in both sections ends up with the mode's value.
        Overlay((*file)["COMMON"]);
        Overlay((*file)[kModeSection]);
    }

    void Overlay(const HKeyValueDataNode& a_section) {
        for (const HKeyValueDataNode::Ptr& child : a_section.Children()) {
            RemoveKey(child->Key());
            SetChild(child->Key(), child);
        }
    }
};

}  // namespace

std::string Config::GetString(std::string_view a_strName) {
    const auto node = GetNode(a_strName);
    return node ? node->Value() : "";
}

std::shared_ptr<HKeyValueDataNode> Config::GetNode(std::string_view a_strName) {
    ConfigData& data = PerRun<ConfigData>();
    return data.ContainsKey(a_strName) ? data.GetChild(a_strName) : nullptr;
}

}  // namespace seoga
