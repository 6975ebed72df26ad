/*
 * Fills a toast with a plain text or with an attendance reward and its icon. The node is set to be
 * destroyed from OnStart, so the popups that make toasts need not remove them.
 */
#include "screens/rewards/ToastItemManager.h"

#include "data/user/UserData.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/rewards/RewardRules.h"

namespace seoga {

DESCRIBE(ToastItemManager, Component) {
    FIELD(RewardIcons);
    FIELD(m_text);
    FIELD(m_image);
    // SetMSG is overloaded, so the message is bound to SetText, which passes on to the text
    // version.
    a_schema.Handler("SetMSG", &ToastItemManager::SetText);
}

void ToastItemManager::OnStart() {
    GetNode().DestroyAfter(kLifeSeconds);
}

void ToastItemManager::SetMSG(std::string_view a_strText) {
    m_text->SetText(a_strText.empty() ? "받은 선물이 하나도 없습니다." : std::string(a_strText));
}

void ToastItemManager::SetMSG(const AttendanceItem& a_item) {
    m_text->SetText(RewardRules::AttendanceToastText(a_item.Extra));
    // The index is 0 to 3, which fits the four icons.
    if (const auto icon = RewardRules::AttendanceToastIcon(a_item.ItemType)) m_image->SetSprite(RewardIcons[*icon]);
}

}  // namespace seoga
