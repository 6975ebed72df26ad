#include "screens/rewards/UIPopupCoupon.h"

#include "app/Dialogs.h"
#include "data/DataManager.h"
#include "data/ResultCode.h"
#include "data/settings/Language.h"
#include "engine/templates/Describe.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "screens/Navigator.h"
#include "screens/rewards/RewardRules.h"

namespace seoga {

DESCRIBE(UIPopupCoupon, HPopup) {
    FIELD(m_ifCouponCode);
    FIELD(m_ifInfo01);
    FIELD(UGUITexts);
    HANDLER(OnBtnOK);
    HANDLER(OnBtnClose);
}

void UIPopupCoupon::OnStart() {
    UGUITexts[0]->SetText(Language::GetString("COUPON_NUMBER"));
    UGUITexts[1]->SetText(Language::GetString("COUPON_INFO_01"));
}

void UIPopupCoupon::OnBtnOK() {
    const std::string code = m_ifCouponCode->GetText();
    if (code.empty()) return Dialogs::AlertKey("COUPON_POPUP_TEXT_1");

    Dialogs::ShowLoading();
    GetAppData().server.CheckCoupon(
        code, m_ifInfo01->GetText(),
        [popup = Ref<UIPopupCoupon>(this)](int a_nResult, const std::string&) { OnCouponResult(popup, a_nResult); });
}

void UIPopupCoupon::OnCouponResult(Ref<UIPopupCoupon> a_popup, int a_nResult) {
    Dialogs::HideLoading();
    if (a_nResult == ResultCode::kSuccess) {
        // The new gifts were counted after the user block had refreshed the main screen, whose badge shows them.
        Navigator::shared().UpdateMainView();
        // The alert is pushed after the pop, so that it stays when the popup goes.
        if (a_popup) a_popup->Close();
    }
    Dialogs::AlertKey(RewardRules::CouponResultKey(a_nResult));
}

}  // namespace seoga
