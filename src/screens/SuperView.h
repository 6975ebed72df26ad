/*
 * Declares the one object behind the navigation interfaces. Most pushes follow one pattern:
 * instantiate a template as HView or HPopup and hand it to PushView or PushPopup. That type, not
 * the method's or template's name, decides the stack, and with it how the back key and the banner
 * treat the result. The hooks inherited from HSuperView feed the private part, which handles input
 * and the banner.
 */
#pragma once

#include "novel/NovelScreens.h"
#include "screens/Navigator.h"
#include "story/StoryScreens.h"
#include "ui/HSuperView.h"

namespace seoga {

/// The navigation root: a factory for every screen and popup, the back key, the tap particle and the banner rule.
/// Screens reach it through Navigator and HSuperView, and do not include this file.
class SuperView : public HSuperView, public Navigator, public NovelScreens, public StoryScreens {
public:
    // OnUpdate compares this with its own object, so that of two roots alive at once only the
    // current one reacts to input.
    static inline Current<SuperView> current;

    /// Destroys every screen and shows the logo.
    void StartFirstView();
    // Pausing changes nothing here; the work is done on return, when OnResume refreshes the
    // buttons of the top view.
    void OnPause() override {}
    void OnResume() override;
    void UpdateMainView() override;
    void UpdateBuyGoldView() override;

    // Start and home
    void PushLogoView() { PushView(m_objViewLogo.Instantiate<HView>()); }
    void PushLoginView() override { PushView(m_objViewLogin.Instantiate<HView>()); }
    void PopToLoginView() override;
    void PushDownloadPopup(std::function<void(int)> a_cb) override;
    void PushUpdateView() override { PushView(m_objViewUpdate.Instantiate<HView>()); }
    void PushMainView() override { PushView(m_objViewMain.Instantiate<HView>()); }
    void PushOptionPopup() override { PushPopup(m_objViewPopupOption.Instantiate<HPopup>()); }
    void PushFADPopup() override { PushPopup(m_objViewPopupFad.Instantiate<HPopup>()); }
    // Goes on the popup stack despite its name, so the back key reaches it before any view, and
    // the banner is hidden while it is open.
    void PushReviewView() override { PushPopup(m_objViewReview.Instantiate<HPopup>()); }
    // OnBackKey opens this one or PushQuitPopup when fewer than two views are left, never both for
    // one press.
    void PushQADPopup() { PushPopup(m_objViewPopupQad.Instantiate<HPopup>()); }
    void PushQuitPopup() { PushPopup(m_objViewPopupQuit.Instantiate<HPopup>()); }
    void PushBuyConfirmPopup(std::string a_strMessage, DialogCallback a_cb, std::any a_objArg) override;

    // Heroes and the album
    void PushAlbumView() override { PushView(m_objViewAlbum.Instantiate<HView>()); }
    void PushEndingPopup(std::shared_ptr<const IllustItem> a_pIllust) override;
    void PushShareEventItemPopup(int a_nItemResNo) override;

    // The novel
    void PushTqGameView(std::shared_ptr<TqNovelSerialItem> a_novelSerialItem) override;
    void PushPopupEnding(std::shared_ptr<TqNovelSerialItem> a_novelSerialItem, int a_nEndingIndex,
                         std::function<void()> a_cbClosed) override;

    // The story game
    void PushGameView(std::shared_ptr<SaveDataItem> a_gameData) override;
    void PushLobbyView() override;
    void PushSelectHeroView() override { PushView(m_objViewSelectHero.Instantiate<HView>()); }
    // A popup too, whatever its name says: the view below stays the current one.
    void PushLovePointView() override { PushPopup(m_objViewLovePoint.Instantiate<HPopup>()); }
    void PushEndingrewardPopup() override { PushPopup(m_objEnddingPopup.Instantiate<HPopup>()); }
    void PushHeroView(int a_nStartHeroIndex) override;
    void PushDateView() override { PushView(m_objViewDate.Instantiate<HView>()); }
    void PushSubStoryPopup() override { PushView(m_objViewpopupSubStory.Instantiate<HView>()); }
    void PushBuyGoldPopup() override { PushPopup(m_objViewPopupBuyGold.Instantiate<HPopup>()); }

