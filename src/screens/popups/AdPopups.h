#pragma once

#include "app/FAdvertise.h"
#include "engine/templates/Template.h"
#include "ui/HView.h"

namespace seoga {

class Image;
class Toggle;

/// The full-screen cross-promotion ad, as far as it had loaded when the popup was made.
class UIFADManager : public HPopup {
    friend Description<UIFADManager>;

    void OnViewCreate() override;
    void ShowURL();
    void OnBtnClose();
    void OnBtnNotice1Go() { Close(); }

    Ref<Image> AdImage;
    /// On: not again today.
    Ref<Toggle> OffBtn;
    std::optional<FAdvertise> fad;
};

/// Asks whether to quit, over a grid of cross-promotion ads.
class UIQuitAdPopup : public HPopup {
    friend Description<UIQuitAdPopup>;

    void OnStart() override { SetSaveList(); }
    void SetSaveList();
    void QuitGame();
    void ClosePopup() { Close(); }

    Template Item;
    Ref<Node> Scroll;
};

}  // namespace seoga
