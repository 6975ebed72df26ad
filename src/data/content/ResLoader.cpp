/*
 * Chooses a name or an address, has ResManager load the picture and puts it on an image, a sprite
 * renderer or both. Each load that is to be shown passes through OnLoadImage, which gives it a
 * number. A blocking load is shown at once; an asynchronous one comes back to OnLoadImageEnd,
 * which drops outdated answers and repeats failed loads.
 */
#include "data/content/ResLoader.h"

#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "engine/templates/Describe.h"

namespace seoga {

DESCRIBE(ResLoader, Component) {
    FIELD(DEBUG_MODE);
    OPTIONAL_FIELD(ImageTarget);
    OPTIONAL_FIELD(SpriteRendererTarget);
    FIELD(SpriteDefault);
    FIELD(ResourceName);
    FIELD(ResourceUrl);
    FIELD(UseCache);
    FIELD(AutoLoadImage);
    FIELD(AsyncLoad);
    FIELD(ReplaceWebImgUrlPath);
    FIELD(RetryCount);
    HANDLER(LoadImage);
    HANDLER(PreLoadImage);
}

void ResLoader::OnStart() {
    if (ReplaceWebImgUrlPath)
        for (std::string& address : ResourceUrl) address = GetAppData().appValue.ConvertUrl(address);
    // A picture that was already shown by an earlier LoadImage is not loaded again.
    if (AutoLoadImage && !m_bLoaded) LoadImage();
}

void ResLoader::LoadImage() {
    // Reset here and not in OnLoadImage, which the repeats also call: there, the count would never
    // reach RetryCount.
    m_nRetroyCountCur = 0;
    OnLoadImage();
}

void ResLoader::PreLoadImage() {
    if (const std::string name = ChooseName(); !name.empty())
        ResManager::shared().PrepareSprite(name, nullptr, {}, 0, UseCache);
}

std::string ResLoader::ChooseName() const {
    if (!ResourceName.empty()) return ResourceName;
    // A single address serves all types. Otherwise the type is the index, and one without an
    // address, such as type 2 with two addresses, gives an empty name, so that nothing is loaded.
    const std::size_t index = ResourceUrl.size() == 1 ? 0 : GetAppData().appValue.nResFileType();
    return index < ResourceUrl.size() ? ResourceUrl[index] : "";
}

void ResLoader::FindTargets() {
    // Runs once, because Show multiplies the scale noted here. Read again after a factor of 1.5, a
    // scale of 1 would grow to 1.5 and then to 2.25.
    if (std::exchange(m_bTargetChecked, true)) return;
    if (!ImageTarget) ImageTarget = GetComponent<Image>();
    if (!SpriteRendererTarget) SpriteRendererTarget = GetComponent<SpriteRenderer>();
    if (SpriteRendererTarget) m_vtDefaultSpriteRandererLocalScale = SpriteRendererTarget->GetNode().LocalScale();
}

void ResLoader::OnLoadImage() {
    FindTargets();
    // Raised before the checks, so that even a load that ends here for want of a name makes
    // earlier answers outdated.
    ++m_nLoadNo;
    const std::string name = ChooseName();
    if (name.empty() || (!ImageTarget && !SpriteRendererTarget)) return;

    if (AsyncLoad)
        ResManager::shared().PrepareSprite(name, Guard(this, &ResLoader::OnLoadImageEnd), {}, m_nLoadNo, UseCache);
    else
        Show(*ResManager::shared().LoadSprite(name, UseCache));
}

void ResLoader::OnLoadImageEnd(const LoadSpriteItem& a_sprite, const LoadSpriteItemCallback& a_cbInfo) {
    if (a_cbInfo.nIntArg != m_nLoadNo) return;
    // With a RetryCount of 1, the first failure finds a count of 0 and loads again; the second
    // finds 1 and shows the default. ResCache does not keep a failed entry, so the repeat is a
    // real load.
    if (a_sprite.sprite || m_nRetroyCountCur >= RetryCount) return Show(a_sprite);
    ++m_nRetroyCountCur;
    OnLoadImage();
}

void ResLoader::Show(const LoadSpriteItem& a_sprite) {
    if (!a_sprite.sprite) return SetOnTargets(SpriteDefault ? SpriteDefault : ResManager::shared().EmptySprite());

    SetOnTargets(a_sprite.sprite);
    if (SpriteRendererTarget)
        SpriteRendererTarget->GetNode().SetLocalScale(m_vtDefaultSpriteRandererLocalScale *
                                                      GetAppData().appValue.fSprRenScaleBG());
    m_bLoaded = true;
    if (DEBUG_MODE) Log::Info("ResImageLoader : {} sprite loaded!", a_sprite.strResourceName);
}

void ResLoader::SetOnTargets(const SpritePtr& a_sprite) {
    if (ImageTarget) ImageTarget->SetSprite(a_sprite);
    if (SpriteRendererTarget) SpriteRendererTarget->SetSprite(a_sprite);
}

}  // namespace seoga
