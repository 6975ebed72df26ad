#pragma once

#include <array>

#include "ui/HView.h"

namespace seoga {

class InputField;
class Text;

/// Sends a coupon's code, with a memo, and says what came of it. A coupon's reward arrives as gifts.
class UIPopupCoupon : public HPopup {
public:
    static inline Current<UIPopupCoupon> current;

    void OnBtnOK();
    void OnBtnClose() { Close(); }

private:
    friend Description<UIPopupCoupon>;

    void OnStart() override;
    static void OnCouponResult(Ref<UIPopupCoupon> a_popup, int a_nResult);

    Ref<InputField> m_ifCouponCode;
    Ref<InputField> m_ifInfo01;
    std::array<Ref<Text>, 2> UGUITexts;
};

}  // namespace seoga
