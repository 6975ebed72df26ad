#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

namespace seoga {

/// A button of the hero screens that can be locked: it then looks disabled and shows its child "Lock". A missing
/// button changes nothing.
inline void SetUnlocked(const Ref<Node>& a_button, bool a_bUnlocked) {
    if (!a_button) return;
    if (const Ref<Button> control = a_button->GetComponent<Button>()) control->SetInteractable(a_bUnlocked);
    if (const Ref<Node> lock = a_button->Find("Lock")) lock->SetActive(!a_bUnlocked);
}

inline void SetShown(const Ref<Node>& a_node, bool a_bShown) {
    if (a_node) a_node->SetActive(a_bShown);
}

}  // namespace seoga
