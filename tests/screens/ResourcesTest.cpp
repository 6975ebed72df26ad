#include <gmock/gmock.h>
#include <re2/re2.h>

#include "data/settings/Language.h"
#include "engine/templates/Template.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace seoga {
namespace {

using Resources = EngineTest;

TEST_F(Resources, EveryTemplateInstantiates) {
    // Below an inactive node every field, reference and binding is resolved, and no step runs.
    const Ref<Node> shelf = Scene::Root().CreateChild("Shelf", false);
    const std::vector<Template> all = Template::All();
    EXPECT_FALSE(all.empty());
    for (const Template& each : all) {
        EXPECT_TRUE(each.Instantiate(shelf)) << each.Path();
        shelf->DestroyChildren();
        m_driver.Frames();
    }
}

TEST_F(Resources, EveryTextKeyThatTheCodeNamesHasAKoreanText) {
    const RE2 call(R"re((?:Language::GetString|Key|Dialogs::Text|AlertAndQuit)\(([^,)]*[,)]))re");
    const RE2 key(R"re("([A-Z][A-Z0-9_]*[A-Z0-9])"\s*[,:)])re");
    const RE2 korean(R"(\p{Hangul})");

    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(SEOGA_SOURCE_FOLDER)) {
        const std::string code = Files::ReadText(file).value_or("");
        re2::StringPiece rest(code);
        for (re2::StringPiece arguments; RE2::FindAndConsume(&rest, call, &arguments);) {
            for (std::string name; RE2::FindAndConsume(&arguments, key, &name); ++count) {
                const std::string text = Language::GetString(name);
                EXPECT_TRUE(name.ends_with("_URL") ? !text.empty() : RE2::PartialMatch(text, korean))
                    << name << " in " << file;
            }
        }
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace seoga
