#pragma once

#include "ui/HView.h"

namespace seoga {

class Image;
class PreviewActor;
class Text;
struct ItemShopItem;

/// Congratulates the user on a new outfit, shown on its wearer, and pays gold for sharing it. A popup that stands on
/// the view stack as a screen: only its close button leaves it.
class UIPopupShareEventItem : public HPopup {
public:
    static inline Current<UIPopupShareEventItem> current;

    /// Reads the share events of SelectedItem and draws the preview. The factory calls it before the push.
    void UpdateAvatar();
    bool OnBtnEscape() override { return false; }

    std::shared_ptr<const ItemShopItem> SelectedItem;

    /// The events of an outfit that names none.
    int POST_TWITTER_EVENT_RES_ID = 3025;
    int POST_FACEBOOK_EVENT_RES_ID = 3023;
    int POST_KAKAO_STORY_EVENT_RES_ID = 3026;
    int LINK_FACEBOOK_EVENT_RES_ID = 3024;

    const std::string& ShareFileName() const { return m_strShareFilename; }

private:
    friend Description<UIPopupShareEventItem>;

    void OnViewCreate() override;
    void OnUpdateShareFileName();
    std::string ShareImageURL() const;

    void OnBtnPostTwitter();
    void OnBtnPostFacebook();
    void OnBtnFacebookLink();
    void OnBtnKakaoStoryPost();
    void OnBtnClose();

    /// The heroine, then the hero.
    std::vector<Ref<PreviewActor>> Actors;
    Ref<Text> TextItemInfo;
    Ref<Image> BG;
    std::string m_strShareFilename;
};

}  // namespace seoga
