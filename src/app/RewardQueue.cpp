#include "app/RewardQueue.h"

#include <algorithm>

#include "core/HString.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace seoga {
namespace {

constexpr std::string_view kQueueKey = "FREE_CHARGE_QUEUE";
constexpr std::string_view kEndedKey = "FREE_CHARGE_END_LIST";
constexpr std::string_view kItemTag = "fcitem";

}  // namespace

void RewardQueue::LoadChargeList() {
    m_ltProcFreeChargeQueue = Load(kQueueKey);
    m_ltProcFreeChargeEndedList = Load(kEndedKey);
    for (const ProcDataItem& item : m_ltProcFreeChargeQueue) Log::Write(Log::Level::Info, item.strData);
}

// The paid list first: a reward moves only from the queue to it, so the end of the app between the two writes leaves
// it in both, and the next step drops it unclaimed. The other order would leave it in neither, forgotten as paid.
void RewardQueue::SaveChargeList() const {
    Save(kEndedKey, m_ltProcFreeChargeEndedList);
    Save(kQueueKey, m_ltProcFreeChargeQueue);
}

void RewardQueue::Add(std::string a_strData) {
    if (a_strData.empty() || Holds(m_ltProcFreeChargeQueue, a_strData) || Holds(m_ltProcFreeChargeEndedList, a_strData))
        return;
    m_ltProcFreeChargeQueue.push_front({std::move(a_strData)});
    SaveChargeList();
}

std::optional<std::string> RewardQueue::Step() {
    List& queue = m_ltProcFreeChargeQueue;
    if (queue.empty()) return std::nullopt;
    if (!queue.front().bActive) {
        std::ranges::rotate(queue, queue.begin() + 1);
        return std::nullopt;
    }
    if (!Holds(m_ltProcFreeChargeEndedList, queue.front().strData)) return queue.front().strData;

    queue.pop_front();
    SaveChargeList();
    return std::nullopt;
}

void RewardQueue::Settle(const std::string& a_strData, bool a_bPaid) {
    // By its text, since a reward reported during the claim has become the head.
    std::erase_if(m_ltProcFreeChargeQueue, [&](const ProcDataItem& a_item) { return a_item.strData == a_strData; });
    (a_bPaid ? m_ltProcFreeChargeEndedList : m_ltProcFreeChargeQueue).push_back({a_strData, false});
    SaveChargeList();
}

RewardQueue::List RewardQueue::Load(std::string_view a_strKey) {
    List items;
    for (const HString& text : HString::ParsingXmlAllNodes(Preferences::GetString(a_strKey), kItemTag))
        items.push_back({text.String()});
    return items;
}

void RewardQueue::Save(std::string_view a_strKey, const List& a_ltItems) {
    std::string text;
    for (const ProcDataItem& item : a_ltItems) text += HString::ToXmlString(kItemTag, item.strData);
    Preferences::SetString(a_strKey, text);
}

bool RewardQueue::Holds(const List& a_ltItems, const std::string& a_strData) {
    return std::ranges::find(a_ltItems, a_strData, &ProcDataItem::strData) != a_ltItems.end();
}

}  // namespace seoga
