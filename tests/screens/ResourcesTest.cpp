#include <gmock/gmock.h>
#include <re2/re2.h>

#include "data/settings/HLanguageSelector.h"
#include "data/settings/Language.h"
#include "engine/templates/Template.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace seoga {
namespace {

using Resources = EngineTest;

bool IsKorean(const std::string& a_strText) {
    static const RE2 korean(R"(\p{Hangul})");
    return RE2::PartialMatch(a_strText, korean);
}

TEST_F(Resources, EveryTemplateInstantiatesAndTheTextKeysItNamesHaveKoreanTexts) {
    // Below an inactive node every field, reference and binding is resolved, and no step runs.
    const Ref<Node> shelf = Scene::Root().CreateChild("Shelf", false);
    const std::vector<Template> all = Template::All();
    EXPECT_FALSE(all.empty());
    for (const Template& each : all) {
        EXPECT_TRUE(each.Instantiate(shelf)) << each.Path();
        // A key may be put together from a template's parameters, so it is read once they have been filled in.
        for (const Ref<HLanguageSelector>& selector :
             shelf->GetComponentsInChildren<HLanguageSelector>(Include::Inactive)) {
            if (const std::string& name = selector->LanguageStringName; !name.empty()) {
                EXPECT_TRUE(IsKorean(Language::GetString(name))) << name << " in " << each.Path();
            }
        }
        shelf->DestroyChildren();
        m_driver.Frames();
    }
}

TEST_F(Resources, EveryTextKeyThatTheCodeNamesHasAKoreanText) {
    const RE2 call(R"re((?:Language::GetString|Key|Dialogs::Text|AlertAndQuit)\(([^,)]*[,)]))re");
    const RE2 key(R"re("([A-Z][A-Z0-9_]*[A-Z0-9])"\s*[,:)])re");
    // In a file that looks texts up, a key may also be chosen by a rule before the look-up: returned, picked by a
    // condition, or kept in a list.
    const RE2 lookup(R"re(Language::GetString|Dialogs::\w*Key\()re");
    const RE2 chosen(R"re((?:return|[?:]|=\s*\{)\s*("[A-Z][A-Z0-9]*_[A-Z0-9_]*[A-Z0-9]"(?:\s*,\s*"[A-Z0-9_]+")*))re");
    const RE2 listed(R"re("([A-Z][A-Z0-9_]*[A-Z0-9])")re");

    int count = 0;
    const auto expect = [&](const std::string& a_strName, const std::filesystem::path& a_file) {
        const std::string text = Language::GetString(a_strName);
        EXPECT_TRUE(a_strName.ends_with("_URL") ? !text.empty() : IsKorean(text)) << a_strName << " in " << a_file;
        ++count;
    };
    for (const auto& file : std::filesystem::recursive_directory_iterator(SEOGA_SOURCE_FOLDER)) {
        const std::string code = Files::ReadText(file).value_or("");
        re2::StringPiece rest(code);
        for (re2::StringPiece arguments; RE2::FindAndConsume(&rest, call, &arguments);)
            for (std::string name; RE2::FindAndConsume(&arguments, key, &name);) expect(name, file);
        if (!RE2::PartialMatch(code, lookup)) continue;
        rest = code;
        for (re2::StringPiece keys; RE2::FindAndConsume(&rest, chosen, &keys);)
            for (std::string name; RE2::FindAndConsume(&keys, listed, &name);) expect(name, file);
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace seoga
