#pragma once

#include "novel/NovelScreens.h"
#include "screens/Navigator.h"
#include "ui/HSuperView.h"

namespace seoga {

/// The navigation root: a factory for every screen and popup, the back key, the tap particle and the banner rule.
/// Screens reach it through Navigator and HSuperView, and do not include this file.
class SuperView : public HSuperView, public Navigator, public NovelScreens {
public:
    static inline Current<SuperView> current;

    /// Destroys every screen and shows the logo.
    void StartFirstView();
    void OnPause() override {}
    void OnResume() override;
    void UpdateMainView() override;

    // Start and home
    void PushLogoView() { PushView(m_objViewLogo.Instantiate<HView>()); }
    void PushLoginView() override { PushView(m_objViewLogin.Instantiate<HView>()); }
    void PopToLoginView() override;
    void PushDownloadPopup(std::function<void(int)> a_cb) override;
    void PushUpdateView() override { PushView(m_objViewUpdate.Instantiate<HView>()); }
    void PushMainView() override { PushView(m_objViewMain.Instantiate<HView>()); }
    void PushOptionPopup() override { PushPopup(m_objViewPopupOption.Instantiate<HPopup>()); }
    void PushFADPopup() override { PushPopup(m_objViewPopupFad.Instantiate<HPopup>()); }
    void PushReviewView() override { PushPopup(m_objViewReview.Instantiate<HPopup>()); }
    void PushQADPopup() { PushPopup(m_objViewPopupQad.Instantiate<HPopup>()); }
    void PushQuitPopup() { PushPopup(m_objViewPopupQuit.Instantiate<HPopup>()); }
    void PushBuyConfirmPopup(std::string a_strMessage, DialogCallback a_cb, std::any a_objArg) override;

    // The novel
    void PushTqGameView(std::shared_ptr<TqNovelSerialItem> a_novelSerialItem) override;
    void PushPopupEnding(std::shared_ptr<TqNovelSerialItem> a_novelSerialItem, int a_nEndingIndex,
                         std::function<void()> a_cbClosed) override;

    // The story game
    void PushGameView(std::shared_ptr<SaveDataItem> a_gameData) override;

    void OnQuitPopupResult(int a_nResult);
    /// Gives the window the design screen's shape at its present width.
    void CheckResolution();

private:
    friend Description<SuperView>;

    void OnViewCreate() override { StartFirstView(); }
    void OnUpdate() override;
    void OnViewChanged(HView*) override { OnCheckBanner(); }
    void OnPopupVisible(HPopup*) override { OnCheckBanner(); }
    void OnPopupInvisible(HPopup*) override { OnCheckBanner(); }

    void SpawnTouchParticles();
    void OnTouchParticle(Vec2 a_vtPos);
    bool IsShowOtherPopup() const;
    void OnBackKey();
    void OnCheckBanner();
    /// Runs the push of a player on the second scheduler pass, unless one is already on its way.
    void PushPlayerLater(std::function<void()> a_push);

    double m_dLastEscapedTime = 0;
    bool m_bPlayerPending = false;
    Template m_objTouchParticle;
    Ref<Node> m_tranTouchParticleParent;

    // Start and home
    Template m_objViewLogo;
    Template m_objViewLogin;
    Template m_objViewPopupDownload;
    Template m_objViewUpdate;
    Template m_objViewMain;
    Template m_objViewPopupOption;
    Template m_objViewPopupFad;
    Template m_objViewReview;
    Template m_objViewPopupQad;
    Template m_objViewPopupQuit;
    Template m_objViewPopupBuyConfirm;

    // The novel
    Template m_objViewTqUIGame;
    Template m_objViewTqPopupEnding;

    // The story game
    Template m_objViewGame;
};

}  // namespace seoga
