/*
 * Checks that the tree keeps numbers apart by their digits, refuses a negative one and leaves a
 * stored item where it is as it grows.
 */
#include <climits>
#include <memory>

#include <gtest/gtest.h>

#include "core/HDecTree.h"

namespace seoga {
namespace {

TEST(HDecTree, EveryNumberHasItsOwnPlace) {
    // The same digits recur in other orders and lengths and with zeros, so dropping or swapping
    // one would mix up two entries.
    const int numbers[] = {0, 10, 100, 17, 71, 107, INT_MAX};
    HDecTree<int> tree;
    for (const int number : numbers) EXPECT_TRUE(tree.Set(-number, number));
    EXPECT_FALSE(tree.Set(1, -1));

    for (const int number : numbers) EXPECT_EQ(tree.GetOr(number, 1), -number);
    for (const int absent : {7, 1, 1000, -1, -17}) EXPECT_EQ(tree.Get(absent), nullptr) << absent;
}

TEST(HDecTree, ReplacesRemovesAndKeepsAddresses) {
    HDecTree<std::unique_ptr<int>> tree;
    tree.Set(std::make_unique<int>(1), 17);
    tree.Set(std::make_unique<int>(2), 17);
    const auto* item = tree.Get(17);
    // Includes 117 and 170 to 179, which share digits with 17.
    for (int number = 100; number < 1000; ++number) tree.Set(std::make_unique<int>(number), number);
    ASSERT_EQ(tree.Get(17), item);
    EXPECT_EQ(**item, 2);

    tree.Remove(17);
    EXPECT_EQ(tree.Get(17), nullptr);
    EXPECT_NE(tree.Get(117), nullptr);
    tree.Clear();
    EXPECT_EQ(tree.Get(117), nullptr);
}

}  // namespace
}  // namespace seoga
