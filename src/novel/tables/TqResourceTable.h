#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Sprite.h"
#include "platform/Sound.h"

namespace seoga {

/// One row of the resource table.
struct TqPreDataItem {
    Vec2 Position() const { return {fPosX, fPosY}; }

    int nType = 0;
    /// From 1, within its type.
    int nIndex = 0;
    std::string strData;
    float fPosX = 0;
    float fPosY = 0;
    std::string strResName;
    /// A face's number.
    int nData = 0;

    /// What the load waited for. Held here, it outlives the catalogue's caches. Main thread only.
    SpritePtr spriteData;
    AudioClipPtr audioClip;
    /// The load has asked the catalogue for it.
    bool bPreLoaded = false;
};
using TqPreDataItemPtr = std::shared_ptr<TqPreDataItem>;

struct TqActorItem {
    static constexpr int MAX_FACE_COUNT = 100;

    int nTqActorIndex = 0;
    /// Added to the order of the actor's place; the accessory's is used as it is.
    int nBodyOrder = 0;
    int nAccOrder = 0;
    std::string Name;
    TqPreDataItemPtr Body;
    std::array<TqPreDataItemPtr, MAX_FACE_COUNT> Face;
    TqPreDataItemPtr Acc;
};

/// A novel's pictures, sounds, endings and skin; docs/content.md describes the text. Slots count from 0, and an empty
/// one is null.
class TqResourceTable {
public:
    static constexpr int MAX_ACTOR_COUNT = 100;
    static constexpr int MAX_EXTRA_COUNT = 1000;
    static constexpr int MAX_BG_COUNT = 1000;
    static constexpr int MAX_BGM_COUNT = 1000;
    static constexpr int MAX_EFFECT_SOUND_COUNT = 1000;
    /// What a line's actor list writes for the first extra.
    static constexpr int kFirstExtra = 1000;

    /// Slots of GAME_UI.
    enum SkinPicture { kSpeechBox = 0, kAnswerButton = 1, kNextButton = 3, kCaptureButton = 5, kLeaveButton = 7 };
    /// Slots of the skin's colours.
    enum SkinText { kNameText, kTalkText, kAnswerText, kSkinTextCount };

    /// A row outside the capacities is logged and skipped.
    void Parse(std::string_view a_strData);

    int EndingCount() const { return int(ENDING_ILLUST_URL.size()); }

    /// @name What a line's number stands for. Null when it is negative, empty or, with a log line, out of bounds.
    /// @{
    std::shared_ptr<TqActorItem> FindActor(int a_nActor) const;
    TqPreDataItemPtr FindExtra(int a_nActor) const;
    static TqPreDataItemPtr FindFace(const TqActorItem& a_actor, int a_nFace);
    TqPreDataItemPtr FindBG(int a_nIndex) const;
    TqPreDataItemPtr FindBGM(int a_nIndex) const;
    TqPreDataItemPtr FindEffectSound(int a_nIndex) const;
    TqPreDataItemPtr FindEndingIllust(int a_nEndingIndex) const;
    /// @}

    /// The placeholder in names, talks and answers, and what replaces it.
    std::string GAME_BEFORE_NICKNAME;
    std::string GAME_DEFAULT_NICKNAME;

    /// An element for each ending, and never less than one.
    std::vector<int> ENDING_HAPPY_NEED_POINT{0};
    std::vector<int> ENDING_HAPPY_GOTO_LINE{0};
    std::vector<int> ENDING_SAD_GOTO_LINE{0};
    std::vector<TqPreDataItemPtr> ENDING_ILLUST_URL{nullptr};

    std::array<std::shared_ptr<TqActorItem>, MAX_ACTOR_COUNT> ACTOR;
    std::array<TqPreDataItemPtr, MAX_EXTRA_COUNT> EXTRA;
    std::array<TqPreDataItemPtr, MAX_BG_COUNT> BG;
    std::array<TqPreDataItemPtr, MAX_BGM_COUNT> BGM;
    std::array<TqPreDataItemPtr, MAX_EFFECT_SOUND_COUNT> EFFECT_SOUND;

    bool GAME_UI_USE = false;
    /// Nine slots, or none when the table has no skin picture.
    std::vector<TqPreDataItemPtr> GAME_UI;
    /// Set while GAME_UI_USE is.
    std::array<Color, kSkinTextCount> GAME_UI_TEXT_COLOR;
    std::array<Color, kSkinTextCount> GAME_UI_TEXT_COLOR_OUTLINE;

private:
    void AddRow(const TqPreDataItemPtr& a_row);
    void AddSetting(const TqPreDataItemPtr& a_row);
    void AddActorPart(const TqPreDataItemPtr& a_row);
    void ReadEndings(std::string_view a_strList);
    void ReadSkinColors(std::string_view a_strData);
};

}  // namespace seoga
