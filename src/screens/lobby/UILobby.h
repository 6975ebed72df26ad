#pragma once

#include "data/content/PicturesAhead.h"
#include "data/records/HeroRecords.h"
#include "ui/HView.h"

namespace seoga {

class AppData;
class Image;
class PreviewActor;
class Text;
class UIShop;

/// The home of the story game, over the main screen: the heroine in what she wears, the outfit carousel where her
/// outfits are tried on, bought and worn, her attraction, a balloon of the server's messages, a folder of ways to
/// the other screens, and the start of a route. Main thread only.
class UILobby : public HView {
public:
    static inline Current<UILobby> current;

    /// Redraws the attraction, the balloon, the folder, the strip, the heroine and the badges.
    void UpdateView();
    void OnUpdateBubbleMessage();
    /// Shows outfit a_num (1 to 5) in the strip under the carousel.
    void SetItem(int a_num);

    void BuyDeress();
    /// Wears the outfit shown in the strip, when the user has it.
    void UseDress();
    void UnUseDress();

    /// The start button: the hero selection, or the offer to play a finished route again.
    void OnStartBtn();
    /// Resets the selected hero's route and plays it from the prologue.
    void ResetStart();
    void OnBtnShowFolder();
    void OnBtnHideFolder();
    void OnOpenBalloonBtn();
    void OnCloseBalloonBtn();
    void OnBackBtn();

    void UpdateGiftIcon();
    void UpdateMissionIcon();

    void OnHeroBtn();
    void ShowPackageAdPopup();
    void OnDateBtn();
    void ShowLovePointView();
    void ShowMissionPopup();
    void ShowGiftPopup();
    void OnGoldBtn();
    void OnMsgBtn() { OnGoldBtn(); }

    /// Whether the catalogue holds both gold events of the card game.
    bool IsValidEventValid() const;

    void OnViewVisible() override;
    void OnViewInvisible() override;

    int currentNum = 0;

private:
    friend Description<UILobby>;

    void OnViewCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnEnter();
    void DrawHeroine();
    /// Has the pictures that the hero selection and the packages show as they open decoded, and holds them while the
    /// lobby shows.
    void DecodeNextScreensAhead();

    AppData* m_appData = nullptr;
    std::vector<PicturesAhead> m_nextScreensAhead;
    bool m_bBalloonOpened = true;
    float m_fBubbleChangeTimeCur = 0;

    Ref<Text> ItemText;
    /// Above the strip: what the heroine wears now, whichever outfit the carousel centres.
    Ref<Text> m_txtWorn;
    Ref<Node> BuyBtn;
    Ref<Node> WearBtn;
    Ref<Node> BalloonOpened;
    Ref<Node> BalloonClosed;
    Ref<Text> BaloonText;
    Ref<Text> UserPointText;
    Ref<Image> playerPointBar;
    Ref<PreviewActor> StandingObj;
    std::vector<Ref<Node>> ObjFolder;
    Ref<Node> GiftChekIcon;
    Ref<Text> GiftNum;
    Ref<Node> MissionIcon;
    Ref<UIShop> Shop;
};

}  // namespace seoga
