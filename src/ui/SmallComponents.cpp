/*
 * Small components that each adjust or serve their own node. The two resizers share one helper
 * that turns a wanted world scale into a local one; one runs in every update, the other only when
 * the screen size differs from the one it last handled.
 */
#include "ui/SmallComponents.h"

#include "engine/draw/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Canvas.h"
#include "ui/HScreen.h"

namespace seoga {
namespace {

void SetWorldScale(Node& a_node, Vec2 a_vtScale) {
    const Vec2 now = a_node.WorldScale();
    // Corrects the local scale by the ratio of wanted to present: world 2, local 0.5 and a wanted
    // 6 give local 1.5. A zero on either axis would divide by zero, so such a node is left alone.
    if (now != a_vtScale && now.x != 0 && now.y != 0) a_node.SetLocalScale(a_vtScale / now * a_node.LocalScale());
}

}  // namespace

DESCRIBE(HResizer, Component) {
    FIELD(ApplyResizer);
    FIELD(FixedScaleX);
    FIELD(FixedScaleY);
}

DESCRIBE(HPanelResizer, Component) {
    FIELD(ApplyResizer);
}

DESCRIBE(HParticleObject, Component) {
    FIELD(SortingLayerName);
    FIELD(SortingLayerOrder);
}

DESCRIBE(HDontDestroy, Component) {}

DESCRIBE(AnimationCallback, Component) {
    HANDLER(OnAnimationCallback);
}

DESCRIBE(Destroy, Component) {
    FIELD(time);
}

void HResizer::Resize() {
    SetWorldScale(GetNode(), HCamera::Scale() * Vec2(FixedScaleX, FixedScaleY));
}

void HResizer::OnUpdate() {
    if (ApplyResizer) Resize();
}

void HPanelResizer::Resize() {
    if (!m_canvas) return;
    SetWorldScale(GetNode(), Vec2(HCamera::Scale() / m_canvas->PlaneDistance()));
    // Noted only after the scale is set, so without a canvas the update tries again. A change of
    // zoom alone does not trigger it.
    m_vtCurScreenSize = Camera::ScreenSize();
}

void HPanelResizer::OnStart() {
    m_canvas = GetNode().GetComponentInParent<Canvas>();
}

void HPanelResizer::OnUpdate() {
    if (ApplyResizer && m_vtCurScreenSize != Camera::ScreenSize()) Resize();
}

void HParticleObject::OnStart() {
    for (const auto& particles : GetNode().GetComponentsInChildren<ParticleSystem>(Include::Inactive))
        particles->SetSorting(SortingLayerNamed(SortingLayerName), SortingLayerOrder);
}

void AnimationCallback::OnAnimationCallback(const std::string& a_strParam) const {
    if (CallbackFunc) CallbackFunc(a_strParam);
}

}  // namespace seoga
