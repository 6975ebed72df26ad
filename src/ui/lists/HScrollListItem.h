#pragma once

#include <typeindex>

#include "engine/scene/Component.h"

namespace seoga {

/// A shared record of any type that a list or a pager shows. Two are equal when they are the same record.
class ListData {
public:
    ListData() = default;
    template <class T>
    ListData(std::shared_ptr<T> a_pRecord) : m_pRecord(std::move(a_pRecord)), m_type(typeid(T)) {}

    /// Null when the record is of another type.
    template <class T>
    std::shared_ptr<T> As() const {
        return m_type == typeid(T) ? std::static_pointer_cast<T>(m_pRecord) : nullptr;
    }

    const void* Identity() const { return m_pRecord.get(); }
    bool operator==(const ListData&) const = default;

private:
    std::shared_ptr<void> m_pRecord;
    std::type_index m_type = typeid(void);
};

/// A row or page that is bound to one record after another.
class HScrollListItem : public Component {
public:
    /// Does nothing for the record that is already bound.
    void UpdateItem(const ListData& a_item);
    /// Makes it show the record at that index, under the name "ListItem" and the index.
    void ShowItem(int a_nIndex, const ListData& a_item);

    /// Ignored when negative.
    void SetHeight(float a_fHeight);
    /// Tells the list that this row's record needs another height.
    void ItemHeightChanged(float a_fItemHeight) const;

    int nItemIndex = -1;
    std::function<void(int a_nItemIndex, float a_fHeight)> cbHeightChanged;

protected:
    /// Fills the row from a newly bound record.
    virtual void OnUpdateItem(const ListData&) {}

private:
    ListData m_itemCur;
};

using ListRows = std::vector<Ref<HScrollListItem>>;

/// The rows among the container's children, in their order, inactive ones too.
ListRows RowsOf(const Node& a_container);

/// The rows reordered for consecutive indices from the first: one that already shows its index keeps it, and the
/// others fill the gaps in their order.
ListRows AssignRows(const ListRows& a_ltRows, int a_nFirstIndex);

}  // namespace seoga
