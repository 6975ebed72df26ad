#pragma once

#include <string>
#include <vector>

namespace seoga {

/// The state of the running reading, and the points that finished episodes left on the device. Main thread only.
class TqGameData {
public:
    /// Begins a reading: no line yet, and no points for any of at least one ending.
    void Init(int a_nHeroCount);

    /// Ignores points of 0 or less. An ending that does not exist is logged and gets none.
    void AddPoint(int a_nPointType, int a_nPoint);
    /// Stores the reading's points as that episode's. False when there are no counters.
    bool SavePoint(int a_nNovelNo, int a_nSerialSeqNo) const;
    /// Empty when nothing is stored.
    static std::vector<int> LoadPoint(int a_nNovelNo, int a_nSerialSeqNo);
    /// These two cover the episodes from 1 to the count. The total leaves the running reading out.
    static void ResetPoint(int a_nNovelNo, int a_nSeqCount);
    std::vector<int> GetTotalPoint(int a_nNovelNo, int a_nSeqCount) const;

    /// Stores the number of the line shown last; 0 for an episode that was read to its end.
    static void SaveLine(int a_nNovelNo, int a_nSerialSeqNo, int a_nLine);

    /// The current line's number.
    int nStoryStep = 1;
    std::string strGameNickname;
    /// One counter for each ending.
    std::vector<int> nGamePoint;
};

}  // namespace seoga
