/*
 * Chains two callbacks: the dialog's answer starts the purchase, and the controller's result
 * decides whether the caller hears of it.
 */
#include "screens/ConfirmAndBuy.h"

#include "app/AppManager.h"
#include "app/Dialogs.h"
#include "data/ResultCode.h"

namespace seoga {

void ConfirmAndBuy(std::string a_strMessage, int a_nItemNo, std::function<void(int a_nRcode)> a_cbOwned) {
    Dialogs::Confirm(std::move(a_strMessage), [a_nItemNo, a_cbOwned] {
        // The dialog may outlast the controller, so it is looked up only now.
        if (!AppManager::current) return;
        AppManager::current->BuyItem(a_nItemNo, Currency::Gold, [a_cbOwned](int a_nRcode, const std::string&) {
            if (ResultCode::Buy::IsOwned(a_nRcode) && a_cbOwned) a_cbOwned(a_nRcode);
        });
    });
}

}  // namespace seoga
