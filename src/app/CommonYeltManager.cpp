/*
 * Fetches two lists of ads from the same address and loads their pictures. FetchList posts the
 * request that a ListKind describes, and OnListResponse reads the answer with that kind's reader.
 * The ads then travel as a scene message to the node "YeltsManager", where ReadyFad picks one
 * full-screen ad or GetExitAd takes all the quit ads. The caller's callback runs after that
 * message. Pictures arrive later and one by one.
 */
#include "app/CommonYeltManager.h"

#include "core/HUtil.h"
#include "data/AppController.h"
#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "data/settings/Config.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "ui/Notify.h"

namespace seoga {
namespace {

constexpr std::string_view kNodeName = "YeltsManager";

/// What sets one of the two lists apart.
struct ListKind {
    /// For the log.
    std::string_view strName;
    // Sent as the argument "f", by which the request names the list it wants.
    std::string_view strFunction;
    bool bSendsPackageName;
    // Gives nothing when the answer cannot be used as a whole. Only the quit ads' reader does so.
    std::optional<AdvertiseList> (*pfnRead)(std::string_view a_strAnswer, bool a_bIOS);
    // The handler that receives the ads. It must be one of the names in DESCRIBE below.
    std::string_view strMessage;
};

// Adds this app's package name, so that the reader fits the two-argument pointer in ListKind.
std::optional<AdvertiseList> ReadOwnFullScreenAds(std::string_view a_strAnswer, bool a_bIOS) {
    return ReadFullScreenAds(a_strAnswer, a_bIOS, Config::GetString("APP_PKG_NAME"));
}

constexpr ListKind kFullScreenAds{"FAD", "GetFadData", true, ReadOwnFullScreenAds, "ReadyFad"};
constexpr ListKind kQuitAds{"QAD", "GetQadData", false, ReadQuitAds, "GetExitAd"};

void OnListResponse(const ListKind& a_kind, const CommonYeltManager::CallbackFuncResponse& a_cb,
                    const HttpResponse& a_response) {
    const std::string answer = HUtil::ByteToString(a_response.body);
    if (CommonYeltManager::DEBUG_MODE) Log::Info("GetGame{}Response => {}", a_kind.strName, answer);

    const std::optional<AdvertiseList> list = a_kind.pfnRead(answer, DataManager::shared().bIsIOS);
    if (!list) {
        Log::Warning("GetGame{}Response => an ad's activity is not a number", a_kind.strName);
        return Notify(a_cb, ResultCode::kNotSent, "");
    }
    // An empty list sends no message, since GetExitAd would otherwise clear the ads and pictures
    // it holds.
    if (!list->ltAds.empty()) Scene::SendMessage(kNodeName, a_kind.strMessage, list->ltAds);
    Notify(a_cb, list->nLastResult, answer);
}

void FetchList(const ListKind& a_kind, CommonYeltManager::CallbackFuncResponse a_cb) {
    // Offline, the callback runs before this function returns, so a caller must be ready for it at
    // once.
    if (!HUtil::IsConnectedInternet()) return Notify(a_cb, ResultCode::kNotSent, "");

    HURLRequest request(GetAppData().appValue.strMelkoApiXWURL());
    request.AddArgument("f", a_kind.strFunction);
    request.AddArgument("t", DataManager::shared().bIsIOS ? "IOS" : "AND");
    if (a_kind.bSendsPackageName) request.AddArgument("pkgname", Config::GetString("APP_PKG_NAME"));
    if (CommonYeltManager::DEBUG_MODE) Log::Info("Get{}Data => {}", a_kind.strName, request.ToArgumentsString());
    // The kind and the callback are copied into the bound handler, which outlives this call.
    AppController::current->StartRoutine(request.RequestPost(std::bind_front(OnListResponse, a_kind, std::move(a_cb))));
}

/// No callback comes when the picture cannot be loaded.
void PreparePicture(const FAdvertise& a_ad, std::function<void(const SpritePtr&)> a_cb) {
    const auto onPrepared = [a_cb](const LoadSpriteItem& a_item, const LoadSpriteItemCallback&) {
        if (a_item.sprite) a_cb(a_item.sprite);
    };
    ResManager::shared().PrepareSprite(a_ad.ImgUrl, onPrepared, {}, 0, 0);
}

}  // namespace

DESCRIBE(CommonYeltManager, Component) {
    HANDLER(GetStartFad);
    HANDLER(GetStartQad);
    HANDLER(ReadyFad);
    HANDLER(GetExitAd);
}

void CommonYeltManager::GetFADData(CallbackFuncResponse a_cb) {
    FetchList(kFullScreenAds, std::move(a_cb));
}

void CommonYeltManager::GetQADData(CallbackFuncResponse a_cb) {
    FetchList(kQuitAds, std::move(a_cb));
}

void CommonYeltManager::ReadyFad(const std::vector<FAdvertise>& a_fad) {
    if (a_fad.empty()) return;
    // Relies on Random::Int leaving out its upper bound: three ads give Int(0, 3), which must be
    // 0, 1 or 2. The empty list is turned away above because it has no valid index.
    fad = a_fad[Random::Int(0, int(a_fad.size()))];
    PreparePicture(*fad, Guard(this, [this](const SpritePtr& a_sprite) { m_fadFileSprite = a_sprite; }));
}

void CommonYeltManager::GetExitAd(const std::vector<FAdvertise>& a_fad) {
    qad = a_fad;
    // Sized before the first picture is asked for, so that each one finds its slot by the index of
    // its ad. This also drops the pictures of the previous list.
    m_qadFileSprite.assign(qad.size(), nullptr);
    for (std::size_t i = 0; i < qad.size(); ++i)
        PreparePicture(qad[i], Guard(this, [this, i](const SpritePtr& a_sprite) {
                           // A later, shorter list may have taken this one's place.
                           if (i < m_qadFileSprite.size()) m_qadFileSprite[i] = a_sprite;
                       }));
}

}  // namespace seoga
