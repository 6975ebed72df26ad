#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/draw/Graphic.h"
#include "platform/Sound.h"

namespace seoga {

struct HFileItem;
using HFileItemPtr = std::shared_ptr<HFileItem>;
using CallbackFile = std::function<void(const HFileItem&)>;

enum FileType { FILE_TYPE_BINARY, FILE_TYPE_IMAGE, FILE_TYPE_AUDIO };

/// One request to the download manager, and its result.
struct HFileItem {
    static constexpr int kDefaultPriority = 10;

    /// Address and version together name the file in both caches.
    std::string strDownloadURL;
    int nFileVersion = 0;
    FileType nFileType = FILE_TYPE_BINARY;
    /// With both of these, the file is kept under that name below the home folder; else under its cache name.
    std::string strSaveFilename;
    std::string strSaveDirInAsset;
    /// Passes by every cache.
    bool bReloadFile = false;
    bool bSaveStorage = true;
    /// The caller's own; neither changes how the request is served.
    int nPriority = kDefaultPriority;
    std::any objArgument;

    CallbackFile callback;
    /// An image or a sprite renderer, which gets the sprite before the callback runs.
    Ref<SpriteGraphic> afterSetImage;

    bool bDownloadSuccess = false;
    /// Why the last fetch brought nothing, as the transfer tells it ("refused", "status 404", ...); empty otherwise.
    std::string strDownloadError;
    /// Null or not empty. These four are shared with the memory cache.
    std::shared_ptr<const Bytes> bytes;
    TexturePtr texture;
    SpritePtr spriteData;
    AudioClipPtr audioClip;
    /// The file that holds the bytes, or will soon.
    std::string strFileCachePath;
    /// The file that a sound was found in.
    std::string strCacheURI;

    /// The worker has downloaded the bytes, and the main thread has yet to decode and save them.
    bool bProcessFileItem = false;
    /// Later requests for the same file that joined this one.
    std::vector<HFileItemPtr> ltSameItems;

    bool IsNamed() const { return !strSaveFilename.empty() && !strSaveDirInAsset.empty(); }
    bool IsSameFile(const HFileItem& a_other) const {
        return strDownloadURL == a_other.strDownloadURL && nFileVersion == a_other.nFileVersion;
    }
    void SetBytes(Bytes a_bytes);
    void CopyResult(const HFileItem& a_source);

    /// These two serve this item and then those that joined it, once each. Main thread only.
    void ShowOnTarget();
    void CallBack();
};

}  // namespace seoga
