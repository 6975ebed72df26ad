/*
 * Builds a small node tree from XML, pages through three info cards by calling the component's
 * button handlers, and closes the popup, which must take the whole door with it.
 */
#include <gmock/gmock.h>

#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "screens/heroes/HeroExtras.h"
#include "support/EngineTest.h"

namespace seoga {
namespace {

using HeroExtras = EngineTest;

TEST_F(HeroExtras, TheInfoPagerStopsAtItsEndsAndClosesTheDoorItWasShownIn) {
    const Ref<Node> door = Show(R"xml(
<Node name="Door">
  <Node name="Info">
    <UIHeroInfo SpriteActor5Info="story/profile1, story/profile2, story/profile3"/>
    <Image name="Image"/>
  </Node>
</Node>)xml");
    UIHeroInfo& info = *door->Find("Info")->GetComponent<UIHeroInfo>();
    const Ref<Image> card = door->Find<Image>("Info/Image");
    info.ShowInfoPopup(2);
    const SpritePtr last = card->GetSprite();
    // Index 2 is the last of three cards, so going on must leave it there.
    info.OnNextBtn();
    EXPECT_EQ(info.Index(), 2);
    info.ShowInfoPopup(7);
    EXPECT_EQ(card->GetSprite(), last) << "no such card";
    // One step more than the way from 2 to 0, so the last must stop at the start. Had the failed
    // request for 7 moved the index, three steps would not reach 0.
    info.OnPreBtn();
    info.OnPreBtn();
    info.OnPreBtn();
    EXPECT_EQ(info.Index(), 0);
    EXPECT_NE(card->GetSprite(), last);

    info.UnShowInfoPopup();
    // The closed door goes only when frames run; the Ref then turns false.
    m_driver.Frames();
    EXPECT_FALSE(door);
}

}  // namespace
}  // namespace seoga
