/*
 * Keeps named entries in two lists, those being prepared and those loaded, and holds the loaded
 * ones to a budget in bytes. Prepare finds or begins an entry and tells the caller what comes
 * next: after a load, Add moves the entry to the loaded list and RunRequests answers those
 * waiting. The loaded list stays sorted by use line, on which Add, Clear, CouldInsert and Trim
 * rely. One mutex guards the lists and the waiting requests, but callbacks run outside it.
 */
#include "data/content/ResCache.h"

#include <algorithm>
#include <utility>

#include "engine/Contain.h"

namespace seoga {
namespace {

constexpr auto kLineOf = [](const auto& a_pItem) { return a_pItem->nUseLine.load(); };

template <class ItemPtr>
ItemPtr FindByName(const std::vector<ItemPtr>& a_ltItems, std::string_view a_strName) {
    const auto found = std::ranges::find(a_ltItems, a_strName, &LoadItem::strResourceName);
    return found == a_ltItems.end() ? nullptr : *found;
}

template <class ItemPtr>
std::int64_t TotalSize(const std::vector<ItemPtr>& a_ltItems) {
    std::int64_t total = 0;
    for (const ItemPtr& item : a_ltItems) total += item->Size();
    return total;
}

}  // namespace

template <class Item>
auto ResCache<Item>::Prepare(std::string_view a_strName, int a_nUseLine, Request a_request) -> Claim {
    if (a_nUseLine != UseLine::kNow && m_budget() <= 0) return {};

    const std::scoped_lock lock(m_mutex);
    Claim claim;
    if ((claim.item = FindByName(m_ltPreparing, a_strName))) {
        // The higher line wins, so an entry begun for use now and then asked for at a later line
        // outlives its callbacks. No sorting is needed, as only the loaded list is ordered.
        claim.item->nUseLine = std::max(kLineOf(claim.item), a_nUseLine);
    } else if ((claim.item = FindByName(m_ltCached, a_strName))) {
        // With no callback there is nothing to run, and the entry keeps the line it has.
        if (!a_request.callback) return claim;
        const int line = std::max(kLineOf(claim.item), a_nUseLine);
        // An entry at kNow is exempt from Trim and ClearUsed, so a loaded one that is wanted only
        // now goes to kUsed instead. The claim holds it until its requests have run.
        MoveToLine(*claim.item, line == UseLine::kNow ? UseLine::kUsed : line);
        claim.next = Next::RunRequests;
    } else {
        if (!CouldInsert(a_nUseLine)) return {};
        // Listed before it is loaded, so that a second request for the name joins this entry
        // instead of loading it again.
        claim = {m_ltPreparing.emplace_back(std::make_shared<Item>(a_strName, a_nUseLine)), Next::Load};
    }
    if (a_request.callback) claim.item->ltCallback.push_back(std::move(a_request));
    return claim;
}

template <class Item>
auto ResCache<Item>::Find(std::string_view a_strName) const -> ItemPtr {
    const std::scoped_lock lock(m_mutex);
    return FindByName(m_ltCached, a_strName);
}

template <class Item>
void ResCache<Item>::Add(const ItemPtr& a_pItem) {
    const std::scoped_lock lock(m_mutex);
    std::erase(m_ltPreparing, a_pItem);
    if (!a_pItem->IsLoaded()) return;
    m_ltCached.insert(std::ranges::lower_bound(m_ltCached, kLineOf(a_pItem), {}, kLineOf), a_pItem);
    Trim();
}

template <class Item>
void ResCache<Item>::Rename(Item& a_item, std::string a_strName) {
    const std::scoped_lock lock(m_mutex);
    a_item.strResourceName = std::move(a_strName);
}

template <class Item>
void ResCache<Item>::RunRequests(Item& a_item) {
    std::unique_lock lock(m_mutex);
    // Taken out under the lock, so each request runs once. The callbacks then run without it,
    // since one that calls Prepare on this cache would otherwise lock the mutex twice.
    const std::vector<Request> requests = std::exchange(a_item.ltCallback, {});
    lock.unlock();
    if (requests.empty()) return;

    for (const Request& request : requests) Contain(a_item.strResourceName, [&] { request.callback(a_item, request); });

    lock.lock();
    // Read again after the callbacks, because one of them, or another thread, may have asked for a
    // later line meanwhile.
    if (a_item.nUseLine > UseLine::kNow) return;
    MoveToLine(a_item, UseLine::kUsed);
    Trim();
}

template <class Item>
void ResCache<Item>::ClearUsed(int a_nCurLine) {
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_ltCached, [=](const ItemPtr& a_pItem) {
        return a_pItem->nUseLine != UseLine::kNow && (a_nCurLine <= 0 || a_pItem->nUseLine < a_nCurLine);
    });
    Trim();
}

