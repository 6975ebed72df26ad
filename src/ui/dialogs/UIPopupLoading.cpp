#include "ui/dialogs/UIPopupLoading.h"

#include "engine/Time.h"
#include "engine/templates/Describe.h"
#include "ui/HSuperView.h"

namespace seoga {

DESCRIBE(UIPopupBG, HPopup) {}

DESCRIBE(UIPopupLoading, HPopup) {
    FIELD(m_rcLoadingCircle);
    FIELD(m_btnClose);
    FIELD(m_fCircleRotateSpeed);
    FIELD(m_fCloseBtnTime);
    HANDLER(OnBtnClose);
}

void UIPopupLoading::OnInit() {
    m_btnClose->SetActive(false);
    m_fLoadingTimeCur = 0;
}

void UIPopupLoading::OnUpdate() {
    if (AllowBackBtn && (m_fLoadingTimeCur += Time::Delta()) >= m_fCloseBtnTime) m_btnClose->SetActive(true);
    m_rcLoadingCircle->SetRotation(m_fCircleDegree += Time::Delta() * m_fCircleRotateSpeed);
}

void UIPopupLoading::OnBtnClose() {
    HSuperView::shared().HidePopupLoading();
}

}  // namespace seoga
