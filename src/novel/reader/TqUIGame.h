#pragma once

#include <any>

#include "novel/TqDataManager.h"
#include "novel/TqStoryData.h"
#include "ui/HView.h"

namespace seoga {

class Image;
class Text;
class TqStage;

/// The reader: plays one loaded episode, a line for each tap, and pops itself when the episode or the novel ends.
class TqUIGame : public HView {
public:
    static inline Current<TqUIGame> current;

    /// Starts the episode; the first frame does so by itself.
    void InitGame() { OnInitGame(); }
    void UpdateView() { OnProcessStoryItem(); }
    /// Shows the line of that number. When there is none, the next tap goes on with the number after it.
    void SetStoryItem(int a_nLine);
    /// Asks whether to leave.
    bool OnBtnEscape() override;

    /// Set before the first frame, with its story data loaded.
    TqNovelSerialItemPtr novelSerialItem;
    /// The line to start at, when above 0.
    int novelStartLine = 0;

private:
    friend Description<TqUIGame>;
    using StoryItem = TqStoryData::StoryItem;
    template <class T>
    using PerAnswer = std::array<Ref<T>, StoryItem::MAX_ANSWER_COUNT>;

    // Set-up
    void OnStart() override { OnInit(); }
    void OnInit();
    void BindButtons();
    void ShiftAboveBanner();
    void OnInitGame();
    void ApplySkin();
    int FirstLine() const;

    // One line
    void OnProcessStoryItem();
    void ShowAnswers(const StoryItem& a_line);
    /// The pictures of the lines that the next tap may lead to: the next, or each answer's, either way an ending goes.
    void PrepareNextLines(const StoryItem& a_line) const;
    void ChangeBG(int a_nIndex, float a_fDuration);
    void ShowMessageBar(bool a_bShow);
    std::string WithNickname(std::string_view a_strText) const;
    void PlayBGM(int a_nBGMIndex);
    void PlayEffectSound(int a_nEffectSoundIndex);
    void ProcessDevAction(std::string_view a_strData);

    // Taps
    void OnFixedUpdate() override;
    void OnBtnMessageBarNext();
    void OnBtnSelectBar(int a_nAnswer);
    void OnNextStep(int a_nSelectedAnswer);
    void OnBtnShowMessageBar();
    void OnBtnCaptureBG();
    void OnBtnBack();
    void OnBtnBackResult(int a_nResult, const std::any& a_objArg);
    void OnPopView();

    // The ways in which a reading ends: TqUIGameEndings.cpp
    std::optional<int> WinningEnding() const;
    void JumpToEndingLine();
    void PrepareEndingIllust(int a_nEndingIndex);
    void BeginEnding();
    void OnHappyEnding(int a_nEndingIndex);
    void OnSadEnding();
    void OnSadEndingStep01() { StartRoutine(OnSadEndingStep02()); }
    Routine OnSadEndingStep02();
    void OnSadEndingStep03(int, const std::any&) { OnPopView(); }
    void OnHappyEndingEnd() { OnPopView(); }
    void OnSceneEnd();

    Ref<Node> TransBannerShift;
    Ref<TqStage> m_objStage;
    Ref<Node> m_objMessageBar;
    Ref<Image> m_imgSpeechBox;
    Ref<Text> m_textMessageBarName;
    Ref<Text> m_textMessageBarMessage;
    Ref<Button> m_btnMessageBarNext;
    Ref<Button> m_btnShowMessageBar;
    Ref<Button> m_btnCaptureBG;
    Ref<Button> m_btnLeave;
    Ref<Button> m_btnBack;
    Ref<Node> m_objSelectBar;
    PerAnswer<Node> m_objSelectBarItems;
    PerAnswer<Button> m_btnSelectBar;
    PerAnswer<Text> m_textSelectBarMessage;

    TqGameData& m_game = TqDataManager::shared().appData.game;
    std::shared_ptr<const TqStoryData> m_playingStoryData;
    /// These two point into m_playingStoryData, or are null.
    const StoryItem* m_curStoryItem = nullptr;
    const StoryItem* m_lastProcessedItem = nullptr;
    int m_nCurScene = -1;
    int m_nPlayingBGMIndex = -1;
    /// The seconds for which the next and show-bar buttons still ignore taps.
    float m_fNextButtonDelay = 0;
    /// The <checkending> jumps that are under way, one inside the other.
    int m_nEndingJumps = 0;
    bool m_bEnding = false;
};

}  // namespace seoga
