#pragma once

#include <any>
#include <atomic>
#include <functional>
#include <limits>

#include "engine/draw/Sprite.h"
#include "platform/Sound.h"

namespace seoga {

/// The story line up to which a cached picture or sound is needed. Any number above 0 is such a line.
namespace UseLine {
/// Kept whatever the budget, until its waiting requests have run.
inline constexpr int kNow = 0;
/// Dropped by the next trim.
inline constexpr int kUsed = -1;
/// Outlasts ClearCache(false), but is the first to go when the budget is exceeded.
inline constexpr int kStay = std::numeric_limits<int>::max();
}  // namespace UseLine

/// An entry of a cache. What is not atomic is for the main thread.
struct LoadItem {
    explicit LoadItem(std::string_view a_strName, int a_nUseLine = UseLine::kNow)
        : strResourceName(a_strName), nUseLine(a_nUseLine) {}

    /// As asked for; a clip from the web takes the last segment of its address once it has arrived.
    std::string strResourceName;
    /// Changed by the cache alone, which keeps its entries in this order.
    std::atomic<int> nUseLine;
};

/// A request that waits for an entry. Its callback gets it back, with the two arguments that the caller chose.
template <class Item>
struct LoadRequest {
    using Callback = std::function<void(const Item& a_item, const LoadRequest& a_cbInfo)>;

    Callback callback;
    std::any objArg;
    int nIntArg = 0;
};

struct LoadSpriteItem;
using LoadSpriteItemPtr = std::shared_ptr<LoadSpriteItem>;
using LoadSpriteItemCallback = LoadRequest<LoadSpriteItem>;
using CallbackFuncSprite = LoadSpriteItemCallback::Callback;

struct LoadSpriteItem : LoadItem {
    using LoadItem::LoadItem;
    /// How many times its size an entry counts against the budget while it is being prepared.
    static constexpr int kPreparingWeight = 10;

    bool IsLoaded() const { return bLoadSuccess; }
    std::int64_t Size() const { return lMemSize; }
    void SetSprite(SpritePtr a_sprite) {
        sprite = std::move(a_sprite);
        bLoadSuccess = sprite != nullptr;
        lMemSize = sprite ? std::ssize(sprite->texture->GetPicture().pixels) : 0;
    }
    void Release() { SetSprite(nullptr); }

    /// Null until it is loaded, when that failed, and after ClearCache: hold the sprite, not the entry.
    SpritePtr sprite;
    bool bLoadSuccess = false;
    std::atomic<std::int64_t> lMemSize = 0;
    /// From the position database: x and y are the offset of a layer's centre from its canvas's, in pixels, y up.
    /// All zero without a record.
    Rect rcPos;
    int nLayerOrder = 0;
    /// Guarded by the cache.
    std::vector<LoadSpriteItemCallback> ltCallback;
};

struct LoadAudioClipItem;
using LoadAudioClipItemPtr = std::shared_ptr<LoadAudioClipItem>;
using LoadAudioClipCallback = LoadRequest<LoadAudioClipItem>;
using CallbackFuncAudioClip = LoadAudioClipCallback::Callback;

struct LoadAudioClipItem : LoadItem {
    using LoadItem::LoadItem;
    static constexpr int kPreparingWeight = 1;

    bool IsLoaded() const { return audioClip != nullptr; }
    std::int64_t Size() const { return lFileSize; }
    void Release() { audioClip = nullptr; }

    /// Null until it is loaded, when that failed, and after ClearCache.
    AudioClipPtr audioClip;
    /// Of a file from the web; a bundled clip counts as 0.
    std::atomic<std::int64_t> lFileSize = 0;
    /// Guarded by the cache.
    std::vector<LoadAudioClipCallback> ltCallback;
};

}  // namespace seoga
