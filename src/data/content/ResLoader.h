#pragma once

#include "data/content/LoadItem.h"
#include "engine/ui/Image.h"

namespace seoga {

/// Gives an image, a sprite renderer or both a picture of the content, by name or by address.
///
///     <ResLoader ResourceName="hero_bg"/>
class ResLoader : public Component {
public:
    /// Does nothing without a name. The answer to an earlier load is no longer shown.
    void LoadImage();
    /// Has the picture prepared without showing it.
    void PreLoadImage();

    bool DEBUG_MODE = false;
    /// Those of its own node unless they are set.
    Ref<Image> ImageTarget;
    Ref<SpriteRenderer> SpriteRendererTarget;
    /// Shown when the load fails; without one, nothing is.
    SpritePtr SpriteDefault;
    /// Goes before the addresses.
    std::string ResourceName;
    /// One for each resolution type, or one for all.
    std::vector<std::string> ResourceUrl;
    /// The use line.
    int UseCache = 1;
    /// Loads in its first frame.
    bool AutoLoadImage = true;
    /// Set it for an address: without it, the frame waits for the download.
    bool AsyncLoad = false;
    /// Fills in the addresses' placeholders in its first frame.
    bool ReplaceWebImgUrlPath = true;
    /// How often an asynchronous load that failed is repeated.
    int RetryCount = 1;

private:
    void OnStart() override;
    std::string ChooseName() const;
    void FindTargets();
    void OnLoadImage();
    void OnLoadImageEnd(const LoadSpriteItem& a_sprite, const LoadSpriteItemCallback& a_cbInfo);
    void Show(const LoadSpriteItem& a_sprite);
    void SetOnTargets(const SpritePtr& a_sprite);

    bool m_bLoaded = false;
    bool m_bTargetChecked = false;
    int m_nRetroyCountCur = 0;
    /// Counts the loads, which tells the answer to the last one from older ones.
    int m_nLoadNo = 0;
    Vec2 m_vtDefaultSpriteRandererLocalScale{1};
};

}  // namespace seoga
