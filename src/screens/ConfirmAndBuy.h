#pragma once

#include <functional>
#include <string>

namespace seoga {

/// Asks whether to buy; on OK buys the item with gold through the controller, which shows the loading dialog and its
/// own result alerts. a_cbOwned gets the result once the user owns the item, bought now or before. Offline, or after
/// any other result, it is not called. It needs no screen; a screen guards its own callback.
void ConfirmAndBuy(std::string a_strMessage, int a_nItemNo, std::function<void(int a_nRcode)> a_cbOwned);

}  // namespace seoga
