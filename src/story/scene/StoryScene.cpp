/*
 * Keeps a scene's rows in one vector and finds them by line number through a tree of row indices.
 * Indices stay right when the vector grows, but pointers handed out earlier may not, so add all
 * rows before keeping any.
 */
#include "story/scene/StoryScene.h"

namespace seoga {

void StoryScene::Add(StorydataItem a_line) {
    // The size before the push is the index the row is about to get.
    a_line.nRow = m_ltRows.size();
    m_tree.Set(a_line.nRow, a_line.nLineNum);
    m_ltRows.push_back(std::move(a_line));
}

const StorydataItem* StoryScene::Get(int a_nLineNum) const {
    const std::size_t* row = m_tree.Get(a_nLineNum);
    return row ? &m_ltRows[*row] : nullptr;
}

StorydataItem* StoryScene::Get(int a_nLineNum) {
    return const_cast<StorydataItem*>(std::as_const(*this).Get(a_nLineNum));
}

const StorydataItem* StoryScene::nextLine(const StorydataItem& a_line) const {
    return a_line.nRow + 1 < m_ltRows.size() ? &m_ltRows[a_line.nRow + 1] : nullptr;
}

StorydataItem* StoryScene::nextLine(const StorydataItem& a_line) {
    return const_cast<StorydataItem*>(std::as_const(*this).nextLine(a_line));
}

const StorydataItem* StoryScene::beforeLine(const StorydataItem& a_line) const {
    return a_line.nRow > 0 && a_line.nRow <= m_ltRows.size() ? &m_ltRows[a_line.nRow - 1] : nullptr;
}

int StoryScene::LastLineBeforeGap() const {
    int line = 0;
    while (Get(line + 1)) ++line;
    return line;
}

}  // namespace seoga
