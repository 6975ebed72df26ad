#pragma once

#include <string>

#include "novel/TqGameData.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"

namespace seoga {

/// The reader's own data: made on first use, kept until the run ends and never stored. Main thread only.
class TqDataManager {
public:
    struct AppData {
        AppData();

        std::string strCaptureDirPath;
        TqGameData game;
    };

    static TqDataManager& shared();
    TqDataManager() { CheckOS(); }

    /// Sets the platform flags: Android, unless the system calls itself Windows.
    void CheckOS();

    /// The bases of an episode's default line table and picture addresses.
    static std::string XML_SERVER_URL();
    static std::string CDN_SERVER_URL();

    static AudioClipPtr GetDefaultButtonSound();
    static FontFace GetDefaultFont() { return FontFace::Regular; }
    static FontFace GetBoldFont() { return FontFace::Bold; }

    AppData appData;

    int nSystemType = 0;
    bool bIsAndroid = false;
    bool bIsIOS = false;
    bool bIsWindows = false;
    bool bIsWebPlayer = false;
};

}  // namespace seoga
