/*
 * Holds the packer's scene check to the mistakes it must refuse, then loads the sample's own
 * scenes through real bundles. The first test writes small CSV files to a temporary folder and
 * expects either no error or one that names the file, the row and the fault. The second publishes
 * the sample's scene folder and reads each file back through StoryManager, so the numbering that
 * packing demands is also checked after loading.
 */
#include <gmock/gmock.h>

#include "data/content/ContentFixture.h"
#include "pack/StoryScenes.h"
#include "platform/Files.h"
#include "story/scene/StoryManager.h"
#include "support/TempFolder.h"

namespace seoga {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Reads the sheets of one file as the packer does, and checks those that are scenes.
void Check(const fs::path& a_file, std::string_view a_strCsv) {
    Files::Write(a_file, AsBytes(a_strCsv));
    for (const pack::Sheet& sheet : pack::ReadSheets(a_file)) pack::CheckStoryScene(sheet);
}

TEST(StoryScenePacking, RefusesWhatTheStoryWouldMisread) {
    const TempFolder folder;
    const struct {
        const char* csv;
        const char* mistake;
    } cases[] = {
        {"1,1\n1,2\n1,4\n", "p-1.csv:3: line 4 follows a gap"},
        {"1,1\n1,2\n1,2\n", "p-1.csv:3: line 2 is numbered already at"},
        {"1,0\n", "p-1.csv:1: lines are numbered from 1"},
        {"1,1,,,,,,,,,,,7\n", "p-1.csv:1: column M leads to line 7, which the scene lacks"},
        {"1,1,,,,,,,,,,,다음\n", "p-1.csv:1: column M must be a line's number"},
        {"#\n1,1,1,,,,,,,,,,,,,,가,나,,,1,8\n", "p-1.csv:2: column V leads to line 8"},
        {"1,1,,,,,\"1,x\",2\n", "p-1.csv:1: column G must be whole numbers"},
    };
    // The number after the file name counts the rows of the file, comments included: the case that
    // opens with # reports its scene row as 2. The lambda puts the call off, so that the matcher
    // can catch what it throws.
    for (const auto& c : cases)
        EXPECT_THAT([&] { Check(folder / "p-1.csv", c.csv); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(c.mistake)))
            << c.csv;

    // A gap inside a list passes where a letter is refused, and column M may hold 99999 although
    // the scene has only two lines.
    EXPECT_NO_THROW(Check(folder / "s-20001.csv",
                          "1,1,,,,,\"1,,3\",\"2,4\",,,,,99999\n1,2,1" + std::string(14, ',') + "가,,,,1\n"));
    // Both rows hold 1 in column B, a repeat that is refused in p-1.csv, so this file must not be
    // taken for a scene.
    EXPECT_NO_THROW(Check(folder / "novel.sheets.csv", "1-3,1,1\n,1,5\n"));
    EXPECT_NO_THROW(Check(folder / "p-2.csv", "1,4\n"));
}

/// The sample's scenes, packed and read through the bundles as the story reads them.
class SampleScenes : public ContentTest {};

TEST_F(SampleScenes, LoadFromTheirBundle) {
    Source source;
    for (const fs::path& file : fs::directory_iterator(SEOGA_SAMPLE_FOLDER "/bundles/story-scenes"))
        source["bundles/story-scenes/" + file.filename().string()] = std::string(AsText(Files::Read(file).value()));
    // If the folder held no files, the loop over them below would check nothing and still pass.
    ASSERT_FALSE(source.empty());
    // The fixture's own prologue would take the name.
    fs::remove(m_folder / "source/bundles/texts/p-1.txt");
    Publish(source);
    StartWithContent();

    for (const auto& [name, text] : source) {
        const std::string stem = fs::path(name).stem();
        const std::shared_ptr<StoryScene> scene = StoryManager::LoadStory(stem, -1);
        ASSERT_TRUE(scene) << stem;
        // The two are equal only when the rows bear each number from 1 to their count, without a
        // gap or a repeat.
        EXPECT_EQ(scene->LastLineBeforeGap(), std::ssize(scene->Rows())) << stem;
    }
    const std::shared_ptr<StoryScene> prologue = StoryManager::LoadStory(1, 3);
    ASSERT_TRUE(prologue);
    EXPECT_EQ(prologue->Get(19)->strDevComment, "/~여주 이름 정하기~/");
    EXPECT_EQ(prologue->Get(6)->nVoiceNum, "a3");

    const std::shared_ptr<StoryScene> first = StoryManager::LoadStory(2, 1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Get(5)->IsChoice());
    EXPECT_EQ(first->Get(5)->strSelect[0], "아직 모르겠어요. 그래도 도망치고 싶진 않아요.");
    EXPECT_EQ(first->Get(5)->nSelectPoint[0], 10);
}

}  // namespace
}  // namespace seoga
