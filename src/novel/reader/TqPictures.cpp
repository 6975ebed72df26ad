/*
 * Finds the sprite for a table row and writes pictures to the capture folder. A sprite held by the
 * row wins over a lookup by name, and a capture is announced to the media scan only when saving
 * gave back a path.
 */
#include "novel/reader/TqPictures.h"

#include <fmt/format.h>

#include "app/NativeManager.h"
#include "core/HDownloadManager.h"
#include "data/content/ResManager.h"
#include "novel/TqDataManager.h"
#include "novel/TqLanguage.h"
#include "ui/HSuperView.h"

namespace seoga::TqPictures {

SpritePtr Of(const TqPreDataItem& a_row) {
    // A row with neither sprite nor name returns null here, so callers have to accept a null
    // sprite.
    if (a_row.spriteData || a_row.strResName.empty()) return a_row.spriteData;
    return ResManager::shared().LoadSprite(a_row.strResName, UseLine::kNow)->sprite;
}

void Capture(const SpritePtr& a_sprite, const TqNovelSerialItem& a_episode, std::string_view a_strSuffix) {
    const std::string& folder = TqDataManager::shared().appData.strCaptureDirPath;
    if (folder.empty()) {
        HSuperView::shared().PushPopupAlert(TqLanguage::GetString(TqLanguage::kSaveFailed), nullptr,
                                            TqLanguage::GetString(TqLanguage::kOK));
        return;
    }
    if (!a_sprite) return;
    // Novel 7, episode 3 and suffix "a" give "7-3-a.png"; the same three values give the same name
    // again.
    const std::string name = fmt::format("{}-{}-{}.png", a_episode.nNovelNo, a_episode.nSerialSeqNo, a_strSuffix);
    const std::string path = HDownloadManager::SaveTextureToStorage(a_sprite->texture, name, folder);
    if (!path.empty()) NativeManager::CallMediaScanFile(path);
}

}  // namespace seoga::TqPictures
