#pragma once

#include <vector>

#include "core/HDecTree.h"
#include "story/scene/StorydataItem.h"

namespace seoga {

/// The lines of one scene: its rows in file order, and the lines by number. A number that two rows hold finds the
/// later row; a row with a negative number is only reached as the row after another. A copy is a scene of its own,
/// which is how a worker reads a scene while the screen rewrites its gotos. Not synchronised.
class StoryScene {
public:
    /// Makes it the last row, and the line of its number unless that is negative.
    void Add(StorydataItem a_line);

    /// Null when no line has that number.
    StorydataItem* Get(int a_nLineNum);
    const StorydataItem* Get(int a_nLineNum) const;
    /// The rows after and before, in file order; null past either end. The line must be one of this scene's.
    StorydataItem* nextLine(const StorydataItem& a_line);
    const StorydataItem* nextLine(const StorydataItem& a_line) const;
    const StorydataItem* beforeLine(const StorydataItem& a_line) const;

    const std::vector<StorydataItem>& Rows() const { return m_ltRows; }
    bool IsEmpty() const { return m_ltRows.empty(); }

    /// The number before the first that no line has, counting from 1: the lines that the scene can be skipped
    /// through and prepared for. 0 without a line 1.
    int LastLineBeforeGap() const;

private:
    std::vector<StorydataItem> m_ltRows;
    HDecTree<std::size_t> m_tree;
};

}  // namespace seoga
