#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace seoga {

/// A queue of animations of one property, played one after another in game time. Each starts on the frame after the
/// one before it ended. One with nothing to move, or no duration, ends on its first frame.
class Tween : public Component {
public:
    using CallbackFunc = std::function<void()>;

    /// Drops the queue without callbacks; the property stays as it is.
    void ClearAnimation();
    bool IsAnimating() const { return m_bAnimating; }

    /// These three describe the animation that starts by itself when the component is created.
    bool AutoStart = false;
    float Duration = 1;
    float Offset = 0;

protected:
    /// Shows the animation at that share of its duration. The last call passes 1 or more.
    using Pose = std::function<void(float a_fShare)>;

    struct Motion {
        Pose pose;
        bool bMoves;
    };

    struct Item {
        /// Sets the start state, when the item's turn has come.
        std::function<Motion()> begin;
        float fDuration;
        float fDelay;
        CallbackFunc callback;
        float fAfterDelay = 0;
    };

    void Enqueue(Item a_item) { m_ltAnimationItems.push_back(std::move(a_item)); }
    virtual void StartByItself() = 0;

private:
    struct Playing {
        Item item;
        Motion motion;
        float fElapsed = 0;
        bool bArrived = false;
    };

    void OnCreate() override;
    void OnUpdate() override;
    /// True when the item has ended.
    static bool Advance(Playing& a_playing, float a_fSeconds);

    std::deque<Item> m_ltAnimationItems;
    std::optional<Playing> m_curAnimationItem;
    bool m_bAnimating = false;
};

}  // namespace seoga
