#pragma once

#include <array>

#include "ui/DialogTypes.h"
#include "ui/dialogs/ZoomPopup.h"

namespace seoga {

class Text;

/// A message that is answered with a button index. Its fields are set before its first frame.
class MessagePopup : public ZoomPopup {
public:
    std::string AlertMessage;
    DialogCallback Callback;
    /// Handed back to the callback.
    std::any ObjArg;

protected:
    void UpdateView() override;

private:
    friend Description<MessagePopup>;
    void OnClosed(int a_nResult) override;

    Ref<Text> m_textMessage;
};

/// A message with an OK button, and a cancel button when that has a caption.
class UIPopupAlert : public MessagePopup {
public:
    std::string AlertTitle = "알림";
    std::string ButtonTextOK = kCaptionOK;
    std::string ButtonTextCancel;

private:
    friend Description<UIPopupAlert>;

    void UpdateView() override;
    void OnBtnOK() { Answer(DialogButton::kOK); }
    void OnBtnCancel() { Answer(DialogButton::kCancel); }

    Ref<Text> m_textTitle;
    Ref<Text> m_textOK;
    Ref<Text> m_textCancel;
    Ref<Text> m_textOne;
    /// The layouts with one button and with two.
    std::array<Ref<Node>, 2> m_objType;
};

/// A message with a button for each currency.
class UIPopupBuyConfirm : public MessagePopup {
    friend Description<UIPopupBuyConfirm>;

    void OnBtnPirra() { Answer(DialogButton::kPirra); }
    void OnBtnGold() { Answer(DialogButton::kGold); }
};

}  // namespace seoga
