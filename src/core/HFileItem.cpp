/*
 * Stores a request's result and passes it on to its sprite target, its callback and the requests
 * that joined it.
 */
#include "core/HFileItem.h"

#include "engine/Contain.h"

namespace seoga {

void HFileItem::SetBytes(Bytes a_bytes) {
    bytes = a_bytes.empty() ? nullptr : std::make_shared<const Bytes>(std::move(a_bytes));
}

void HFileItem::CopyResult(const HFileItem& a_source) {
    bDownloadSuccess = a_source.bDownloadSuccess;
    strDownloadError = a_source.strDownloadError;
    bytes = a_source.bytes;
    texture = a_source.texture;
    spriteData = a_source.spriteData;
    audioClip = a_source.audioClip;
    strCacheURI = a_source.strCacheURI;
}

void HFileItem::ShowOnTarget() {
    if (!texture || !bDownloadSuccess) return;
    if (!spriteData) spriteData = Sprite::Create(texture);
    if (SpriteGraphic* image = std::exchange(afterSetImage, nullptr)) image->SetSprite(spriteData);

    for (const HFileItemPtr& twin : ltSameItems) {
        twin->CopyResult(*this);
        twin->ShowOnTarget();
    }
}

void HFileItem::CallBack() {
    // The callback is taken out before it runs, so a repeated CallBack() cannot run it again.
    if (const CallbackFile once = std::exchange(callback, nullptr)) {
        if (!spriteData) spriteData = Sprite::Create(texture);
        Contain("HDownloadManager", [&] { once(*this); });
    }
    for (const HFileItemPtr& twin : ltSameItems) {
        // Copied here although ShowOnTarget() may have done so, because that method returns early
        // for failures and for items without a texture.
        twin->CopyResult(*this);
        twin->CallBack();
    }
}

}  // namespace seoga
