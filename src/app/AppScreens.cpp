/*
 * Casts the current root view to AppScreens, giving null when there is no root or it is of another
 * kind.
 */
#include "app/AppScreens.h"

#include "ui/HSuperView.h"

namespace seoga {

AppScreens* AppScreens::Find() {
    return dynamic_cast<AppScreens*>(HSuperView::Find());
}

}  // namespace seoga
