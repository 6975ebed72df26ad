#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace seoga {

/// Names an XML file below resources/templates/, without its extension; docs/templates.md describes the format.
/// Main thread only.
class Template {
public:
    Template() = default;
    explicit Template(std::string a_strPath) : m_strPath(std::move(a_strPath)) {}

    /// A template written in code, which then answers to that path; for tests.
    static Template Define(std::string a_strPath, std::string a_strXml);
    /// Every template file that stands alone, that is, has no parameter without a default.
    static std::vector<Template> All();

    const std::string& Path() const { return m_strPath; }
    explicit operator bool() const { return !m_strPath.empty(); }

    /// Builds a copy named after the root with "(Clone)" added, and runs its creation steps. A null parent stands for
    /// the scene's root. A mistake in the file is logged with its line and gives null.
    Ref<Node> Instantiate(Node* a_pParent = nullptr) const;

    /// The same, giving that component of the copy's root.
    template <class T>
    Ref<T> Instantiate(Node* a_pParent = nullptr) const {
        const Ref<Node> node = Instantiate(a_pParent);
        return node ? node->GetComponent<T>() : nullptr;
    }

private:
    std::string m_strPath;
};

}  // namespace seoga
