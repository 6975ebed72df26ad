#pragma once

#include <mutex>

#include "data/content/LoadItem.h"

namespace seoga {

/// The pictures or the sounds in memory: those being prepared, and the loaded ones in the order of their use lines, as
/// many as the budget holds. It loads nothing itself. Any thread, but for the operations that say otherwise.
template <class Item>
class ResCache {
public:
    using ItemPtr = std::shared_ptr<Item>;
    using Request = LoadRequest<Item>;

    /// What the one who asked has to do next.
    enum class Next { Nothing, Load, RunRequests };
    struct Claim {
        /// Null when the cache refuses.
        ItemPtr item;
        Next next = Next::Nothing;
    };

    /// The budget is in bytes, and is asked for anew each time.
    explicit ResCache(std::function<std::int64_t()> a_budget) : m_budget(std::move(a_budget)) {}

    /// Joins the entry that is being prepared, else takes the loaded one, else begins a new one if there is room.
    /// A request that has a callback waits in the entry.
    Claim Prepare(std::string_view a_strName, int a_nUseLine, Request a_request);
    /// Among the loaded entries; else null.
    ItemPtr Find(std::string_view a_strName) const;

    /// @name Main thread only
    /// @{
    /// Ends the entry's preparation, if it had one, and caches it if it is loaded.
    void Add(const ItemPtr& a_pItem);
    void Rename(Item& a_item, std::string a_strName);
    /// Runs the waiting requests in the order asked for; an entry that was needed only now is then dropped.
    void RunRequests(Item& a_item);
    /// Drops the entries before that line, or all for a line below 1, but none that is needed now.
    void ClearUsed(int a_nCurLine);
    /// Drops and releases the loaded entries: all, or those not marked to stay. With all, preparations are forgotten
    /// too; they still end as usual.
    void Clear(bool a_bClearAll);
    /// Drops the loaded entries and leaves them whole for whoever holds one.
    void Forget();
    /// @}

    int PreparingCount() const;
    /// These two count the entries being prepared, too.
    int Count() const;
    std::int64_t Size() const;

private:
    using List = std::vector<ItemPtr>;

    /// These three need the lock.
    bool CouldInsert(int a_nUseLine) const;
    void MoveToLine(Item& a_item, int a_nUseLine);
    void Trim();

    const std::function<std::int64_t()> m_budget;
    /// One lock for both lists and the entries' requests, so that an entry is never seen between the two.
    mutable std::mutex m_mutex;
    List m_ltPreparing;
    /// By ascending use line; the newest of equals first.
    List m_ltCached;
};

extern template class ResCache<LoadSpriteItem>;
extern template class ResCache<LoadAudioClipItem>;

}  // namespace seoga
