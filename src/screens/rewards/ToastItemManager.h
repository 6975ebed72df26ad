#pragma once

#include <array>

#include "engine/Resources.h"
#include "engine/scene/Component.h"

namespace seoga {

struct AttendanceItem;
class Image;
class Text;

/// A short message, with an icon, that removes itself 1.2 s after its first frame.
class ToastItemManager : public Component {
public:
    static constexpr float kLifeSeconds = 1.2f;

    /// The empty text says that no gift was received.
    void SetMSG(std::string_view a_strText);
    /// What was won on a day of attendance.
    void SetMSG(const AttendanceItem& a_item);

    /// Ordered as the reward types number them.
    std::array<SpritePtr, 4> RewardIcons;

private:
    friend Description<ToastItemManager>;

    void OnStart() override;
    void SetText(const std::string& a_strText) { SetMSG(a_strText); }

    Ref<Text> m_text;
    Ref<Image> m_image;
};

}  // namespace seoga
