#include "ui/dialogs/ZoomPopup.h"

#include "engine/templates/Describe.h"
#include "ui/DialogTypes.h"
#include "ui/animation/HScaleAnimation.h"

namespace seoga {
namespace {

constexpr float kSmallScale = 0.1f;
constexpr float kZoomSeconds = 0.1f;

}  // namespace

DESCRIBE(ZoomPopup, HPopup) {
    FIELD(m_objPanel);
    HANDLER(OnBtnClose);
}

void ZoomPopup::OnStart() {
    UpdateView();
    Zoom(kSmallScale, 1, &ZoomPopup::OnOpenPopup);
}

void ZoomPopup::OnOpenPopup() {
    m_bButtonLock = false;
    UpdateView();
}

bool ZoomPopup::OnBtnEscape() {
    OnBtnClose();
    return false;
}

void ZoomPopup::OnBtnClose() {
    Answer(DialogButton::kClosed);
}

void ZoomPopup::Answer(int a_nResult) {
    if (std::exchange(m_bButtonLock, true)) return;
    m_nResultArg = a_nResult;
    Zoom(1, kSmallScale, &ZoomPopup::OnClosePopup);
}

void ZoomPopup::OnClosePopup() {
    Close();
    OnClosed(m_nResultArg);
}

void ZoomPopup::Zoom(float a_fFrom, float a_fTo, void (ZoomPopup::*a_onEnd)()) {
    if (const auto tween = m_objPanel->GetComponent<HScaleAnimation>())
        tween->ScaleAnimation(a_fFrom, a_fFrom, a_fTo, kZoomSeconds, 0, Guard(this, a_onEnd));
    else
        (this->*a_onEnd)();
}

}  // namespace seoga
