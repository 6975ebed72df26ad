/*
 * Keeps the scene tree: ownership, activity and placement. A parent owns its children, and
 * m_pParent is a plain link back that a move must set anew. Activity is cached in
 * m_bActiveInScene, so a change of flag or parent has to be followed by RefreshActivity, which
 * settles the subtree and then lets the components follow. Placement is not cached: frames are
 * worked out from anchors, pivot and parent at each call.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/PerRun.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stepper.h"

namespace seoga {
namespace {

constexpr Rect kCanvasRect{-kCanvasSize.x / 2, -kCanvasSize.y / 2, kCanvasSize.x, kCanvasSize.y};

}  // namespace

Node::Node(std::string a_strName) : m_strName(std::move(a_strName)) {}

Node::~Node() = default;

void Node::SetActive(bool a_bActive) {
    // Switching off a node that is already off still matters after a pause, because it turns the
    // wait into a stop.
    if (m_bActive == a_bActive && !(m_bPaused && !a_bActive)) return;
    // Out of the scene already, the components hear nothing of it; but what a pause kept waiting is over for good.
    const bool stopPaused = !a_bActive && !m_bActiveInScene && IsPausedInScene();
    m_bActive = a_bActive;
    m_bPaused = false;
    if (stopPaused) StopRoutinesBelow();
    RefreshActivity();
}

void Node::Pause() {
    if (!m_bActive) return;
    m_bActive = false;
    m_bPaused = true;
    RefreshActivity();
}

bool Node::IsPausedInScene() const {
    // The nearest node that is off decides, so a paused node below a switched-off parent still
    // counts as paused.
    for (const Node* node = this; node; node = node->m_pParent)
        if (!node->m_bActive) return node->m_bPaused;
    return false;
}

void Node::StopRoutinesBelow() {
    // Inactive children are included because routines kept by a pause may sit below them.
    VisitComponents(Include::Inactive, [](Component& a_component) {
        a_component.StopAllRoutines();
        return true;
    });
}

void Node::RefreshActivity() {
    if (IsDestroyed()) return;
    // The whole tree is settled before any component hears of it, since its step may change the tree again.
    std::vector<Component*> changed;
    PropagateActivity(changed);
    // A step may destroy nodes whose components are still in the list; FollowNode skips those.
    for (Component* component : changed) component->FollowNode();
}

void Node::PropagateActivity(std::vector<Component*>& a_ltChanged) {
    const bool active = m_bActive && (!m_pParent || m_pParent->m_bActiveInScene);
    // An unchanged node ends the descent, as nothing below it can have changed through it.
    if (active == m_bActiveInScene) return;
    m_bActiveInScene = active;
    // Children go into the list first, so components below a node follow before its own.
    for (const auto& child : m_ltChildren) child->PropagateActivity(a_ltChanged);
    for (const auto& component : m_ltComponents) a_ltChanged.push_back(component.get());
}

void Node::Destroy() {
    // The root has no parent and so cannot be destroyed.
    if (IsDestroyed() || !m_pParent) return;
    MarkTreeDestroyed();
    PerRun<Stepper>().Bury(TakeFromParent());
}

void Node::MarkTreeDestroyed() {
    MarkDestroyed();
    for (const auto& component : m_ltComponents) component->FollowNodeDestroyed();
    for (const auto& child : m_ltChildren) child->MarkTreeDestroyed();
}

void Node::DestroyAfter(float a_fSeconds) {
    PerRun<Stepper>().DestroyLater(*this, a_fSeconds);
}

void Node::DestroyChildren() {
    // Goes through a copy because each Destroy erases from m_ltChildren.
    for (const Ref<Node>& child : Children()) child->Destroy();
}

// Needs a parent. It leaves m_pParent as it was, which SetSiblingIndex relies on.
std::unique_ptr<Node> Node::TakeFromParent() {
    auto& siblings = m_pParent->m_ltChildren;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::SetParent(Node* a_pParent) {
    Node& parent = a_pParent ? *a_pParent : Scene::Root();
    // Refusing a parent at or below this node keeps the tree free of cycles.
    if (IsDestroyed() || parent.IsAtOrBelow(this)) return;
    if (parent.IsDestroyed()) return Destroy();

    // Has to be asked before the move, since the answer depends on the ancestors.
    const bool wasPaused = !m_bActiveInScene && IsPausedInScene();
    parent.m_ltChildren.push_back(TakeFromParent());
    m_pParent = &parent;
    RefreshActivity();
    // Off before and after, the node gives RefreshActivity nothing to report. If no pause accounts
    // for it at the new place, the waiting routines are stopped here.
    if (wasPaused && !m_bActiveInScene && !IsPausedInScene()) StopRoutinesBelow();
}

bool Node::IsAtOrBelow(const Node* a_pAncestor) const {
    return this == a_pAncestor || (m_pParent && m_pParent->IsAtOrBelow(a_pAncestor));
}

Ref<Node> Node::CreateChild(std::string a_strName, bool a_bActive) {
    Node& child = *m_ltChildren.emplace_back(new Node(std::move(a_strName)));
    child.m_pParent = this;
    child.m_bActive = a_bActive;
    // A child of a destroyed node is born destroyed, so RefreshActivity leaves it out of the
    // scene.
    if (IsDestroyed()) child.MarkDestroyed();
    child.RefreshActivity();
    return &child;
}

Ref<Node> Node::Child(int a_nIndex) const {
    return a_nIndex >= 0 && a_nIndex < ChildCount() ? m_ltChildren[a_nIndex].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(m_ltChildren.size());
    for (const auto& child : m_ltChildren) children.emplace_back(child.get());
    return children;
}

Ref<Node> Node::Find(std::string_view a_strPath) const {
    const std::size_t slash = a_strPath.find('/');
    for (const auto& child : m_ltChildren) {
        // The first child of that name settles the search: with two children called Bar,
        // "Bar/Text" looks only in the first.
        if (child->m_strName != a_strPath.substr(0, slash)) continue;
        return slash == std::string_view::npos ? Ref(child.get()) : child->Find(a_strPath.substr(slash + 1));
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    if (!m_pParent) return 0;
    const auto& siblings = m_pParent->m_ltChildren;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int a_nIndex) {
    if (IsDestroyed() || !m_pParent) return;
    std::unique_ptr<Node> self = TakeFromParent();
    auto& siblings = m_pParent->m_ltChildren;
    // The limit is the count without this node: among three siblings, index 5 becomes 2, the last
    // place.
    siblings.insert(siblings.begin() + std::clamp(a_nIndex, 0, int(siblings.size())), std::move(self));
}

void Node::SetAsLastSibling() {
    if (m_pParent) SetSiblingIndex(m_pParent->ChildCount());
}

Component& Node::Attach(std::unique_ptr<Component> a_pComponent) {
    Component& component = *m_ltComponents.emplace_back(std::move(a_pComponent));
    // Set before OnAttach so that the step can use GetNode. On a destroyed node the component is
    // marked before FollowNode, which then runs no creation step.
    component.m_pNode = this;
    component.OnAttach();
    if (IsDestroyed()) component.FollowNodeDestroyed();
    component.FollowNode();
    return component;
}

// A false from the visitor ends the whole walk through all levels. This node's own flag is not
// looked at; a skipped child takes its subtree with it.
bool Node::VisitComponents(Include a_include, const std::function<bool(Component&)>& a_visit) const {
    for (const auto& component : m_ltComponents)
        if (!a_visit(*component)) return false;
    for (const auto& child : m_ltChildren) {
        if (!child->m_bActive && a_include == Include::ActiveOnly) continue;
        if (!child->VisitComponents(a_include, a_visit)) return false;
    }
    return true;
}

void Node::SetAnchors(Vec2 a_vtMin, Vec2 a_vtMax) {
    m_vtAnchorMin = a_vtMin;
    m_vtAnchorMax = a_vtMax;
}

void Node::SetSize(Vec2 a_vtSize) {
    // Reverses RectWithin: in a parent 900 wide with anchors 0 and 1, a width of 800 is stored as
    // -100. The size therefore follows later changes of the parent.
    m_vtSizeDelta = a_vtSize - ParentRect().Size() * (m_vtAnchorMax - m_vtAnchorMin);
}

void Node::SetWorldPosition(Vec2 a_vtPosition) {
    SetLocalPosition(ParentFrame().toWorld.Inverse().Map(a_vtPosition));
}

Rect Node::BoundsInParent() const {
    const Frame frame = FrameWithin({Affine(), ParentRect()});
    return frame.toWorld.MapBounds(frame.rect);
}

Rect Node::ScreenRect() const {
    const Frame frame = WorldFrame();
    return (Camera::WorldToScreen() * frame.toWorld).MapBounds(frame.rect);
}

Vec2 Node::ScreenToLocal(Vec2 a_vtScreen) const {
    return WorldFrame().toWorld.Inverse().Map(Camera::ScreenToWorld(a_vtScreen));
}

bool Node::IsOutermostCanvas() const {
    if (!m_bCanvas) return false;
    for (const Node* node = m_pParent; node; node = node->m_pParent)
        if (node->m_bCanvas) return false;
    return true;
}

Rect Node::ParentRect() const {
    if (IsOutermostCanvas()) return kCanvasRect;
    return m_pParent ? m_pParent->LocalRect() : Rect();
}

Frame Node::ParentFrame() const {
    if (IsOutermostCanvas()) return {Camera::CanvasToWorld(), kCanvasRect};
    return m_pParent ? m_pParent->WorldFrame() : Frame();
}

Vec2 Node::AnchorPoint(const Rect& a_parent) const {
    // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.5 give the
    // middle of the parent.
    return a_parent.At(m_vtAnchorMin + (m_vtAnchorMax - m_vtAnchorMin) * m_vtPivot);
}

Rect Node::RectWithin(const Rect& a_parent) const {
    const Vec2 size = a_parent.Size() * (m_vtAnchorMax - m_vtAnchorMin) + m_vtSizeDelta;
    // Puts the pivot at the origin: width 100 with pivot 0.25 runs from -25 to 75.
    return {-size.x * m_vtPivot.x, -size.y * m_vtPivot.y, size.x, size.y};
}

Frame Node::FrameWithin(const Frame& a_parent) const {
    const Affine placing = Affine::Placing(AnchorPoint(a_parent.rect) + m_vtAnchoredPosition, m_fRotation, m_vtScale);
    return {a_parent.toWorld * placing, RectWithin(a_parent.rect)};
}

Frame Node::FrameBelow(const Frame& a_parent) const {
    // Lets a walk hand frames down instead of climbing to the root for each node. An outermost
    // canvas ignores the frame it is given.
    return IsOutermostCanvas() ? WorldFrame() : FrameWithin(a_parent);
}

}  // namespace seoga
