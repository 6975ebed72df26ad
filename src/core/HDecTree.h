#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace seoga {

/// Maps numbers from 0 up to items: a ten-way tree over the decimal digits, last digit first.
/// An item keeps its address while it is stored. Not synchronised.
template <class T>
class HDecTree {
public:
    /// Replaces what was there. False for a negative number.
    bool Set(T a_item, int a_nID) {
        if (a_nID < 0) return false;
        if (m_nodes.empty()) m_nodes.emplace_back();
        std::size_t node = kRoot;
        do {
            std::size_t& child = m_nodes[node].tree[a_nID % kBase];
            if (child == kNone) {
                child = m_nodes.size();
                m_nodes.emplace_back();
            }
            node = child;
        } while (a_nID /= kBase);
        m_nodes[node].item = std::move(a_item);
        return true;
    }

    /// Null when the number has no item.
    const T* Get(int a_nIndex) const {
        const std::size_t node = Find(a_nIndex);
        return node != kNone && m_nodes[node].item ? &*m_nodes[node].item : nullptr;
    }
    T* Get(int a_nIndex) { return const_cast<T*>(std::as_const(*this).Get(a_nIndex)); }

    /// A copy of the item, which reads best for trees of flags and pointers.
    T GetOr(int a_nIndex, T a_fallback = T()) const {
        const T* item = Get(a_nIndex);
        return item ? *item : a_fallback;
    }

    void Remove(int a_nIndex) {
        if (const std::size_t node = Find(a_nIndex); node != kNone) m_nodes[node].item.reset();
    }

    void Clear() { m_nodes.clear(); }

private:
    static constexpr int kBase = 10;
    static constexpr std::size_t kRoot = 0;
    /// The root is nobody's child, so its index is free to mean none.
    static constexpr std::size_t kNone = kRoot;

    struct Node {
        std::array<std::size_t, kBase> tree{};
        std::optional<T> item;
    };

    std::size_t Find(int a_nIndex) const {
        if (a_nIndex < 0 || m_nodes.empty()) return kNone;
        std::size_t node = kRoot;
        do {
            node = m_nodes[node].tree[a_nIndex % kBase];
        } while (node != kNone && (a_nIndex /= kBase));
        return node;
    }

    std::deque<Node> m_nodes;
};

}  // namespace seoga
