/*
 * Shows the illustration of a happy ending over the reader. OnInit sets the picture and the
 * buttons and starts the fade in; closing plays the fade backwards, and OnPopupClosed then leaves
 * the stack and tells the owner. m_bClosing marks that last stretch, in which the buttons stay
 * off.
 */
#include "novel/reader/TqUIPopupEnding.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "engine/draw/Graphic.h"
#include "engine/templates/Describe.h"
#include "novel/TqDataManager.h"
#include "novel/TqStoryData.h"
#include "novel/reader/TqPictures.h"
#include "ui/HSuperView.h"
#include "ui/Notify.h"
#include "ui/animation/HAlphaAnimation.h"
#include "ui/sprites/HButton.h"

namespace seoga {

DESCRIBE(TqUIPopupEnding, HPopup) {
    FIELD(m_btnCapture);
    FIELD(m_btnClose);
    FIELD(m_objHint);
    FIELD(m_sprRenEnding);
    FIELD(m_alphaAnimation);
    FIELD(PopupAlphaFrom);
    FIELD(PopupAlphaTo);
    FIELD(PopupAlphaDuration);
}

void TqUIPopupEnding::OnInit() {
    HSuperView::shared().HidePopupBG();
    const TqPreDataItemPtr illust = novelSerialItem->storyData->FindEndingIllust(EndingIndex);
    // Closing the usual way still runs Callback, so the reader underneath is popped even without a
    // picture.
    if (!illust) return OnBtnClose();

    m_sprRenEnding->SetSprite(TqPictures::Of(*illust));
    m_sprRenEnding->GetNode().SetLocalScale(GetAppData().appValue.fSprRenScaleIllust());
    ShowButtons(TqDataManager::shared().bIsIOS);
    const HButton::CallbackFunc none;
    m_btnCapture->SetCallbackFunc(none, none, Guard(this, &TqUIPopupEnding::OnBtnCapture), none);
    m_btnClose->SetCallbackFunc(none, none, Guard(this, &TqUIPopupEnding::OnBtnClose), none);
    m_alphaAnimation->AlphaAnimation(PopupAlphaFrom, PopupAlphaFrom, PopupAlphaTo, PopupAlphaDuration);
}

// Away from iOS the buttons start hidden and the back key toggles them. ShowButtons keeps both
// alike, so testing one is enough.
bool TqUIPopupEnding::OnBtnEscape() {
    if (!TqDataManager::shared().bIsIOS && !m_bClosing) ShowButtons(!m_btnCapture->GetVisible());
    return false;
}

void TqUIPopupEnding::ShowButtons(bool a_bShow) {
    m_btnCapture->SetVisible(a_bShow);
    m_btnClose->SetVisible(a_bShow);
    m_objHint->SetActive(!a_bShow);
}

// Separate from visibility: this follows whether the view is active and not closing, while
// ShowButtons follows the platform and the back key.
void TqUIPopupEnding::EnableButtons(bool a_bEnable) {
    m_btnCapture->SetActive(a_bEnable);
    m_btnClose->SetActive(a_bEnable);
}

void TqUIPopupEnding::OnBtnCapture() {
    TqPictures::Capture(m_sprRenEnding->GetSprite(), *novelSerialItem, fmt::format("ending{}", EndingIndex));
}

void TqUIPopupEnding::OnBtnClose() {
    m_bClosing = true;
    SetActiveIncludeChildren(false);
    m_alphaAnimation->AlphaAnimation(PopupAlphaTo, PopupAlphaTo, PopupAlphaFrom, PopupAlphaDuration, 0,
                                     Guard(this, &TqUIPopupEnding::OnPopupClosed));
}

void TqUIPopupEnding::OnPopupClosed() {
    // First, because Callback pops the reader below this popup.
    Close();
    Notify(Callback);
}

}  // namespace seoga
