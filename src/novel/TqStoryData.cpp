/*
 * Loads an episode's tables in a chain that changes threads, then gathers the pictures and sounds
 * its lines use. The main thread fetches the resource text and a worker parses it; the main thread
 * then fetches the line text, and a worker parses that and places the requests. Answers are
 * counted on the main thread, and the callback runs once the awaited number is in. A lost episode
 * or a line table that does not parse ends the chain early with a failure.
 */
#include "novel/TqStoryData.h"

#include "core/HFileItem.h"
#include "core/HProcManager.h"
#include "core/HString.h"
#include "data/DataManager.h"
#include "data/content/ResManager.h"
#include "data/settings/Config.h"
#include "novel/NovelRules.h"
#include "platform/Log.h"
#include "ui/Notify.h"

namespace seoga {
namespace {

constexpr std::string_view kDefaultPlaceholder = "주인공이름";

/// True the first time that it is asked of a row.
bool MarkRequested(const TqPreDataItemPtr& a_row) {
    // The order of the tests matters: the flag is set only for a row that has a name. It stays set
    // even if the catalogue then turns the request down, so a row is not asked for again.
    return a_row && !a_row->strResName.empty() && !std::exchange(a_row->bPreLoaded, true);
}

}  // namespace

bool TqStoryData::InitStoryData(const TqNovelSerialItemPtr& a_novelSerialItem, CallbackFuncBool a_cbInitStoryData,
                                int a_nPreLoadStartLine) {
    if (!a_novelSerialItem || !a_cbInitStoryData) return false;
    novelSerialItem = a_novelSerialItem;
    m_cbInitStoryData = std::move(a_cbInitStoryData);
    m_nPreloadStartLine = a_nPreLoadStartLine;

    const std::string& novelNo = GetAppData().appValue.strRuvoNovelNo;
    if (DEBUG_MODE) Log::Info("InitStoryData => {}", novelNo);
    // The text is fetched while the capture is built, thus on the calling thread; only the parsing
    // moves to the worker. A text that cannot be loaded is parsed as an empty one.
    HProcManager::RunInThread([self = shared_from_this(), text = ResManager::shared().LoadText(novelNo).value_or("")] {
        self->OnSetPreDataInThread(text);
    });
    return true;
}

void TqStoryData::ContinueOnMainThread(Step a_step) {
    // The captured share keeps this object alive until the step has run, even when a failure
    // callback makes the episode drop its own pointer to it.
    HProcManager::RunOnMainThread([self = shared_from_this(), a_step] { std::invoke(a_step, self); });
}

// ---- The tables

void TqStoryData::OnSetPreDataInThread(std::string_view a_strText) {
    SetPreData(a_strText);
    ContinueOnMainThread(&TqStoryData::OnSetPreDataEnd);
}

void TqStoryData::SetPreData(std::string_view a_strData) {
    if (!novelSerialItem.expired()) Parse(a_strData);
}

void TqStoryData::OnSetPreDataEnd() {
    // The episode is held only weakly and may have gone while the worker parsed; the lock keeps it
    // for the rest of this step.
    const TqNovelSerialItemPtr episode = novelSerialItem.lock();
    if (!episode) return OnInitStoryDataEndFailed();

    const int offset = HString::ToAtoi(Config::GetString("RUVO_NOVEL_SCENE_OFFSET"));
    // With novel number "12", episode 3 and an offset of 100, the text is named "12-103".
    const std::string name = fmt::format("{}-{}", GetAppData().appValue.strRuvoNovelNo,
                                         NovelRules::CappedSum(episode->nSerialSeqNo, offset));
    ParseLines(ResManager::shared().LoadText(name).value_or(""));
}

void TqStoryData::OnDownloadSerialDataEnd(const HFileItem& a_fileItem) {
    if (!a_fileItem.bDownloadSuccess || !a_fileItem.bytes) return OnInitStoryDataEndFailed();
    if (DEBUG_MODE) Log::Info("OnDownloadSerialDataEnd : download bytes => {}", a_fileItem.bytes->size());
    ParseLines({a_fileItem.bytes->begin(), a_fileItem.bytes->end()});
}

void TqStoryData::ParseLines(std::string a_strText) {
    m_storyItem.strOriginData = std::move(a_strText);
    HProcManager::RunInThread([self = shared_from_this()] { self->OnInitStoryDataInThread(); });
}

void TqStoryData::OnInitStoryDataInThread() {
    if (!m_storyItem.Init()) return ContinueOnMainThread(&TqStoryData::OnInitStoryDataEndFailed);
    OnCheckPreDownload();
}

// ---- Pictures and sounds

void TqStoryData::OnCheckPreDownload() {
    std::vector<StoryItem>& lines = m_storyItem.StoryItems;
    // The wished number counts only from 5 up to the number of lines. With 40 lines, 12 waits for
    // 12 lines, while 3 falls back to 5, as does a number beyond the last line.
    const bool usable = m_nPreloadStartLine >= PRE_LOAD_LINE_COUNT && m_nPreloadStartLine <= std::ssize(lines);
    const int awaitedLines = usable ? m_nPreloadStartLine : PRE_LOAD_LINE_COUNT;
    // Both callbacks hold a share of this object, so an answer that arrives late still finds it
    // alive.
    const CallbackFuncSprite onSprite = std::bind_front(&TqStoryData::OnPrepareSpriteRes, shared_from_this());
    const CallbackFuncAudioClip onAudio = std::bind_front(&TqStoryData::OnPrepareAudioClipRes, shared_from_this());

    int awaited = 0;
    if (GAME_UI_USE)
        for (const TqPreDataItemPtr& element : GAME_UI) awaited += RequestSprite(element, onSprite, UseLine::kUsed);
    // Lines go in order, so a row used by both a leading and a later line is requested with the
    // callback. Later lines ask without one: they are not counted, and their rows get no sprite
    // here, so TqPictures::Of fetches those by name when they are shown.
    for (int i = 0; i < std::ssize(lines); ++i) {
        if (i < awaitedLines)
            awaited += OnDownloadStoryItemRes(lines[i], onSprite, onAudio);
        else
            OnDownloadStoryItemRes(lines[i], nullptr, nullptr);
    }
    if (DEBUG_MODE) Log::Info("Pre Download Resource Count = {}", awaited);

    // The count is set on the main thread, where the answers arrive, so the two cannot race.
    // Answers may come first: with 3 requests and 2 answers in, the check finds 2 below 3 and the
    // third answer ends the load. When nothing was accepted, the count is 0 and the load ends
    // here, since no answer would come to end it.
    HProcManager::RunOnMainThread([self = shared_from_this(), awaited] {
        self->m_nPreDownloadCount = awaited;
        self->EndIfAllAnswered();
    });
}

int TqStoryData::OnDownloadStoryItemRes(StoryItem& a_curItem, const CallbackFuncSprite& a_cbSprite,
                                        const CallbackFuncAudioClip& a_cbAudio) {
    if (std::exchange(a_curItem.bPreDownloaded, true)) return 0;

    int accepted = 0;
    const int line = a_curItem.nLine;
    for (const TqPreDataItemPtr& row : PicturesOf(a_curItem)) accepted += RequestSprite(row, a_cbSprite, line);
    accepted += RequestAudioClip(FindEffectSound(a_curItem.nEffectSound), a_cbAudio, line);
    accepted += RequestAudioClip(FindBGM(a_curItem.nBGM), a_cbAudio, line);
    return accepted;
}

std::vector<TqPreDataItemPtr> TqStoryData::PicturesOf(const StoryItem& a_line) const {
    std::vector<TqPreDataItemPtr> rows;
    for (std::size_t i = 0; i < a_line.nTqActor.size(); ++i) {
        rows.push_back(FindExtra(a_line.nTqActor[i]));
        // The face is read at the actor's index, so a line's nFace has to cover each index of
        // nTqActor.
        if (const auto actor = FindActor(a_line.nTqActor[i]))
            for (const TqPreDataItemPtr& part : {actor->Body, actor->Acc, FindFace(*actor, a_line.nFace[i])})
                rows.push_back(part);
    }
    rows.push_back(FindBG(a_line.nBG));
    return rows;
}

void TqStoryData::PrepareLinePictures(const StoryItem& a_line) const {
    // The bPreLoaded flag is not asked here, because the load has already set it and the picture
    // may need decoding again. Rows that hold their sprite need nothing.
    for (const TqPreDataItemPtr& row : PicturesOf(a_line))
        if (row && !row->spriteData && !row->strResName.empty())
            ResManager::shared().PrepareSprite(row->strResName, nullptr, {}, 0, a_line.nLine);
}

int TqStoryData::RequestSprite(const TqPreDataItemPtr& a_row, const CallbackFuncSprite& a_cb, int a_nUseLine) {
    // A row that was requested before stops at the first test and gives 0, so a picture shared by
    // several lines is counted once.
    return MarkRequested(a_row) && ResManager::shared().PrepareSprite(a_row->strResName, a_cb, a_row, 0, a_nUseLine);
}

int TqStoryData::RequestAudioClip(const TqPreDataItemPtr& a_row, const CallbackFuncAudioClip& a_cb, int a_nUseLine) {
    return MarkRequested(a_row) && ResManager::shared().PrepareAudioClip(a_row->strResName, a_cb, a_row, 0, a_nUseLine);
}

void TqStoryData::OnPrepareSpriteRes(const LoadSpriteItem& a_sprite, const LoadSpriteItemCallback& a_cbInfo) {
    // The row went out as the request's argument and comes back here; the cast throws if
    // RequestSprite ever passes another type. The answer is counted whatever the sprite holds, so
    // a null one does not stall the load.
    std::any_cast<const TqPreDataItemPtr&>(a_cbInfo.objArg)->spriteData = a_sprite.sprite;
    CountAnswer();
}

void TqStoryData::OnPrepareAudioClipRes(const LoadAudioClipItem& a_item, const LoadAudioClipCallback& a_cbInfo) {
    std::any_cast<const TqPreDataItemPtr&>(a_cbInfo.objArg)->audioClip = a_item.audioClip;
    CountAnswer();
}

void TqStoryData::CountAnswer() {
    ++m_nPreDownloadCur;
    if (DEBUG_MODE)
        Log::Info("Cur Preload Resource Count = {} / {}", m_nPreDownloadCur, m_nPreDownloadCount.value_or(0));
    EndIfAllAnswered();
}

// ---- The end

void TqStoryData::EndIfAllAnswered() {
    // Without a count the worker is still placing requests, and early answers only add up.
    if (!m_nPreDownloadCount || m_nPreDownloadCur < *m_nPreDownloadCount) return;
    // Cleared before the end is reported, so a further call finds no count and cannot report it
    // twice.
    m_nPreDownloadCount.reset();
    OnPreDownloadEnd();
}

void TqStoryData::OnPreDownloadEnd() {
    if (GAME_BEFORE_NICKNAME.empty()) GAME_BEFORE_NICKNAME = kDefaultPlaceholder;
    ContinueOnMainThread(&TqStoryData::OnInitStoryDataEndSuccess);
}

void TqStoryData::OnInitStoryDataEndSuccess() {
    Notify(m_cbInitStoryData, true);
}

void TqStoryData::OnInitStoryDataEndFailed() {
    Notify(m_cbInitStoryData, false);
}

}  // namespace seoga
