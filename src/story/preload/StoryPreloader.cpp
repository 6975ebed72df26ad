#include "story/preload/StoryPreloader.h"

#include <atomic>
#include <mutex>

#include "core/HProcManager.h"
#include "data/content/ResManager.h"
#include "story/PreviewActor.h"
#include "story/scene/StoryResources.h"

namespace seoga {

struct StoryPreloader::Shared {
    const StoryScene scene;
    const Wardrobe wardrobe;
    const int nPreloadLineCount;
    const int nSceneLastLineNum;
    /// Written by the main thread after every line, read by the look-ahead for every line it prepares.
    std::atomic<int> nCurLine = 0;
    /// One look-ahead at a time moves nPreloadedLineCur.
    std::mutex lookAhead;
    int nPreloadedLineCur = 0;

    void PrepareAvatars(const StorydataItem& a_line) const {
        for (std::size_t i = 0; i < a_line.nActor.size(); ++i) {
            const int face = i < a_line.nFace.size() ? a_line.nFace[i] : -1;
            PreviewActor::PrepareAvatar(a_line.nActor[i], face + 1, a_line.nLineNum, wardrobe);
        }
        PreviewActor::PrepareAvatar(a_line.nDiologActor, a_line.nDiologFace + 1, a_line.nLineNum, wardrobe);
    }

    void OnPreLoadEntireOnThread() const {
        for (int number = 1; number <= nSceneLastLineNum; ++number) PrepareAvatars(*scene.Get(number));
    }

    void OnPreLoadResourceOnThread() {
        const std::scoped_lock lock(lookAhead);
        if (nCurLine >= nPreloadedLineCur) nPreloadedLineCur = nCurLine + 1;
        while (nPreloadedLineCur < nPreloadLineCount + nCurLine) {
            const StorydataItem* line = scene.Get(nPreloadedLineCur + 1);
            if (!line) break;
            Prepare(*line);
            ++nPreloadedLineCur;
        }
    }

    void Prepare(const StorydataItem& a_line) const {
        ResManager& resManager = ResManager::shared();
        const int useLine = a_line.nLineNum;
        if (a_line.nBgmNum >= 0) resManager.PrepareAudioClip(StoryResources::Music(a_line.nBgmNum), {}, {}, 0, useLine);
        if (a_line.nEffectNum >= 0)
            resManager.PrepareAudioClip(StoryResources::Sound(a_line.nEffectNum), {}, {}, 0, useLine);
        PrepareAvatars(a_line);
        if (a_line.nBG >= 0) resManager.PrepareSprite(StoryResources::Background(a_line.nBG), {}, {}, 0, useLine);
        if (a_line.nIilluNum >= 0)
            resManager.PrepareSprite(StoryResources::Illustration(a_line.nIilluNum), {}, {}, 0, useLine);
    }
};

StoryPreloader::StoryPreloader(const StoryScene& a_scene, Wardrobe a_wardrobe, int a_nPreloadLineCount)
    : m_shared(std::make_shared<Shared>(a_scene, a_wardrobe, a_nPreloadLineCount, a_scene.LastLineBeforeGap())) {}

void StoryPreloader::PreLoadEntire() {
    HProcManager::RunInThread([shared = m_shared] { shared->OnPreLoadEntireOnThread(); }, 0, 0, kTag,
                              HProcManager::kAnyThread);
}

void StoryPreloader::PreLoadResource(int a_nCurLine) {
    ResManager::shared().ClearUsedCache(a_nCurLine);
    m_shared->nCurLine = a_nCurLine;
    if (!LooksAheadOn(a_nCurLine, m_shared->nPreloadLineCount, m_shared->nSceneLastLineNum)) return;
    HProcManager::RunInThread([shared = m_shared] { shared->OnPreLoadResourceOnThread(); }, 0, 0, kTag,
                              HProcManager::kAnyThread);
}

int StoryPreloader::SceneLastLineNum() const {
    return m_shared->nSceneLastLineNum;
}

void StoryPreloader::Cancel() {
    HProcManager::ClearProc(kTag);
}

bool StoryPreloader::LooksAheadOn(int a_nCurLine, int a_nPreloadLineCount, int a_nSceneLastLineNum) {
    const int half = a_nPreloadLineCount / 2;
    return a_nCurLine % (half + 1) == 0 && half < a_nSceneLastLineNum - a_nCurLine;
}

}  // namespace seoga
