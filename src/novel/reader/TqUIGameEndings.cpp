/*
 * Settles how a reading ends. A checkending command weighs the points and jumps to the line of the
 * winning ending, or to a sad one. A happy or sad ending goes through BeginEnding, which blocks
 * further lines, and then a popup or an alert whose end calls OnPopView. An episode that runs out
 * without an ending goes to OnSceneEnd, which saves the progress before it pops the reader.
 */
#include "app/AdManager.h"
#include "app/AppManager.h"
#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "novel/NovelRules.h"
#include "novel/NovelScreens.h"
#include "novel/TqLanguage.h"
#include "novel/reader/TqStage.h"
#include "novel/reader/TqUIGame.h"
#include "platform/Log.h"

namespace seoga {
namespace {

/// No table nests this many; lines that jump to each other would go on for ever.
constexpr int kMaxEndingJumps = 16;
constexpr float kSadFadeSeconds = 3;
constexpr float kSadPauseSeconds = 1;
constexpr int kReviewEpisode = 4;
constexpr std::string_view kReviewAskedKey = "REVIEW_POPUP";

void AskForReviewOnce() {
    if (DataManager::GetInt(kReviewAskedKey) != 0) return;
    // Stored before the view opens, so the question does not come back if the app stops while it
    // is showing.
    DataManager::SetInt(kReviewAskedKey, 1);
    NovelScreens::shared().PushReviewView();
}

// With nMovieAdsSceneCount at 3, the third counted episode brings the counter to 3, sets it back
// to 0 and asks for the ad.
void CountTowardsInterstitial() {
    AppData& app = GetAppData();
    if (app.appValue.nMovieAdsSceneCount <= 0 || app.user.bBannerOff) return;
    app.game.nMovieAdsSceneCountCur = NovelRules::CappedSum(app.game.nMovieAdsSceneCountCur, 1);
    if (app.game.nMovieAdsSceneCountCur < app.appValue.nMovieAdsSceneCount) return;
    app.game.nMovieAdsSceneCountCur = 0;
    if (AdManager::current) AdManager::current->ShowFad();
}

}  // namespace

std::optional<int> TqUIGame::WinningEnding() const {
    return NovelRules::SelectEnding(*m_playingStoryData,
                                    m_game.GetTotalPoint(novelSerialItem->nNovelNo, novelSerialItem->nSerialSeqNo));
}

void TqUIGame::JumpToEndingLine() {
    // This counts nesting, not jumps in total: each level stands inside the SetStoryItem call of
    // the one before, and a seventeenth ends the scene.
    if (m_nEndingJumps == kMaxEndingJumps) {
        Log::Warning("checkending => the jumps from line {} never end", m_game.nStoryStep);
        return OnSceneEnd();
    }
    const std::optional<int> ending = WinningEnding();
    const TqStoryData& table = *m_playingStoryData;
    ++m_nEndingJumps;
    SetStoryItem(ending ? table.ENDING_HAPPY_GOTO_LINE[*ending] : table.ENDING_SAD_GOTO_LINE.front());
    --m_nEndingJumps;
}

void TqUIGame::PrepareEndingIllust(int a_nEndingIndex) {
    if (const TqPreDataItemPtr illust = m_playingStoryData->FindEndingIllust(a_nEndingIndex))
        ResManager::shared().PrepareSprite(illust->strResName, nullptr, {}, 0, UseLine::kNow);
}

void TqUIGame::BeginEnding() {
    TqGameData::ResetPoint(novelSerialItem->nNovelNo, GetAppData().appValue.nAppLastScene);
    // From here OnProcessStoryItem, OnNextStep and OnSceneEnd return at once, so OnSceneEnd cannot
    // save points after the reset.
    m_bEnding = true;
}

void TqUIGame::OnHappyEnding(int a_nEndingIndex) {
    BeginEnding();
    NovelScreens::shared().PushPopupEnding(novelSerialItem, a_nEndingIndex, Guard(this, &TqUIGame::OnHappyEndingEnd));
}

// The fade takes 3 seconds and the pause 1, so the alert appears after about 4. Its result is
// ignored, and closing it pops the reader.
void TqUIGame::OnSadEnding() {
    BeginEnding();
    m_objStage->FadeOut(kSadFadeSeconds, Guard(this, &TqUIGame::OnSadEndingStep01));
}

Routine TqUIGame::OnSadEndingStep02() {
    co_await Seconds(kSadPauseSeconds);
    HSuperView::shared().PushPopupAlert(TqLanguage::GetString(TqLanguage::kSadEnding),
                                        Guard(this, &TqUIGame::OnSadEndingStep03),
                                        TqLanguage::GetString(TqLanguage::kOK));
}

void TqUIGame::OnSceneEnd() {
    if (m_bEnding) return;
    const int novelNo = novelSerialItem->nNovelNo;
    const int episode = novelSerialItem->nSerialSeqNo;
    m_game.SavePoint(novelNo, episode);
    TqGameData::SaveLine(novelNo, episode, 0);
    episode == kReviewEpisode ? AskForReviewOnce() : CountTowardsInterstitial();
    AppManager::current->OnSceneChanged(episode + 1);
    OnPopView();
}

}  // namespace seoga
