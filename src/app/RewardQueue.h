#pragma once

#include <deque>
#include <optional>
#include <string>

namespace seoga {

/// Rewards that an offerwall reported and the server has not paid yet, and those it has. Survives restarts.
/// A reward is an opaque text. Main thread only.
class RewardQueue {
public:
    /// Every reward that was put aside is due again.
    void LoadChargeList();

    /// Puts it first. Ignores the empty text, and a reward that is already queued or paid.
    void Add(std::string a_strData);
    /// The head, to be claimed; it stays queued until it is settled. None when this step went to passing over a head
    /// that was put aside, or to dropping one that is paid.
    std::optional<std::string> Step();
    /// Files the reward as paid, or puts it aside until the next start.
    void Settle(const std::string& a_strData, bool a_bPaid);

    int Count() const { return int(m_ltProcFreeChargeQueue.size()); }

private:
    struct ProcDataItem {
        std::string strData;
        bool bActive = true;
    };
    using List = std::deque<ProcDataItem>;

    static List Load(std::string_view a_strKey);
    static void Save(std::string_view a_strKey, const List& a_ltItems);
    static bool Holds(const List& a_ltItems, const std::string& a_strData);
    void SaveChargeList() const;

    List m_ltProcFreeChargeQueue;
    List m_ltProcFreeChargeEndedList;
};

}  // namespace seoga
