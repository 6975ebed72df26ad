#pragma once

#include "engine/scene/Scene.h"

namespace seoga {

/// Owns the scene's nodes and gives their components their steps, in the order of their creation. For the frame loop.
class Stepper {
public:
    enum class Step { Fixed, Update, Late, Quit };

    Stepper();

    Node& Root() { return *m_pRoot; }

    void Add(Component& a_component);
    void StartNewComponents();
    void Run(Step a_step);

    /// Keeps a destroyed node until the end of the frame.
    void Bury(std::unique_ptr<Node> a_pNode);
    void DestroyLater(Node& a_node, float a_fSeconds);
    void FreeDestroyed();
    void DestroyScene();

private:
    struct Doomed {
        Ref<Node> node;
        double dDueAt;
    };

    void RunDestructionSteps(const Node& a_node);

    std::unique_ptr<Node> m_pRoot;
    std::vector<Component*> m_ltCreated;
    std::vector<Component*> m_ltUnstarted;
    std::vector<std::unique_ptr<Node>> m_ltBuried;
    std::vector<Doomed> m_ltDoomed;
};

}  // namespace seoga
