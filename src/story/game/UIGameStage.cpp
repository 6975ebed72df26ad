// The pictures of a story line: the standing characters, the portrait beside the dialog box, the name box and the
// illustrations.

#include "app/AppManager.h"
#include "data/AppData.h"
#include "data/content/ResManager.h"
#include "data/settings/Language.h"
#include "engine/draw/Animator.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "story/PreviewActor.h"
#include "story/game/UIGame.h"
#include "story/scene/StoryResources.h"
#include "ui/animation/HAlphaAnimation.h"

namespace seoga {
namespace {

// Builds the pictures of the current line in steps that depend on their order. ShowPortraits runs
// first and compares the line with m_previousLine to choose between a fade and a plain change.
// ShowIllustration runs after it and can undo its work, because a large illustration clears and
// hides the standing actors. SetStanding shows them again on a later line. SetStanding and
// SetPlayerStanding read m_curLineItem, so it has to be set before either is called.
constexpr float kFadeSeconds = 0.5f;
constexpr float kIllustFadeSeconds = 1;
/// The standing places, in the stage's units, when two stand and when one does.
constexpr Vec2 kLeftPlace{-2.3f, 0};
constexpr Vec2 kRightPlace{2.3f, 0};
/// The portrait beside the dialog box: the heroine stands a little higher than the others.
constexpr Vec2 kHeroinePortraitPlace{-1.633f, -3.75f};
constexpr Vec2 kPortraitPlace{-1.633f, -4};
/// The mini illustration of an item's picture.
constexpr Vec2 kItemPicturePlace{0, 180};
/// The scene whose first illustration also shows small.
constexpr int kEndingScene = 20;

constexpr Color kClear{1, 1, 1, 0};
constexpr Color kOpaque{1, 1, 1, 1};

void SetLayersColor(PreviewActor& a_actor, Color a_color) {
    for (const Ref<SpriteRenderer>& layer : a_actor.GetNode().GetComponentsInChildren<SpriteRenderer>())
        layer->SetColor(a_color);
}

}  // namespace

// ---- Portraits

void UIGame::ShowPortraits(const StorydataItem& a_line) {
    // Without a previous line both comparisons count as equal, so a scene entered midway shows its
    // actors with no fade; line number 1 is tested separately and does fade. Only the first actor
    // is compared for the stage, so a change of the second alone starts no fade.
    const StorydataItem* previous = m_previousLine;
    if (LineRules::EmptiesStage(a_line, m_play.IsSideStory()))
        EmptyStage();
    else
        SetStanding(!previous || previous->FirstActor() == a_line.FirstActor());
    SetPlayerStanding(!previous || previous->nDiologActor == a_line.nDiologActor);
}

void UIGame::EmptyStage() {
    for (const Ref<PreviewActor>& slot : m_standingSlots) slot->Clear();
}

void UIGame::SetStanding(bool a_isActorEqual) {
    const StorydataItem& line = *m_curLineItem;
    StadingObj->SetActive(true);
    // A zoom asked for on line number 1 is ignored. The other branch sets the scale back to 1, so
    // a zoom does not carry over to a later line that has none.
    if (m_command.bZoom && line.nLineNum != 1) {
        ZoomStanding();
    } else {
        StadingObj->SetLocalScale(1);
        PreviewActor& left = *m_standingSlots[0];
        PreviewActor& right = *m_standingSlots[1];
        // A single actor uses the left slot, moved to the middle, with the right slot switched
        // off; the next pair must therefore switch it on again. Any other number of actors leaves
        // both places as they were.
        if (line.nActor.size() == 2) {
            left.GetNode().SetLocalPosition(kLeftPlace);
            right.GetNode().SetActive(true);
            right.GetNode().SetLocalPosition(kRightPlace);
        } else if (line.nActor.size() == 1) {
            left.GetNode().SetLocalPosition({});
            right.GetNode().SetActive(false);
        }
    }
    // Actors beyond the two places are not drawn.
    for (std::size_t i = 0; i < line.nActor.size() && i < m_standingSlots.size(); ++i) {
        // An actor without a face of its own counts as -1. SetAvatar gets the face plus one, so
        // that becomes 0, and face 2 becomes 3.
        const int face = i < line.nFace.size() ? line.nFace[i] : -1;
        m_standingSlots[i]->SetAvatar(line.nActor[i], face + 1);
    }
    if (!a_isActorEqual || line.nLineNum == 1) {
        m_standingFade->ClearAnimation();
        m_standingFade->AlphaAnimation(0, 0, 1, kFadeSeconds);
    } else {
        // An earlier illustration may have made these layers clear. With no fade to bring them
        // back, they have to be made opaque here, or the actors would stay invisible.
        for (const Ref<PreviewActor>& slot : m_standingSlots) SetLayersColor(*slot, kOpaque);
    }
}

void UIGame::SetPlayerStanding(bool a_isEqual) {
    const StorydataItem& line = *m_curLineItem;
    const int actor = line.nDiologActor;
    // An actor who is neither the heroine nor one of the heroes keeps the place of the portrait
    // before.
    if (actor == ActorNo::kHeroine)
        PlayerStanding->GetNode().SetLocalPosition(kHeroinePortraitPlace);
    else if (ActorNo::kHeroes.Contains(actor))
        PlayerStanding->GetNode().SetLocalPosition(kPortraitPlace);

    // An open name popup hides the box and the portrait, just as ShowDialogText hides the dialog.
    // The avatar is still set below.
    const bool shown = actor >= 0 && (!NamePopup.GetIfAlive() || !NamePopup->IsActive());
    PlayerBox->SetActive(shown);
    PlayerStanding->GetNode().SetActive(shown);
    if (actor < 0) {
        PlayerStanding->Clear();
        return;
    }
    PlayerStanding->SetAvatar(actor, line.nDiologFace + 1);
    if (!(a_isEqual && (line.nLineNum != 1 || actor < 0))) {
        m_playerFade->ClearAnimation();
        m_playerFade->AlphaAnimation(0, 0, 1, kFadeSeconds);
    }
}

void UIGame::ShowNameBox(const StorydataItem& a_line) {
    std::vector<std::string> heroNames;
    for (int hero = 1; hero <= kHeroCount; ++hero)
        heroNames.push_back(Language::GetString("HERO_" + std::to_string(hero) + "_NAME"));
    // The names are listed from index 0, so hero 1's name is heroNames[0].
    const int sprite = LineRules::NameBoxSprite(a_line.strName, a_line.FirstActor(), heroNames);
    if (sprite < std::ssize(NameBoxImgs)) NameBoxImg->SetSprite(NameBoxImgs[sprite]);
}

// ---- Illustrations

void UIGame::ShowIllustration(const StorydataItem& a_line) {
    MiniIllu->SetActive(false);
    const int number = a_line.nIilluNum;
    // A negative number takes the large picture away, while 0 further down returns early and
    // leaves it as it is.
    if (number < 0) {
        Iillust->SetColor(kClear);
        Iillust->GetNode().SetActive(false);
        return;
    }
    ResManager& resManager = ResManager::shared();
    const SpritePtr picture = resManager.LoadSprite(StoryResources::Illustration(number), UseLine::kNow)->sprite;
    if (number >= StoryResources::kFirstItemPicture) {
        m_illustFade->AlphaAnimation(0, 0, 1, kIllustFadeSeconds);
        ShowMiniIllust(picture, kItemPicturePlace, true);
        // The animator is stopped for an item's picture; the ending scene's small picture switches
        // it on again.
        if (const Ref<Animator> animator = MiniIllustAnimator()) animator->SetEnabled(false);
        return;
    }
    if (number == 0) return;

    // This has to be read before the picture is activated below. It limits the fade and the small
    // picture to the first of several illustrated lines in a row; the later ones only swap the
    // sprite.
    const bool hidden = !Iillust->GetNode().IsActive();
    const RecordList<IllustItem> named =
        Illustrations::Named(resManager.IllustItems(), StoryResources::Illustration(number));
    if (heroInfo->nScene == kEndingScene && hidden && !isSkip) {
        // The small picture keeps the template's size, which leaves the text box free while the line plays.
        ShowMiniIllust(picture, {}, false);
        const Ref<Node> image = MiniIllu->Find("Image");
        Scene::SendMessage(image, "SetIllust", number + 1);
        if (const Ref<Animator> animator = MiniIllustAnimator()) {
            animator->Play("DefalutAnim");
            animator->SetEnabled(true);
        }
    }
    if (hidden) {
        Iillust->GetNode().SetActive(true);
        m_illustFade->AlphaAnimation(0, 0, 1, kIllustFadeSeconds);
    }
    // A line without an ending popup keeps the item found earlier, which Advance shows when the
    // scene ends by a goto.
    if (std::shared_ptr<IllustItem> popup = Illustrations::EndingPopupOf(named)) illuItem = std::move(popup);
    Iillust->SetSprite(picture);
    for (const std::shared_ptr<IllustItem>& illust : named)
        if (!m_appData->user.HasItem(illust->nResNo) && AppManager::current)
            AppManager::current->AddIllust(illust->nResNo);
    // ShowPortraits has already put the actors up for this line, so they are cleared and hidden
    // only now.
    for (const Ref<PreviewActor>& slot : m_standingSlots) SetLayersColor(*slot, kClear);
    StadingObj->SetActive(false);
}

Ref<Animator> UIGame::MiniIllustAnimator() const {
    const Ref<Node> image = MiniIllu->Find("Image");
    return image ? image->GetComponent<Animator>() : Ref<Animator>();
}

void UIGame::ShowMiniIllust(const SpritePtr& a_sprite, Vec2 a_vtPosition, bool a_bNativeSize) {
    MiniIllu->SetActive(true);
    MiniIllu->SetLocalPosition(a_vtPosition);
    if (const Ref<Image> image = MiniIllu->Find<Image>("Image")) {
        // The size is remembered once, before the first SetNativeSize can overwrite it, so that
        // later calls can return to the template's size.
        if (!m_vtMiniIllustSize) m_vtMiniIllustSize = image->GetNode().Size();
        image->SetSprite(a_sprite);
        if (a_bNativeSize)
            image->SetNativeSize();
        else
            image->GetNode().SetSize(*m_vtMiniIllustSize);
    }
}

}  // namespace seoga
