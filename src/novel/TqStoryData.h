#pragma once

#include "data/content/LoadItem.h"
#include "novel/TqNovelSerialItem.h"
#include "novel/tables/TqLineTable.h"
#include "novel/tables/TqResourceTable.h"

namespace seoga {

struct HFileItem;

/// One episode's two tables, and the chain of jobs that loads them: the main thread fetches each text and a worker
/// parses it; then the catalogue prepares what the lines name. Held by a shared_ptr, which each job shares.
class TqStoryData : public TqResourceTable, public std::enable_shared_from_this<TqStoryData> {
public:
    using CallbackFuncBool = TqNovelSerialItem::CallbackFuncBool;
    using StoryItem = TqStoryItem;
    using StoryGroup = TqStoryGroup;

    /// The least number of leading lines whose pictures and sounds the load waits for.
    static constexpr int PRE_LOAD_LINE_COUNT = 5;
    static inline bool DEBUG_MODE = false;

    /// Calls back once, later, on the main thread. False, and nothing starts, without an episode or a callback.
    bool InitStoryData(const TqNovelSerialItemPtr& a_novelSerialItem, CallbackFuncBool a_cbInitStoryData,
                       int a_nPreLoadStartLine);
    /// Goes on with a downloaded line table in place of the bundled one.
    void OnDownloadSerialDataEnd(const HFileItem& a_fileItem);
    /// Parses the resource table, unless there is no episode.
    void SetPreData(std::string_view a_strData);

    /// Prepares the line's pictures for that line, without waiting for them, so that they are not decoded on the main
    /// thread as it shows: the load asks for each picture once, and the cache lets it go after the first line that
    /// needs it. Main thread, once the load has called back.
    void PrepareLinePictures(const StoryItem& a_line) const;

    /// The lines. Only the load's jobs touch them until it has called back.
    StoryGroup& storyItem() { return m_storyItem; }
    const StoryGroup& storyItem() const { return m_storyItem; }

private:
    using Step = void (TqStoryData::*)();

    void ContinueOnMainThread(Step a_step);
    void ParseLines(std::string a_strText);

    // On a worker
    void OnSetPreDataInThread(std::string_view a_strText);
    void OnInitStoryDataInThread();
    void OnCheckPreDownload();
    /// These three give the number of requests that the catalogue accepted.
    int OnDownloadStoryItemRes(StoryItem& a_curItem, const CallbackFuncSprite& a_cbSprite,
                               const CallbackFuncAudioClip& a_cbAudio);
    /// The rows of the pictures that a line shows; some may be null.
    std::vector<TqPreDataItemPtr> PicturesOf(const StoryItem& a_line) const;
    static int RequestSprite(const TqPreDataItemPtr& a_row, const CallbackFuncSprite& a_cb, int a_nUseLine);
    static int RequestAudioClip(const TqPreDataItemPtr& a_row, const CallbackFuncAudioClip& a_cb, int a_nUseLine);

    // On the main thread
    void OnSetPreDataEnd();
    void OnPrepareSpriteRes(const LoadSpriteItem& a_sprite, const LoadSpriteItemCallback& a_cbInfo);
    void OnPrepareAudioClipRes(const LoadAudioClipItem& a_item, const LoadAudioClipCallback& a_cbInfo);
    void CountAnswer();
    void EndIfAllAnswered();
    void OnPreDownloadEnd();
    void OnInitStoryDataEndSuccess();
    void OnInitStoryDataEndFailed();

    std::weak_ptr<TqNovelSerialItem> novelSerialItem;
    StoryGroup m_storyItem;

    CallbackFuncBool m_cbInitStoryData;
    int m_nPreloadStartLine = 0;
    /// The answers to wait for. None until the worker has made every request, and again after the end.
    std::optional<int> m_nPreDownloadCount;
    int m_nPreDownloadCur = 0;
};

}  // namespace seoga
