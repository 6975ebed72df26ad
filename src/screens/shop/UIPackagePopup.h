#pragma once

#include <array>
#include <string>

#include "data/ItemNo.h"
#include "data/content/PicturesAhead.h"
#include "data/records/EventRecords.h"
#include "engine/draw/Sprite.h"
#include "ui/HView.h"

namespace seoga {

class Button;
class Image;
class Text;

/// Fifteen fixed offers for gold, in two tabs: packages (0) and voice packs (1). Main thread only.
class UIPackagePopup : public HPopup {
public:
    static inline Current<UIPackagePopup> current;
    static constexpr int kOfferCount = ItemNo::kPackages.Count();

    void OnBtnTab(int a_nTabIndex);
    void OnBtnBuy(int a_nItemIndex);

    /// The picture behind the offers of a tab.
    static std::string Background(int a_nTabIndex);

private:
    friend Description<UIPackagePopup>;

    void OnStart() override;
    void OnSetList();
    void OnBtnClose();
    void OnBought();

    std::shared_ptr<const PromotionPopupItem> m_promotionPopupItem;
    int m_nTabIndex = 0;
    PicturesAhead m_otherTabAhead;

    std::vector<Ref<Button>> Tabs;
    std::vector<SpritePtr> TabBG;
    std::vector<Ref<Text>> TabText;
    Ref<Node> PackageObj;
    Ref<Node> VoiceObj;
    Ref<Text> GoldText;
    Ref<Image> BG;
};

/// One offer of the package popup: its name, what it holds and its price, from the catalogue's record.
class PackageOffer : public Component {
    friend Description<PackageOffer>;

    void OnStart() override;

    int Index = 0;
    Ref<Text> Name;
    Ref<Text> Info;
    Ref<Text> Price;
    Ref<Node> Buy;
    /// Shown in place of the buy button once the user owns it.
    Ref<Node> Owned;
};

}  // namespace seoga