    // Rewards
    void PushCouponPopup() override { PushPopup(m_objViewPopupCoupon.Instantiate<HPopup>()); }
    void PushGiftPopup() override { PushPopup(m_objGift.Instantiate<HPopup>()); }
    void PushAttPopup() override { PushPopup(m_obgAttPopup.Instantiate<HPopup>()); }
    void PushMissionPopup() override { PushPopup(m_objMission.Instantiate<HPopup>()); }
    void PushPackagePopup(int a_nTabIndex) override;
    PicturesAhead DecodeSelectHeroViewAhead() override;
    PicturesAhead DecodePackagePopupAhead(int a_nTabIndex) override;
    void PushPromotionPopup(int a_nPopupNo) override;
    void PushPostTwitterPopup(std::string a_strPostText, std::string a_strUploadImageUrl, std::any a_objArg,
                              CallbackFuncPostResult a_cb) override;

    // Only DialogButton::kOK has an effect, and passes the back button on to NativeManager; any
    // other result leaves the app as it is.
    void OnQuitPopupResult(int a_nResult);
    /// Gives the window the design screen's shape at its present width.
    void CheckResolution();

private:
    // Gives the description access to the private fields below, the templates among them.
    friend Description<SuperView>;

    // The root needs no outside call to begin: creating its view brings up the logo.
    void OnViewCreate() override { StartFirstView(); }
    void OnUpdate() override;
    // This hook and the two below ignore their argument and judge the banner anew, because its
    // rule rests on both the current view and the number of popups. Leaving one out would let the
    // banner stay over a popup, or stay away after the popup has closed.
    void OnViewChanged(HView*) override { OnCheckBanner(); }
    void OnPopupVisible(HPopup*) override { OnCheckBanner(); }
    void OnPopupInvisible(HPopup*) override { OnCheckBanner(); }

    void SpawnTouchParticles();
    void OnTouchParticle(Vec2 a_vtPos);
    // Tells of a movie ad only, not of the popups on this root's own stack. It is false when there
    // is no ad manager.
    bool IsShowOtherPopup() const;
    void OnBackKey();
    // Does nothing while there is no current view or no ad manager, so the banner then keeps its
    // last state.
    void OnCheckBanner();
    /// Runs the push of a player on the second scheduler pass, unless one is already on its way.
    void PushPlayerLater(std::function<void()> a_push);

    // When the last accepted back press came, by Time::RealNow(). Presses that are ignored leave
    // it alone.
    double m_dLastEscapedTime = 0;
    bool m_bPlayerPending = false;
    // May be left empty, in which case taps show no particle.
    Template m_objTouchParticle;
    // The particle is given its world position after it is attached here, so the parent's own
    // place does not shift it.
    Ref<Node> m_tranTouchParticleParent;

    // Start and home
    Template m_objViewLogo;
    Template m_objViewLogin;
    Template m_objViewPopupDownload;
    Template m_objViewUpdate;
    Template m_objViewMain;
    Template m_objViewPopupOption;
    Template m_objViewPopupFad;
    // Instantiated as HPopup, so the template's root must carry one. The same holds for
    // m_objViewLovePoint.
    Template m_objViewReview;
    Template m_objViewPopupQad;
    Template m_objViewPopupQuit;
    Template m_objViewPopupBuyConfirm;

    // Heroes and the album
    Template m_objViewAlbum;
    Template m_objViewPopupEnding;
    Template m_objViewPopupShareEventItem;

    // The novel
    Template m_objViewTqUIGame;
    Template m_objViewTqPopupEnding;

    // The story game
    Template m_objViewGame;
    Template m_objViewLobby;
    Template m_objViewSelectHero;
    Template m_objViewLovePoint;
    Template m_objEnddingPopup;
    Template m_objViewHero;
    Template m_objViewDate;
    // Instantiated as HView although its name speaks of a popup; its template must carry a view.
    Template m_objViewpopupSubStory;
    Template m_objViewPopupBuyGold;

    // Rewards
    Template m_objViewPopupCoupon;
    Template m_objGift;
    Template m_obgAttPopup;
    Template m_objMission;
    Template m_objViewPackagePopup;
    Template m_objViewPromotionPopup;
    Template m_objViewPopupPostTwitter;
};

}  // namespace seoga
