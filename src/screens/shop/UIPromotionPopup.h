#pragma once

#include "data/records/EventRecords.h"
#include "ui/HView.h"

namespace seoga {

class Image;
class Text;

/// One promotion: the record of a popup number, or one picked at random among those still worth showing. It closes
/// itself at once when there is none, or when the offer is no longer of use. Nothing in the app opens it.
class UIPromotionPopup : public HPopup {
public:
    static inline Current<UIPromotionPopup> current;

    /// Set by the factory; negative picks at random.
    int PopupNo = -1;

    void OnBtnBuy();

private:
    friend Description<UIPromotionPopup>;

    void OnStart() override;
    std::shared_ptr<const PromotionPopupItem> ChooseRecord() const;
    void ShowRecord();
    void OnBtnClose() { Close(); }

    std::shared_ptr<const PromotionPopupItem> m_promotionPopupItem;
    Ref<Image> ImagePopup;
    Ref<Text> m_textName;
    Ref<Text> m_textInfo;
    Ref<Text> m_textBuy;
};

}  // namespace seoga
