#pragma once

#include <memory>
#include <string>

#include "data/records/EventRecords.h"

namespace seoga {

class Catalogue;
class UserData;

/// The rules of the package and promotion popups over the catalogue's promotion records. Main thread only.
namespace Promotions {

/// The gold event tied to the record: its <eno> tag, 0 when it has none.
int EventNo(const PromotionPopupItem& a_item);
/// Set for good once the promotion's purchase or tweet has succeeded on this device.
bool IsDisabled(const PromotionPopupItem& a_item);
void Disable(const PromotionPopupItem& a_item);

/// For a random choice, in catalogue order: not disabled, tied to a gold event whose limit has not been reached.
RecordList<PromotionPopupItem> WorthShowing(const Catalogue& a_catalogue, int a_nUserNo);
/// Whether the popup that shows it stays open: a sale until the user owns the item, anything else until the
/// reward of its gold event (its <eno>, else its item number) has reached its limit.
bool Stays(const PromotionPopupItem& a_item, const Catalogue& a_catalogue, const UserData& a_user);

}  // namespace Promotions
}  // namespace seoga
