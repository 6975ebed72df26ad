#include "data/content/ResManager.h"
#include "engine/ui/Image.h"
#include "journeys/AppTest.h"
#include "screens/Navigator.h"
#include "screens/start/TipPageItem.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

using SmallScreens = AppTest;

TEST_F(SmallScreens, ThoseThatNothingOpensWorkWhenOpened) {
    StartAsGuest();
    HSuperView& stacks = HSuperView::shared();

    std::vector<int> answers;
    for (const bool accepts : {false, true}) {
        Navigator::shared().PushDownloadPopup([&](int a_nAnswer) { answers.push_back(a_nAnswer); });
        m_driver.Wait(0.5f);
        Shot("download");
        accepts ? m_driver.Tap("OnBtnOK") : m_driver.Back();
    }
    EXPECT_THAT(answers, testing::ElementsAre(0));

    stacks.PushPopup(Template("popups/UIPopupCredit").Instantiate<HPopup>());
    m_driver.Until("서가 제작진");
    Shot("credits");
    m_driver.Tap("OnBtnBack");
    stacks.PushPopup(Template("popups/UIPopupDev").Instantiate<HPopup>());
    m_driver.Frames();
    EXPECT_EQ(stacks.GetPopupCount(), 0);

    const auto tip = Template("start/TipPage").Instantiate<TipPageItem>();
    tip->UpdateItem(ResManager::shared().PrepareSprite("banner_coupon", nullptr, {}, 0, 1));
    m_driver.Until([&] { return tip->GetNode().Find<Image>("Picture")->GetSprite() != nullptr; });
    tip->GetNode().Destroy();

    stacks.PopViewAll(true);
    stacks.PushView(Template("start/UIIntro").Instantiate<HView>());
    m_driver.Wait(1);
    Shot("intro");
    m_driver.Until("UILogin");
    EXPECT_EQ(stacks.GetViewCount(), 1);
}

}  // namespace
}  // namespace seoga
