#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/scene/Affine.h"

namespace seoga {

class Component;

/// Which nodes a search below a node takes in.
enum class Include { ActiveOnly, Inactive };

/// A rectangle together with the map from its coordinates to the world.
struct Frame {
    Affine toWorld;
    Rect rect;
};

/// An object of the scene: a name, a place below its parent, an active flag, components and children.
/// The scene owns it; keep a Ref. Lookups that find nothing give a null Ref. Main thread only.
class Node final : public Object {
public:
    ~Node();

    const std::string& Name() const { return m_strName; }
    void SetName(std::string a_strName) { m_strName = std::move(a_strName); }

    /// Switching a node off stops the routines of every component on and below it, also those that a pause kept.
    void SetActive(bool a_bActive);
    /// Switches the node off for a while: the routines on and below it wait, and the time until it is switched on
    /// again does not count in their waits. Routines may be started there meanwhile; they run up to their first wait.
    /// Steps, drawing, input, lookups and messages are those of a node switched off. Nothing for a node already off.
    void Pause();
    bool IsActive() const { return m_bActive; }
    /// Out of the scene only because a pause switched off this node or the nearest ancestor that is off.
    bool IsPausedInScene() const;
    /// Whether it and all its ancestors are active.
    bool IsActiveInScene() const { return m_bActiveInScene; }

    /// Takes the node out of the scene at once: no more steps, routines, guarded callbacks or messages. Its
    /// components' destruction steps run at the end of the frame, and until then its memory is safe to touch.
    void Destroy();
    /// In game time.
    void DestroyAfter(float a_fSeconds);
    void DestroyChildren();

    /// @name The tree. Later siblings are drawn over earlier ones.
    /// @{
    Ref<Node> Parent() const { return m_pParent; }
    /// Keeps the local place and becomes the last child. Null stands for the scene's root.
    void SetParent(Node* a_pParent);
    bool IsAtOrBelow(const Node* a_pAncestor) const;

    Ref<Node> CreateChild(std::string a_strName, bool a_bActive = true);
    int ChildCount() const { return int(m_ltChildren.size()); }
    Ref<Node> Child(int a_nIndex) const;
    /// A copy, so the tree may be changed while going through it.
    std::vector<Ref<Node>> Children() const;
    /// A child by name, or a path of names such as "Bar/Text". Inactive nodes are found too.
    Ref<Node> Find(std::string_view a_strPath) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int a_nIndex);
    void SetAsLastSibling();
    /// @}

    /// @name Components
    /// @{
    /// Runs its creation step at once when the node is active in the scene.
    template <class T>
    Ref<T> AddComponent();
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    /// On this node or the nearest ancestor.
    template <class T>
    Ref<T> GetComponentInParent() const;
    /// On this node, active or not, and below it, in tree order.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include a_include = Include::ActiveOnly) const;
    template <class T>
    Ref<T> GetComponentInChildren(Include a_include = Include::ActiveOnly) const;
    /// The component of the child that Find gives.
    template <class T>
    Ref<T> Find(std::string_view a_strPath) const;
    /// @}

    /// @name The place. The anchors mark a part of the parent's rectangle, as fractions from its bottom left.
    /// The node's own rectangle is that part's size plus the size delta, and its pivot is its origin.
    /// @{
    Vec2 AnchorMin() const { return m_vtAnchorMin; }
    Vec2 AnchorMax() const { return m_vtAnchorMax; }
    void SetAnchors(Vec2 a_vtMin, Vec2 a_vtMax);
    Vec2 Pivot() const { return m_vtPivot; }
    void SetPivot(Vec2 a_vtPivot) { m_vtPivot = a_vtPivot; }
    Vec2 SizeDelta() const { return m_vtSizeDelta; }
    void SetSizeDelta(Vec2 a_vtDelta) { m_vtSizeDelta = a_vtDelta; }
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 a_vtSize);
    void SetWidth(float a_fWidth) { SetSize({a_fWidth, Size().y}); }
    void SetHeight(float a_fHeight) { SetSize({Size().x, a_fHeight}); }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return m_vtAnchoredPosition; }
    void SetAnchoredPosition(Vec2 a_vtPosition) { m_vtAnchoredPosition = a_vtPosition; }
    /// From the parent's pivot to this one's.
    Vec2 LocalPosition() const { return AnchorPoint(ParentRect()) + m_vtAnchoredPosition; }
    void SetLocalPosition(Vec2 a_vtPosition) { m_vtAnchoredPosition = a_vtPosition - AnchorPoint(ParentRect()); }
    Vec2 WorldPosition() const { return WorldFrame().toWorld.vtOrigin; }
    void SetWorldPosition(Vec2 a_vtPosition);

    Vec2 LocalScale() const { return m_vtScale; }
    void SetLocalScale(Vec2 a_vtScale) { m_vtScale = a_vtScale; }
    void SetLocalScale(float a_fScale) { m_vtScale = Vec2(a_fScale); }
    Vec2 WorldScale() const { return WorldFrame().toWorld.Scale(); }
    /// Degrees anticlockwise.
    float Rotation() const { return m_fRotation; }
    void SetRotation(float a_fDegrees) { m_fRotation = a_fDegrees; }

    /// Fades everything on and below the node.
    float Alpha() const { return m_fAlpha; }
    void SetAlpha(float a_fAlpha) { m_fAlpha = a_fAlpha; }

    /// In the node's own coordinates.
    Rect LocalRect() const { return RectWithin(ParentRect()); }
    /// The node's rectangle in its parent's coordinates, scale and rotation included.
    Rect BoundsInParent() const;
    Frame WorldFrame() const { return FrameWithin(ParentFrame()); }
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 a_vtScreen) const;
    /// @}

    /// @name For the engine's own walks, which never change the tree.
    /// @{
    std::span<const std::unique_ptr<Node>> OwnedChildren() const { return m_ltChildren; }
    std::span<const std::unique_ptr<Component>> OwnedComponents() const { return m_ltComponents; }
    /// The node's frame, given its parent's.
    Frame FrameBelow(const Frame& a_parent) const;
    /// An outermost canvas is placed on the screen, not below its parent.
    void MarkAsCanvas() { m_bCanvas = true; }
    Component& Attach(std::unique_ptr<Component> a_pComponent);
    /// @}

