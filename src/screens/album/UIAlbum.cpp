/*
 * Runs the album's two pages inside one view: an active CharaImage marks the profile page, and
 * otherwise the title page is up. Selecthero opens a profile, stores the hero's number and has
 * SetProfile and SetThumbnails fill the page. PlayVoice later builds the clip's name from that
 * stored number. OnBackBtn goes back one page at a time, and an illustration opens in a popup of
 * its own through Navigator.
 */
#include "screens/album/UIAlbum.h"

#include <fmt/format.h>

#include "app/AppManager.h"
#include "data/DataManager.h"
#include "data/ItemNo.h"
#include "data/PrefKeys.h"
#include "data/content/ResManager.h"
#include "data/sound/SoundManager.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/HeroProfile.h"
#include "screens/Navigator.h"
#include "screens/album/AlbumRules.h"
#include "ui/HSuperView.h"

namespace seoga {
namespace {

constexpr int kScreenUseLine = 1;
/// The fifth hero's button opens once his fifth scene has been played.
constexpr int kHiddenHero = 5;
constexpr int kHiddenHeroScene = 5;
/// A hero's last illustration is his ending, which has a second picture.
constexpr int kEndingPictures = 2;
constexpr float kVoiceEndDelay = 0.5f;

/// The name of the voice actor sits closer to a shorter name.
Vec2 VoiceActorPosition(int a_nHeroNo) {
    return a_nHeroNo == 3 || a_nHeroNo == 5 ? Vec2(290, 508) : Vec2(338, 508);
}

// An index outside the list gives a null sprite instead of a read past its end.
SpritePtr SpriteAt(const std::vector<SpritePtr>& a_ltSprites, int a_nIndex) {
    return 0 <= a_nIndex && a_nIndex < std::ssize(a_ltSprites) ? a_ltSprites[a_nIndex] : nullptr;
}

}  // namespace

DESCRIBE(UIAlbum, HView) {
    FIELD(Title);
    FIELD(CharaImage);
    FIELD(NameText);
    FIELD(AgeText);
    FIELD(AnswerText);
    FIELD(LikeText);
    FIELD(CVText);
    FIELD(DiscText);
    FIELD(CGBtns);
    FIELD(AlbumSumnail);
    FIELD(AlbumSumnailLock);
    FIELD(photoCount);
    FIELD(HiddenBtn);
    FIELD(HiddenSprites);
    FIELD(BG);
    HANDLER(Selecthero);
    HANDLER(PlayVoice);
    HANDLER(OnBackBtn);
}

void UIAlbum::OnViewCreate() {
    BG->SetSprite(ResManager::shared().LoadSprite("library_bg", kScreenUseLine)->sprite);
}

void UIAlbum::OnStart() {
    // Read once, as the album starts: a scene played later shows when an album is next started.
    const bool open = DataManager::GetBool(PrefKey::SkipScene(kHiddenHero, kHiddenHeroScene));
    HiddenBtn->SetInteractable(open);
    if (const Ref<Image> look = HiddenBtn->GetNode().GetComponent<Image>())
        look->SetSprite(SpriteAt(HiddenSprites, open ? 1 : 0));
}

void UIAlbum::Selecthero(int a_heroNum) {
    // The number goes into a picture name and list positions below, so one out of range is dropped
    // before anything changes.
    if (a_heroNum < 1 || a_heroNum > kHeroCount) return;
    CharaImage->GetNode().SetActive(true);
    Title->SetActive(false);
    m_nSelHeroNo = a_heroNum;
    SetProfile(a_heroNum);
    CharaImage->SetSprite(
        ResManager::shared().LoadSprite(fmt::format("library_hbg0{}", a_heroNum), kScreenUseLine)->sprite);
    SetThumbnails(a_heroNum);
}

void UIAlbum::SetProfile(int a_nHeroNo) {
    const HeroProfile profile = HeroProfile::Of(a_nHeroNo);
    NameText->SetText(profile.strName);
    AgeText->SetText("나이 : " + profile.strAge);
    AnswerText->SetText(profile.strLine);
    LikeText->SetText("특기 : " + profile.strSkill);
    CVText->SetText("(CV." + profile.strVoiceActor + ")");
    CVText->GetNode().SetLocalPosition(VoiceActorPosition(a_nHeroNo));
    DiscText->SetText(profile.strDescription);
}

void UIAlbum::SetThumbnails(int a_nHeroNo) {
    const auto illusts = HeroIllusts(ResManager::shared().IllustItems(), a_nHeroNo);
    for (int i = 0; i < std::ssize(CGBtns) && i < kIllustsPerHero; ++i) {
        const std::shared_ptr<IllustItem>& illust = illusts[i];
        // The null test comes first: a place without a record counts as locked, and its nResNo is
        // not read.
        const bool open = illust && AppManager::current->IsAddedIllust(illust->nResNo);
        // With five pictures a hero, the second one of hero 3 is at 1 + 5 * 2 = 11.
        const int place = i + photoCount * (a_nHeroNo - 1);
        if (const Ref<Image> thumbnail = CGBtns[i]->GetNode().GetComponent<Image>())
            thumbnail->SetSprite(SpriteAt(open ? AlbumSumnail : AlbumSumnailLock, place));
        CGBtns[i]->SetInteractable(open);
        // The same buttons serve each hero in turn. Without this, a tap after a second choice
        // would also open the illustration of the hero chosen before.
        CGBtns[i]->onClick.RemoveAllListeners();
        if (illust) CGBtns[i]->onClick.AddListener(Guard(this, [this, illust] { ShowImage(illust); }), "ShowImage");
    }
    // This changes the catalogue's own record, not a copy, as HeroIllusts returns shared pointers.
    // UIPopupEnding steps to another picture only when this count is above 1.
    if (illusts.back()) illusts.back()->nIllustCount = kEndingPictures;
}

void UIAlbum::PlayVoice(int a_num) {
    // 0 means that no hero has been chosen yet. OnBackBtn leaves the number as it is.
    if (m_nSelHeroNo == 0) return;
    ResManager::shared().PlayAudioClipVoice(ProfileVoiceName(m_nSelHeroNo, a_num), 0, nullptr, kVoiceEndDelay);
}

void UIAlbum::OnBackBtn() {
    // Comes before the branch, so a voice line stops on either way back.
    SoundManager::current->StopVoice();
    if (CharaImage->GetNode().IsActive()) {
        CharaImage->GetNode().SetActive(false);
        Title->SetActive(true);
    } else {
        HSuperView::shared().PopView(this, true);
    }
}

void UIAlbum::ShowImage(std::shared_ptr<IllustItem> a_imageNum) {
    Navigator::shared().PushEndingPopup(std::move(a_imageNum));
}

}  // namespace seoga
