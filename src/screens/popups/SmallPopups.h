#pragma once

#include "ui/HView.h"

// Popups that are ready to be wired in; nothing opens them at present.

namespace seoga {

class Text;

/// The developers' switch for the fifth hero. It closes itself on its first frame.
class UIPopupDev : public HPopup {
public:
    static inline Current<UIPopupDev> current;

    void OnUpdateView();
    void OnBtnUnlock();

private:
    friend Description<UIPopupDev>;

    void OnStart() override { OnBtnClose(); }
    void OnBtnOK() { Close(); }
    void OnBtnClose() { Close(); }

    Ref<Text> m_textLock;
};

class UIPopupCredit : public HPopup {
public:
    static inline Current<UIPopupCredit> current;

private:
    friend Description<UIPopupCredit>;

    void OnStart() override;
    void OnBtnBack() { Close(); }

    Ref<Text> m_textTitle;
};

/// Announces a download. OK calls back with 0; the back key does not call back.
class UIPopupDownload : public HPopup {
public:
    using CallbackFuncInt = std::function<void(int)>;

    static inline Current<UIPopupDownload> current;
    CallbackFuncInt Callback;

private:
    friend Description<UIPopupDownload>;

    void OnStart() override;
    void OnBtnOK();

    Ref<Text> m_textMessage;
};

}  // namespace seoga
