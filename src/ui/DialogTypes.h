#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace seoga {

/// The button indices that the stock dialogs report.
namespace DialogButton {
inline constexpr int kOK = 0;
inline constexpr int kCancel = 1;
/// The close button or the back key.
inline constexpr int kClosed = -1;
inline constexpr int kPirra = 0;
inline constexpr int kGold = 1;
}  // namespace DialogButton

inline constexpr const char* kCaptionOK = "확인";

/// Called after the dialog has left the stack.
using DialogCallback = std::function<void(int a_nButtonIndex, const std::any& a_objArg)>;

struct PopupPickerItem {
    int nItemIndex = 0;
    /// The date picker's column: 0 year, 1 month, 2 day.
    int nType = 0;
    int nIntVal = 0;
    std::string strPickerItemName;
    bool bSelected = false;
};
using PickerItems = std::vector<std::shared_ptr<PopupPickerItem>>;

/// The empty text for cancel and close.
using CallbackFuncInputText = std::function<void(const std::string& a_strText)>;
/// The caller's items with their new selection; null for cancel and close.
using CallbackFuncPicker = std::function<void(const PickerItems* a_ltPickerItems)>;
using CallbackFuncDatePicker = std::function<void(int a_nBtnIndex, DateTime a_selTime)>;

}  // namespace seoga
