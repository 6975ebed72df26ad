#pragma once

#include "engine/scene/Component.h"

namespace seoga {

class Canvas;

/// Keeps its node's world scale at the camera's zoom times a fixed scale.
class HResizer : public Component {
public:
    void Resize();

    bool ApplyResizer = true;
    float FixedScaleX = 1;
    float FixedScaleY = 1;

private:
    void OnUpdate() override;
};

/// Gives a panel the world scale zoom / plane distance whenever the screen changes its size.
class HPanelResizer : public Component {
public:
    void Resize();

    bool ApplyResizer = true;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Canvas> m_canvas;
    Vec2 m_vtCurScreenSize{};
};

/// Sorts every particle system on and below its node.
class HParticleObject : public Component {
public:
    std::string SortingLayerName;
    int SortingLayerOrder = 0;

private:
    void OnStart() override;
};

/// Moves its node to the scene's root, where it outlives whatever made it.
class HDontDestroy : public Component {
    void OnStart() override { GetNode().SetParent(nullptr); }
};

/// Passes an animation's event on to code.
class AnimationCallback : public Component {
public:
    void OnAnimationCallback(const std::string& a_strParam) const;

    std::function<void(const std::string&)> CallbackFunc;
};

/// Destroys its node some seconds after its first frame.
class Destroy : public Component {
public:
    float time = 1;

private:
    void OnStart() override { GetNode().DestroyAfter(time); }
};

}  // namespace seoga
