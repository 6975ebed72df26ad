#include <deque>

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

TEST_F(StoryGame, EveryStagingEffectIsDrawnOverALineOfTwoActors) {
    StartAsGuest();
    Navigator::shared().PushGameView(nullptr);
    m_driver.Until("이름을 알려 주세요");
    m_driver.Tap("SetName");

    std::deque<StorydataItem> lines;
    const auto play = [&](std::string a_strCommand, std::string a_strShot, float a_fSeconds = 1.2f) {
        StorydataItem& line = lines.emplace_back();
        line.nLineNum = 3;
        line.nBG = 5;
        line.nActor = {1, 2};
        line.nFace = {2, 3};
        line.nDiologActor = 0;
        line.strName = "주인공이름";
        line.strDialog = "둘 다 그렇게 보지 마. 나도 지금 막 들은 얘기라고!";
        line.strDevComment = std::move(a_strCommand);
        UIGame::current->ShowDialog(&line);
        m_driver.Wait(a_fSeconds);
        Shot("story-" + a_strShot);
    };
    play("", "two-actors");
    play("연출1", "flash", 0.15f);
    play("연출2", "hearts");
    play("연출3", "gloom");
    play("연출4", "glory");
    play("비내리는 효과", "rain");
    play("인터넷 기사글/학생회장 강시우, 새 학기 첫날부터 벌점 폭탄", "scrap1");
    play("인터넷 기사글/전학생 주인공이름, 0번 버스를 타고 오다", "scrap2");
    play("집중선", "focus-lines");
    play("알람시계", "alarm-clock");
    play("연출11", "flashback");
    play("연출8", "shake", 0.25f);
    play("실루엣=1", "silhouette");
    play("배경에 타이핑/48/1,1,1", "background-typing");
}

}  // namespace
}  // namespace seoga
