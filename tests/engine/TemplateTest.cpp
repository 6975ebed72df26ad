#include <gmock/gmock.h>

#include "engine/templates/Describe.h"
#include "engine/templates/Theme.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace seoga {

class Chooser : public Component {
public:
    void Choose(int a_nNumber) { ltChosen.push_back(a_nNumber); }

    std::vector<Ref<Text>> Labels;
    std::vector<int> ltChosen;
};

DESCRIBE(Chooser, Component) {
    FIELD(Labels);
    HANDLER(Choose);
}

namespace {

using TemplateTest = EngineTest;

TEST_F(TemplateTest, WorksInIncludesRepeatsStylesReferencesAndBindings) {
    const Ref<Node> root = Show(R"xml(
        <Chooser name="Menu" Labels="Row*/Text">
          <Canvas/>
          <Repeat var="i" from="1" to="3">
            <Include template="widgets/Button" name="Row${i}" pos="0 ${(2 - i) * 120}" text="${i}번" ink="ink/0.5"
                     onClick="Choose(${i * 10}); Row${i}.Hide"/>
          </Repeat>
        </Chooser>)xml");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "Menu(Clone)");
    EXPECT_EQ(root->Find("Row3")->AnchoredPosition(), Vec2(0, -120));

    const Ref<Chooser> menu = root->GetComponent<Chooser>();
    ASSERT_EQ(menu->Labels.size(), 3u);
    EXPECT_EQ(menu->Labels[1]->GetText(), "2번");
    EXPECT_EQ(menu->Labels[1]->GetColor(), Theme::GetColor("ink").WithAlpha(0.5f));

    m_driver.Tap("Choose", 2);
    m_driver.Tap("Choose", 2);
    EXPECT_THAT(menu->ltChosen, testing::ElementsAre(20, 30));
}

TEST_F(TemplateTest, AMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
    const struct {
        const char* element;
        const char* problem;
    } cases[] = {
        {R"(<Text name="A" txet="x"/>)", "has no field txet"},
        {R"(<Chooser name="A"/>)", "needs Labels"},
        {R"(<Chooser name="A" Labels="Nobody"/>)", "names no node"},
        {R"(<Chooser name="A" Labels="B"><Node name="B"/></Chooser>)", "lacks the component"},
        {R"(<Chooser name="A" Labels="B"><Text name="B"/><Text name="B"/></Chooser>)", "several nodes"},
        {R"(<Button name="A" onClick="Nothing"/>)", "names no handler"},
        {R"(<Image name="A" sprite="../templates/theme"/>)", "names no picture"},
        {R"(<Node name="A" pos="1 2 3"/>)", "count of numbers"},
        {R"(<Node name="A" pos="${1 / 0}"/>)", "cannot work out"},
        {R"(<Nonsense/>)", "no component Nonsense"},
        {R"(<Include template="test"/>)", "circle"},
        {R"(<Node name="A></Node>)", ""},
    };
    for (const auto& c : cases) {
        Restart();
        EXPECT_FALSE(Show(std::string("<Node name=\"Root\">\n") + c.element + "</Node>")) << c.element;
        EXPECT_THAT(m_log.Lines(Log::Level::Error),
                    testing::Contains(testing::AllOf(testing::HasSubstr("test.xml:2"), testing::HasSubstr(c.problem))));
        EXPECT_EQ(Scene::Root().ChildCount(), 0);
        m_log.Clear();
    }
}

}  // namespace
}  // namespace seoga
