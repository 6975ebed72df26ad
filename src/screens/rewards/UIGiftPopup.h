#pragma once

#include "data/server/GiftItem.h"
#include "engine/templates/Template.h"
#include "ui/HView.h"

namespace seoga {

class Button;

/// The gifts that wait for the user, to receive one by one or all at once. The server client answers it by the
/// messages "SetGiftList" and "ShowToastAnim" to its object, so an answer after it has closed is dropped.
class UIGiftPopup : public HPopup {
public:
    static inline Current<UIGiftPopup> current;
    static constexpr float kToastInterval = 1;

    void SetGiftList(const std::vector<GiftItem>& a_giftlist);
    /// One toast a second, each with a text.
    void ShowToastAnim(const std::vector<std::string>& a_ltTexts);
    void GetAllReward();
    void BackBtn() { Close(); }

    std::vector<GiftItem> giftlist;

private:
    friend Description<UIGiftPopup>;

    void OnStart() override;
    void FillRow(Node& a_row, const GiftItem& a_gift);
    static void OnReceiptAnswer(int a_nRcode, const std::string& a_strAnswer);
    Routine ShowToasts(std::vector<std::string> a_ltTexts);

    Template Item;
    Ref<Node> Scroll;
    Ref<Node> NoneImage;
    Ref<Button> RevcAllBtn;
    Template ToastObj;
    Ref<Node> m_toastLayer;
};

}  // namespace seoga
