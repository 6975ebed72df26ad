#pragma once

#include <any>
#include <string_view>

#include "engine/draw/Sprite.h"
#include "ui/HView.h"

namespace seoga {

class AppData;
class Image;
class Text;
struct HeroInfo;
struct HeroInfoItem;

/// The choice of the hero whose route to play next. Before some scenes it first shows a panel: the ending, the
/// attraction a date asks for, or the couple look. Main thread only.
class UISelectHero : public HView {
public:
    static inline Current<UISelectHero> current;
    /// The picture behind the heroes, loaded as the screen is made.
    static constexpr std::string_view kBackground = "Hselect_bg";

    /// Heroes count from 0 here.
    void SelectHero(int a_num);
    void OnStartBtn();
    /// Opens the story screen on the selected hero's scene, and closes this screen.
    void StarGame();
    /// Opens the date screen, and closes this screen.
    void UseCoupleItem();
    int lovePercent(int n_hero) const;
    /// The answer of an alert that asked to leave for the lobby.
    void GoLobby(int a_btnIndex, const std::any& a_objArg);

    void OnPlusBtn();
    void OnBackBtn();
    bool OnBtnEscape() override;

    int SelectedHero() const { return n_selectNum; }

private:
    friend Description<UISelectHero>;

    void OnViewCreate() override;
    void SetHeroInfo();
    void ShowEndingPopup();
    void ShowDatePopup(int a_nScene);
    void ShowEventPopup();
    /// The catalogue's record of that hero, or a default one when the catalogue lacks it.
    HeroInfoItem HeroRecord(int a_nHero) const;

    AppData* m_appData = nullptr;
    int n_selectNum = 0;
    HeroInfo* heroInfo = nullptr;

    std::vector<Ref<Image>> Btns;
    Ref<Text> TitleTxt;
    Ref<Node> EndingPopup;
    Ref<Node> DatePopup;
    Ref<Node> EventPopup;
    /// The fifth hero's button while he is hidden, and once he is known.
    std::array<SpritePtr, 2> HiddenSprites;
    Ref<Image> BG;
};

}  // namespace seoga
