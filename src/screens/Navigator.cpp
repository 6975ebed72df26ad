/*
 * Casts the shared root view, and throws std::bad_cast if it is no Navigator.
 */
#include "screens/Navigator.h"

#include "ui/HSuperView.h"

namespace seoga {

Navigator& Navigator::shared() {
    return dynamic_cast<Navigator&>(HSuperView::shared());
}

}  // namespace seoga