private:
    friend class Stepper;
    explicit Node(std::string a_strName);

    bool IsOutermostCanvas() const;
    Rect ParentRect() const;
    Frame ParentFrame() const;
    Vec2 AnchorPoint(const Rect& a_parent) const;
    Rect RectWithin(const Rect& a_parent) const;
    Frame FrameWithin(const Frame& a_parent) const;

    std::unique_ptr<Node> TakeFromParent();
    void MarkTreeDestroyed();
    void RefreshActivity();
    void StopRoutinesBelow();
    void PropagateActivity(std::vector<Component*>& a_ltChanged);
    /// Until the visitor returns false.
    bool VisitComponents(Include a_include, const std::function<bool(Component&)>& a_visit) const;

    std::string m_strName;
    Node* m_pParent = nullptr;
    std::vector<std::unique_ptr<Node>> m_ltChildren;
    std::vector<std::unique_ptr<Component>> m_ltComponents;

    Vec2 m_vtAnchorMin{0.5f};
    Vec2 m_vtAnchorMax{0.5f};
    Vec2 m_vtPivot{0.5f};
    Vec2 m_vtAnchoredPosition{};
    Vec2 m_vtSizeDelta{};
    Vec2 m_vtScale{1};
    float m_fRotation = 0;
    float m_fAlpha = 1;
    bool m_bActive = true;
    /// Switched off by Pause.
    bool m_bPaused = false;
    bool m_bActiveInScene = false;
    bool m_bCanvas = false;
};

/// A new component, which becomes its class's `current` when the class has one.
template <class T>
std::unique_ptr<Component> MakeComponent() {
    auto component = std::make_unique<T>();
    if constexpr (requires { T::current.Set(component.get()); }) T::current.Set(component.get());
    return component;
}

template <class T>
Ref<T> Node::AddComponent() {
    return static_cast<T*>(&Attach(MakeComponent<T>()));
}

template <class T>
Ref<T> Node::GetComponent() const {
    for (const auto& component : m_ltComponents)
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
}

template <class T>
std::vector<Ref<T>> Node::GetComponents() const {
    std::vector<Ref<T>> matches;
    for (const auto& component : m_ltComponents)
        if (T* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
    return matches;
}

template <class T>
Ref<T> Node::GetComponentInParent() const {
    for (const Node* node = this; node; node = node->m_pParent)
        if (Ref<T> match = node->GetComponent<T>()) return match;
    return nullptr;
}

template <class T>
std::vector<Ref<T>> Node::GetComponentsInChildren(Include a_include) const {
    std::vector<Ref<T>> matches;
    VisitComponents(a_include, [&](Component& a_component) {
        if (T* match = dynamic_cast<T*>(&a_component)) matches.emplace_back(match);
        return true;
    });
    return matches;
}

template <class T>
Ref<T> Node::GetComponentInChildren(Include a_include) const {
    T* match = nullptr;
    VisitComponents(a_include, [&](Component& a_component) { return !(match = dynamic_cast<T*>(&a_component)); });
    return match;
}

template <class T>
Ref<T> Node::Find(std::string_view a_strPath) const {
    const Ref<Node> node = Find(a_strPath);
    return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace seoga
