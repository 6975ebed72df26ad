#include "story/preload/StoryPreloader.h"

#include <atomic>
#include <mutex>

#include "core/HProcManager.h"
#include "data/content/ResManager.h"
#include "story/PreviewActor.h"
#include "story/rules/Contest.h"
#include "story/rules/Goto.h"
#include "story/rules/StoryCommand.h"
#include "story/scene/StoryResources.h"

namespace seoga {
namespace {

/// A run of lines with nothing to show is played in one advance; so many of them are prepared with the line they
/// lead to.
constexpr int kMostLinesInOneAdvance = 8;
constexpr int kFirstLine = 1;

/// By the goto as the line has it.
const StorydataItem* Next(const StoryScene& a_scene, const StorydataItem& a_line) {
    if (a_line.nNextDialog <= 0) return a_scene.nextLine(a_line);
    return a_line.nNextDialog == StorydataItem::kEndOfScene ? nullptr : a_scene.Get(a_line.nNextDialog);
}

/// The line, and those after it while they are passed over.
void AddPlayedFrom(const StoryScene& a_scene, const StorydataItem* a_pLine,
                   std::vector<const StorydataItem*>& a_ltLines) {
    for (int count = 0; a_pLine && count < kMostLinesInOneAdvance; ++count) {
        a_ltLines.push_back(a_pLine);
        if (!HasNothingToShow(*a_pLine, !a_pLine->strDevComment.empty())) break;
        a_pLine = Next(a_scene, *a_pLine);
    }
}

}  // namespace

std::vector<const StorydataItem*> LinesOfNextAdvance(const StoryScene& a_scene, int a_nLine) {
    const StorydataItem* shown = a_scene.Get(a_nLine);
    if (!shown) return {};
    std::vector<const StorydataItem*> starts;
    if (shown->IsChoice()) {
        for (int i = 0; i < StorydataItem::MAX_ANSWER_COUNT; ++i)
            if (!shown->strSelect[i].empty()) starts.push_back(a_scene.Get(shown->nSelectGotoLine[i]));
    } else {
        starts.push_back(Next(a_scene, *shown));
    }
    std::vector<const StorydataItem*> lines;
    for (const StorydataItem* start : starts) AddPlayedFrom(a_scene, start, lines);
    return lines;
}

bool NextAdvanceCanEndScene(const StoryScene& a_scene, int a_nLine) {
    const StorydataItem* shown = a_scene.Get(a_nLine);
    if (!shown || shown->IsChoice()) return false;
    const StorydataItem* line = Next(a_scene, *shown);
    for (int count = 0; line && count < kMostLinesInOneAdvance; ++count) {
        if (!HasNothingToShow(*line, !line->strDevComment.empty())) return false;
        line = Next(a_scene, *line);
    }
    return !line;
}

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
        // The title card waits for these, so the first line shows nothing that is decoded as it shows.
        std::vector<const StorydataItem*> first;
        AddPlayedFrom(scene, scene.Get(kFirstLine), first);
        for (const StorydataItem* line : first) Prepare(*line);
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

    /// A contest puts the heroine and the rival in the line's standing slots, with the sheet's face 0, and on its own
    /// screen with their neutral faces, whoever the sheet names.
    void PrepareContest(const StorydataItem& a_line) const {
        constexpr int kSlotFace = 0 + 1;
        for (const int actor : {ActorNo::kHeroine, RivalContest::RivalActor(a_line.strDevComment)}) {
            PreviewActor::PrepareAvatar(actor, kSlotFace, a_line.nLineNum, wardrobe);
            PreviewActor::PrepareAvatar(actor, kNeutralFace, a_line.nLineNum, wardrobe);
        }
    }

    /// The prologue's card of a hero, which the advance from its line shows: his backdrop, and him as it meets him.
    void PrepareProfileCard(const StorydataItem& a_line) const {
        const StoryCommand command = StoryCommand::Parse(a_line.strDevComment);
        if (!command.bPrologue || !command.nProfileHero || !ActorNo::kHeroes.Contains(*command.nProfileHero)) return;
        const int hero = *command.nProfileHero;
        ResManager::shared().PrepareSprite(StoryResources::ProfileBackground(hero), {}, {}, 0, a_line.nLineNum);
        PreviewActor::PrepareAvatar(hero, kNeutralFace, a_line.nLineNum, Wardrobe{});
    }

    void OnPreLoadNextOnThread(int a_nLine) const {
        for (const StorydataItem* line : LinesOfNextAdvance(scene, a_nLine)) Prepare(*line);
    }

    void Prepare(const StorydataItem& a_line) const {
        ResManager& resManager = ResManager::shared();
        const int useLine = a_line.nLineNum;
        if (a_line.nBgmNum >= 0) resManager.PrepareAudioClip(StoryResources::Music(a_line.nBgmNum), {}, {}, 0, useLine);
        if (a_line.nEffectNum >= 0)
            resManager.PrepareAudioClip(StoryResources::Sound(a_line.nEffectNum), {}, {}, 0, useLine);
        PrepareAvatars(a_line);
        if (a_line.IsChoice() && RivalContest::IsRivalLine(a_line)) PrepareContest(a_line);
        PrepareProfileCard(a_line);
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
    PreLoadNext(a_nCurLine);
    if (!LooksAheadOn(a_nCurLine, m_shared->nPreloadLineCount, m_shared->nSceneLastLineNum)) return;
    HProcManager::RunInThread([shared = m_shared] { shared->OnPreLoadResourceOnThread(); }, 0, 0, kTag,
                              HProcManager::kAnyThread);
}

void StoryPreloader::PreLoadNext(int a_nCurLine) {
    HProcManager::RunInThread([shared = m_shared, a_nCurLine] { shared->OnPreLoadNextOnThread(a_nCurLine); }, 0, 0,
                              kTag, HProcManager::kAnyThread);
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
