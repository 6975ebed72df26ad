#include "data/DataManager.h"
#include "journeys/AppTest.h"
#include "screens/Navigator.h"
#include "story/game/UIGame.h"
#include "story/rules/SceneEnd.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

class StoryGame : public AppTest {
protected:
    /// Taps through the lines until the text shows, and at most that many times.
    void TapUntil(std::string_view a_strText, int a_nTaps = 40) {
        for (int tap = 0; tap < a_nTaps && !m_driver.Sees(a_strText); ++tap) {
            m_driver.Tap("OnNextBtn");
            m_driver.Wait(0.2f);
        }
        m_driver.Until(a_strText);
    }
};

TEST_F(StoryGame, ThePrologueIsPlayedWithANameAndAnAnswerToItsEnd) {
    StartAsGuest();
    HSuperView& stacks = HSuperView::shared();
    Navigator::shared().PushGameView(nullptr);
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until("UIGame");
    m_driver.Frames(3);
    EXPECT_EQ(stacks.GetViewCount(), 2);

    m_driver.Until("이름을 알려 주세요");
    m_driver.Frames(2);
    Shot("story-name");
    m_driver.Tap("Name");
    m_driver.Type("하린");
    m_driver.Tap("SetName");
    EXPECT_EQ(GetAppData().game.strPlayerName, "하린");

    TapUntil("그럼 어떻게 가요?");
    m_driver.Wait(1);
    Shot("story-choice");
    m_driver.Tap("그럼 어떻게 가요?");
    TapUntil("학생회 완장");
    m_driver.Wait(1);
    Shot("story-line");
    for (int tap = 0; tap < 10 && UIGame::current; ++tap) {
        m_driver.Tap("OnNextBtn");
        m_driver.Wait(0.3f);
    }
    m_driver.Frames(3);
    EXPECT_FALSE(UIGame::current);
    for (const HeroInfo& hero : GetAppData().game.HeroInfos) EXPECT_EQ(hero.nScene, 2);
    EXPECT_TRUE(DataManager::GetBool(SceneEnd::SeenKey(1, 1)));
}

}  // namespace
}  // namespace seoga
