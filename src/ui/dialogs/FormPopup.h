#pragma once

#include "ui/DialogTypes.h"
#include "ui/HView.h"

namespace seoga {

class Text;

/// A dialog that asks for a value, with OK, cancel and close. The back key closes it without a callback.
/// Its fields are set before its first frame.
class FormPopup : public HPopup {
public:
    std::string AlertMessage;
    std::string ButtonTextOK = "선택";
    std::string ButtonTextCancel = "취소";

protected:
    void OnStart() override;
    virtual void OnBtnOK() = 0;
    virtual void OnBtnCancel() = 0;

private:
    friend Description<FormPopup>;
    void OnBtnClose() { OnBtnCancel(); }

    Ref<Text> m_textMessage;
    Ref<Text> m_textOK;
    Ref<Text> m_textCancel;
};

}  // namespace seoga