template <class Item>
void ResCache<Item>::Clear(bool a_bClearAll) {
    const std::scoped_lock lock(m_mutex);
    if (a_bClearAll) m_ltPreparing.clear();
    const auto kept =
        a_bClearAll ? m_ltCached.end() : std::ranges::lower_bound(m_ltCached, UseLine::kStay, {}, kLineOf);
    std::ranges::for_each(m_ltCached.begin(), kept, &Item::Release);
    m_ltCached.erase(m_ltCached.begin(), kept);
}

template <class Item>
void ResCache<Item>::Forget() {
    const std::scoped_lock lock(m_mutex);
    m_ltCached.clear();
}

template <class Item>
int ResCache<Item>::PreparingCount() const {
    const std::scoped_lock lock(m_mutex);
    return int(m_ltPreparing.size());
}

template <class Item>
int ResCache<Item>::Count() const {
    const std::scoped_lock lock(m_mutex);
    return int(m_ltPreparing.size() + m_ltCached.size());
}

template <class Item>
std::int64_t ResCache<Item>::Size() const {
    const std::scoped_lock lock(m_mutex);
    return TotalSize(m_ltPreparing) + TotalSize(m_ltCached);
}

template <class Item>
bool ResCache<Item>::CouldInsert(int a_nUseLine) const {
    if (a_nUseLine == UseLine::kNow || m_ltCached.empty()) return true;

    const std::int64_t budget = m_budget();
    std::int64_t sum = Item::kPreparingWeight * TotalSize(m_ltPreparing);
    for (const ItemPtr& item : m_ltCached) {
        if (item->nUseLine < UseLine::kNow) continue;
        if (sum > budget) break;
        // Needed no later than something that the budget still holds, which can make way.
        if (item->nUseLine >= a_nUseLine) return true;
        sum += item->Size();
    }
    return sum < budget;
}

template <class Item>
void ResCache<Item>::MoveToLine(Item& a_item, int a_nUseLine) {
    // Changing the line breaks the order until the sort is done, so both need the same lock. A
    // stable sort keeps the order among equals.
    a_item.nUseLine = a_nUseLine;
    std::ranges::stable_sort(m_ltCached, {}, kLineOf);
}

template <class Item>
void ResCache<Item>::Trim() {
    // Serves the entries in list order, and one that does not fit does not stop the rest: with a
    // budget of 100, sizes 70, 50 and 20 leave 70 and 20. Entries needed now stay even if room
    // turns negative; those below kNow go in any case.
    std::int64_t room = m_budget();
    for (ItemPtr& item : m_ltCached) {
        if (item->nUseLine == UseLine::kNow || (item->nUseLine > UseLine::kNow && item->Size() <= room))
            room -= item->Size();
        else
            item = nullptr;
    }
    std::erase(m_ltCached, nullptr);
}

// The members are defined in this file and the header declares these instances extern, so a cache
// of another item type needs its own line here and there.
template class ResCache<LoadSpriteItem>;
template class ResCache<LoadAudioClipItem>;

}  // namespace seoga
