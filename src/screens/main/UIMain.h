#pragma once

#include "ui/HView.h"

namespace seoga {

class HPageView;
class Text;

/// The home screen: the novel's episodes, the way into the story game, the user's currencies and the app's menus.
class UIMain : public HView {
public:
    static inline Current<UIMain> current;
    static constexpr int PageSceneCount = 21;

    /// Redraws the currencies, the page of the saved episode, the banner's room and the badges.
    void UpdateView();
    void OnViewVisible() override;

private:
    friend Description<UIMain>;

    void OnViewCreate() override;
    void OnStart() override;
    void OnInit();
    void RefreshTiles();
    void OnCheckFad();

    void OnOptionBtn();
    void OnCodeBtn();
    void OnGiftBtn();
    void OnChargeGoldBtn();
    void OnAdsBtn();
    void ShowAlbumView();

    Ref<Node> TransBannerShift;
    Ref<Node> m_objCouponBtn;
    Ref<Node> m_objAdBtn;
    Ref<HPageView> m_pageView;
    Ref<Text> m_textGold;
    Ref<Text> m_textPirra;
    Ref<Node> m_objGiftNew;
    Ref<Node> m_objEventNew;
};

}  // namespace seoga
