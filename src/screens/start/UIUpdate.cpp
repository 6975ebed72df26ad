/*
 * Runs the bundle download and shows how far it is. Download starts it, then asks the catalogue
 * for its progress ten times a second until that reaches 100 or turns negative.
 */
#include "screens/start/UIUpdate.h"

#include "app/Dialogs.h"
#include "data/content/ResManager.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "ui/sprites/HSprite.h"

namespace seoga {
namespace {

constexpr float kProgressInterval = 0.1f;
constexpr float kComplete = 100;
constexpr int kFirstKeptLine = 2;

}  // namespace

DESCRIBE(UIUpdate, HView) {
    FIELD(m_gauge);
    FIELD(m_textProgress);
}

Routine UIUpdate::Download() {
    ResManager& content = ResManager::shared();
    m_gauge->CurrentGauge = 0;
    m_textProgress->SetText("");
    content.StartDownloadAssetBundles();

    for (float percent = 0; percent < kComplete;) {
        co_await Seconds(kProgressInterval);
        percent = content.GetAssetBundleDownloadProgress();
        // A negative progress stands for a failed download. Leaving here skips the move to the
        // main screen.
        if (percent < 0) {
            Log::Warning("OnProgress Error => {}", percent);
            co_return AlertAndQuit("UPDATE_FAILED_MESSAGE");
        }
        // The progress is in percent and the gauge runs from 0 to 1: 45 becomes 0.45.
        m_gauge->CurrentGauge = percent / kComplete;
        m_textProgress->SetText(content.GetAssetBundleProgressString());
    }

    Log::Info("Sprite Cache Size = {}", content.GetSpriteCacheSize());
    MoveOn(&Navigator::PushMainView);
    Dialogs::AlertKey("DOWNLOAD_COMPLETE_POPUP_MESSAGE");
}

void UIUpdate::OnDestroy() {
    // The manager may already be gone when this view is destroyed, so it is tested first.
    if (ResManager::current) ResManager::current->ClearUsedCache(kFirstKeptLine);
}

}  // namespace seoga
