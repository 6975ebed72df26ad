/*
 * Checks that templates turn into the right nodes and components, and that one with a mistake is
 * reported by file and line and leaves no nodes behind. Chooser and Jukebox are there to be filled
 * in: attributes give one its references to labels and the other its sounds, and Choose records
 * the clicks. Show reads its text under the name test.xml, so errors are looked for there.
 * SoundListTest puts generated tones in place of the shipped sounds, so that their lengths and the
 * damage in one of them are known.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/Resources.h"
#include "engine/templates/Describe.h"
#include "engine/templates/Theme.h"
#include "engine/ui/Text.h"
#include "platform/Files.h"
#include "support/EngineTest.h"
#include "support/Media.h"

namespace seoga {

class Chooser : public Component {
public:
    void Choose(int a_nNumber) { ltChosen.push_back(a_nNumber); }

    std::vector<Ref<Text>> Labels;
    std::vector<int> ltChosen;
};

// Labels takes a path that may match several nodes, each of which has to carry a Text, and a
// template that leaves it out is refused. The list ltChosen is not described, so it is filled by
// clicks alone.
DESCRIBE(Chooser, Component) {
    FIELD(Labels);
    HANDLER(Choose);
}

class Jukebox : public Component {
public:
    std::vector<AudioClipPtr> Clips;
};

// Clips is written as names between commas, and a name may come twice.
DESCRIBE(Jukebox, Component) {
    FIELD(Clips);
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
    // (2 - i) * 120 gives 120, 0 and -120 for rows 1 to 3.
    EXPECT_EQ(root->Find("Row3")->AnchoredPosition(), Vec2(0, -120));

    const Ref<Chooser> menu = root->GetComponent<Chooser>();
    ASSERT_EQ(menu->Labels.size(), 3u);
    EXPECT_EQ(menu->Labels[1]->GetText(), "2번");
    EXPECT_EQ(menu->Labels[1]->GetColor(), Theme::GetColor("ink").WithAlpha(0.5f));

    // The 2 asks for the second control with Choose that can be tapped at the time. The first tap
    // gives 20 and then hides row 2. That leaves rows 1 and 3, so the same call now reaches row 3
    // and gives 30.
    m_driver.Tap("Choose", 2);
    m_driver.Tap("Choose", 2);
    EXPECT_THAT(menu->ltChosen, testing::ElementsAre(20, 30));
}

TEST_F(TemplateTest, AMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
    // Each element stands beside a part of the message it must cause. Including "test" makes a
    // circle because the shown template itself goes by that name.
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
        // A new run for each case, with the log cleared at its end, keeps an error of one case
        // from passing for that of the next.
        Restart();
        EXPECT_FALSE(Show(std::string("<Node name=\"Root\">\n") + c.element + "</Node>")) << c.element;
        EXPECT_THAT(m_log.Lines(Log::Level::Error),
                    testing::Contains(testing::AllOf(testing::HasSubstr("test.xml:2"), testing::HasSubstr(c.problem))));
        EXPECT_EQ(Scene::Root().ChildCount(), 0);
        m_log.Clear();
    }
}

/// The shipped resources, but for sounds of the test's own: a, b and c, and bad, which is damaged.
class SoundListTest : public TemplateTest {
protected:
    SoundListTest() {
        namespace fs = std::filesystem;
        const fs::path shipped = Platform::InstallFolder() / "resources";
        const fs::path resources = m_folder / "resources";
        // A real folder, while the others become links to the shipped ones. Were sounds a link as
        // well, the files written below would land among the shipped resources.
        fs::create_directories(resources / "sounds");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "sounds")
                fs::create_directory_symlink(entry, resources / entry.path().filename());
        // Zeros over bytes 40 to 399 leave the beginning of the file as it was, so the damage lies
        // further in. The tone has to be at least 400 bytes long for this.
        Bytes damaged = Media::Tone(0.5f, 440, Media::SoundFormat::Ogg);
        std::fill(damaged.begin() + 40, damaged.begin() + 400, std::uint8_t{0});
        Files::Write(resources / "sounds" / "a.ogg", Media::Tone(0.25f, 440, Media::SoundFormat::Ogg));
        Files::Write(resources / "sounds" / "b.ogg", Media::Tone(0.5f, 880, Media::SoundFormat::Ogg));
        Files::Write(resources / "sounds" / "c.mp3", Media::Tone(0.75f, 660, Media::SoundFormat::Mp3));
        Files::Write(resources / "sounds" / "bad.ogg", damaged);
        // The folder counts from the next start of the engine, so the files are written first and
        // Restart comes last.
        m_options.resourceFolder = resources;
        Restart();
    }
};

TEST_F(SoundListTest, LoadsEachSoundOnceInTheListsOrder) {
    const Ref<Node> root = Show(R"(<Jukebox name="A" Clips="a, b, a, c"/>)");
    ASSERT_TRUE(root);
    const std::vector<AudioClipPtr>& clips = root->GetComponent<Jukebox>()->Clips;
    ASSERT_EQ(clips.size(), 4u);
    // Index 2 is left to the comparison with index 0 below.
    ASSERT_TRUE(clips[0] && clips[1] && clips[3]);
    // Compares pointers, not contents: a sound named twice is one object, and so is one that
    // Resources or a second list asks for while the first list holds it.
    EXPECT_EQ(clips[0], clips[2]);
    EXPECT_EQ(clips[0], Resources::LoadAudioClip("a"));
    EXPECT_EQ(clips[1]->Name(), "b");
    EXPECT_NEAR(clips[1]->Seconds(), 0.5f, 0.01f);
    // The margin is wider than for Ogg, since MP3 encoders pad a sound to whole frames.
    EXPECT_NEAR(clips[3]->Seconds(), 0.75f, 0.05f);
    EXPECT_EQ(Show(R"(<Jukebox name="B" Clips="c, b"/>)")->GetComponent<Jukebox>()->Clips.at(1), clips[1]);
}

TEST_F(SoundListTest, FailsAtTheFirstSoundThatIsDamagedOrMissing) {
    // The names in "later" stand behind the first bad one in the list. They must not turn up in
    // the log, which shows that loading stops at the first failure.
    const struct {
        const char* clips;
        const char* first;
        const char* later;
    } cases[] = {
        {"a, bad, nothing", "\"bad\" names no sound", "\"nothing\""},
        {"b, nothing, bad, c", "\"nothing\" names no sound", "\"bad\""},
    };
    for (const auto& c : cases) {
        Restart();
        EXPECT_FALSE(Show(fmt::format("<Node name=\"Root\">\n<Jukebox name=\"A\" Clips=\"{}\"/></Node>", c.clips)));
        const std::vector<std::string> errors = m_log.Lines(Log::Level::Error);
        EXPECT_THAT(errors,
                    testing::Contains(testing::AllOf(testing::HasSubstr("test.xml:2"), testing::HasSubstr(c.first))))
            << c.clips;
        EXPECT_THAT(errors, testing::Not(testing::Contains(testing::HasSubstr(c.later)))) << c.clips;
        EXPECT_EQ(Scene::Root().ChildCount(), 0);
        m_log.Clear();
    }
}

}  // namespace
}  // namespace seoga
