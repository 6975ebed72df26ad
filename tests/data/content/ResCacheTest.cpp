/*
 * Checks which entries a ResCache keeps when its budget is short, and how requests are answered.
 * Each entry has a use line, and the entry with the highest line is the first to give way. The
 * helper Load goes the whole way of an entry: Prepare registers the request or refuses it, Add
 * stores the loaded item, and RunRequests calls those who wait.
 */
#include <gmock/gmock.h>

#include "data/content/ResCache.h"
#include "support/LogRecorder.h"

namespace seoga {
namespace {

using testing::ElementsAre;

/// Has room for four entries, each named by a letter.
class ResCacheTest : public testing::Test {
protected:
    static constexpr int kEntrySize = 4;

    /// Null when it is refused.
    LoadSpriteItemPtr Load(const std::string& a_strName, int a_nUseLine, CallbackFuncSprite a_cb = nullptr) {
        LoadSpriteItemPtr item = m_cache.Prepare(a_strName, a_nUseLine, {std::move(a_cb)}).item;
        if (!item) return nullptr;
        // An item that is already loaded is not added again; just its new request is run.
        if (!item->IsLoaded()) {
            item->SetSprite(Sprite::Create(std::make_shared<Texture>(Picture::Blank(1, 1))));
            m_cache.Add(item);
        }
        m_cache.RunRequests(*item);
        return item;
    }

    std::string Cached() const {
        std::string names;
        for (char name = 'a'; name <= 'z'; ++name)
            if (m_cache.Find({&name, 1})) names += name;
        return names;
    }

    void FillWithLines5To8() {
        for (const char name : {'a', 'b', 'c', 'd'}) Load({name}, 5 + name - 'a');
    }

    static void Ignore(const LoadSpriteItem&, const LoadSpriteItemCallback&) {}

    // Room for 4 * 4 = 16 bytes. The cache asks for the budget through a function, so a test can
    // change it at any time.
    std::int64_t m_lBudget = std::int64_t{4} * kEntrySize;
    ResCache<LoadSpriteItem> m_cache{[this] { return m_lBudget; }};
};

TEST_F(ResCacheTest, WhatIsNeededSoonestStays) {
    FillWithLines5To8();
    // The lines are a5, b6, c7 and d8. "e" at 12 is later than all of them and is refused. "f" at
    // 7 pushes out d8. "g" at 7 then meets c7 and f7, and of these equals the older one, "c",
    // goes.
    EXPECT_FALSE(Load("e", 12));
    EXPECT_TRUE(Load("f", 7));
    EXPECT_EQ(Cached(), "abcf");
    EXPECT_TRUE(Load("g", 7));
    EXPECT_EQ(Cached(), "abfg");
}

TEST_F(ResCacheTest, ARaisedLineMovesTheEntryBack) {
    FillWithLines5To8();
    // Without a callback the line stays at 6; a request with a callback raises it. So "a" moves
    // from 5 to 20 and is the one to give way to "e".
    EXPECT_EQ(Load("b", 20)->nUseLine, 6);
    EXPECT_EQ(Load("a", 20, Ignore)->nUseLine, 20);
    Load("e", 7);
    EXPECT_EQ(Cached(), "bcde");
}

TEST_F(ResCacheTest, WhatIsNeededNowIsAboveTheBudgetUntilItHasBeenUsed) {
    m_lBudget = 0;
    EXPECT_FALSE(Load("a", 1));
    EXPECT_FALSE(Load("a", UseLine::kUsed));
    // With no room at all, kNow is still accepted, and clearing does not remove it. It goes once a
    // request with a callback has been answered, as the two loads below show.
    Load("a", UseLine::kNow);
    m_cache.ClearUsed(9);
    EXPECT_EQ(Cached(), "a");

    EXPECT_TRUE(Load("a", UseLine::kNow, Ignore)->sprite);
    EXPECT_TRUE(Load("b", UseLine::kNow, Ignore)->sprite);
    EXPECT_EQ(Cached(), "");
}

TEST_F(ResCacheTest, AUsedEntryIsDeliveredButNotKept) {
    FillWithLines5To8();
    bool delivered = false;
    // The cache is full, yet the request is accepted and answered, and no other entry is pushed
    // out for it.
    Load("e", UseLine::kUsed, [&](const LoadSpriteItem& a_item, const auto&) { delivered = a_item.IsLoaded(); });
    EXPECT_TRUE(delivered);
    EXPECT_EQ(Cached(), "abcd");
}

TEST_F(ResCacheTest, EachWayOfClearingKeepsItsOwn) {
    const struct {
        std::function<void()> clear;
        std::string kept;
        bool releases;
    } cases[] = {
        {[&] { m_cache.ClearUsed(5); }, "acd", false}, {[&] { m_cache.ClearUsed(0); }, "a", false},
        {[&] { m_cache.Clear(false); }, "d", true},    {[&] { m_cache.Clear(true); }, "", true},
        {[&] { m_cache.Forget(); }, "", false},
    };
    for (const auto& c : cases) {
        m_cache.Clear(true);
        Load("a", UseLine::kNow);
        const LoadSpriteItemPtr held = Load("b", 4);
        Load("c", 5);
        Load("d", UseLine::kStay);
        c.clear();
        EXPECT_EQ(Cached(), c.kept);
        // Clear takes the picture out of an item that someone still holds, while ClearUsed and
        // Forget let go of the item and leave its picture alone.
        EXPECT_EQ(held->sprite == nullptr, c.releases) << c.kept;
    }
}

TEST_F(ResCacheTest, ARequestThatThrowsDoesNotKeepTheOthersWaiting) {
    const LogRecorder log;
    // This request is registered but not run, so it waits on the same item as the one below and
    // comes first.
    m_cache.Prepare("a", 1, {[](const auto&, const auto&) { throw std::runtime_error("broken screen"); }});
    int calls = 0;
    // Load has already run the requests, and this runs them once more. A count of 1 shows that
    // each is answered a single time.
    m_cache.RunRequests(*Load("a", 1, [&](const auto&, const auto&) { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(log.Lines(Log::Level::Error), ElementsAre(testing::HasSubstr("broken screen")));
}

}  // namespace
}  // namespace seoga
