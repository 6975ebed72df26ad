#pragma once

#include "engine/templates/Template.h"
#include "ui/dialogs/FormPopup.h"

namespace seoga {

class PickerPopup;

/// One entry of a picker. Without an item it is inert.
class PickerRow : public Component {
public:
    void SetItem(std::shared_ptr<PopupPickerItem> a_item, PickerPopup* a_pParent);
    bool Selected() const { return DataItem && DataItem->bSelected; }
    void SetSelected(bool a_bSelected);

    std::shared_ptr<PopupPickerItem> DataItem;

private:
    friend Description<PickerRow>;

    void OnUpdateItem();
    void OnBtnItem();

    Ref<Text> m_textName;
    Ref<PickerPopup> m_parentPopup;
};

class PopupPickerBtnItem : public PickerRow {};
class PopupDatePickerBtnItem : public PickerRow {};

/// What the list picker and the date picker share: making rows and scrolling to one.
class PickerPopup : public FormPopup {
public:
    /// Whether a tap on a selected row unselects it.
    virtual bool AllowsUnselect() const = 0;
    virtual void OnItemSelecteChanged(const PickerRow& a_row) = 0;

    Color PickerItemTextColorNormal = Color::FromBytes(107, 107, 107);
    Color PickerItemTextColorSelected = Color::FromBytes(80, 167, 220);

protected:
    using Rows = std::vector<Ref<PickerRow>>;
    /// The rows have been laid out by then.
    static constexpr float kScrollDelay = 0.1f;

    /// In place of what the container holds.
    Rows CreateRows(const PickerItems& a_ltItems, Node& a_container);
    static void ScrollTo(const PickerRow& a_row);

private:
    friend Description<PickerPopup>;
    Template m_objPickerItem;
};

}  // namespace seoga
