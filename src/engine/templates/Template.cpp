/*
 * Turns an expanded element tree into live nodes with components. Instantiate makes an inactive
 * root, lets Builder fill it from the library's tree, and sets the root's active state last.
 * Builder works in two passes: FillNode creates and places nodes and attaches components while
 * queueing them, then SetFields gives each queued component its attributes and child elements. A
 * TemplateError from either pass ends the copy, which is then destroyed.
 */
#include "engine/templates/Template.h"

#include <glm/common.hpp>

#include "engine/Contain.h"
#include "engine/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/templates/ComponentType.h"
#include "engine/templates/TemplateLibrary.h"
#include "platform/Platform.h"

namespace seoga {
namespace {

// FillNode and PlaceNode read these for the node itself. A new node attribute must be added here
// as well, or it is refused as an unknown field.
constexpr std::string_view kNodeAttributes[] = {"name", "active", "anchor", "pivot",    "pos",
                                                "size", "margin", "scale",  "rotation", "alpha"};

struct Anchors {
    Vec2 vtMin, vtMax;
};

/// Words such as "top left", "fill" or "bottom wide", or two or four fractions.
Anchors ReadAnchors(const FieldSource& a_source) {
    if (a_source.strText.find_first_of("0123456789") != std::string_view::npos) {
        const std::vector<float> n = a_source.Numbers({2, 4});
        // With two numbers both corners are the same point: "0 1" gives (0, 1) twice. With four,
        // "0 0 1 0.5" gives (0, 0) and (1, 0.5).
        return {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
    }
    Anchors anchors{Vec2(0.5f), Vec2(0.5f)};
    for (const FieldSource& word : a_source.Split(' ')) {
        const auto shift = ReadChoice<Anchors>(word, {{"center", {{0, 0}, {0, 0}}},
                                                      {"left", {{-1, 0}, {-1, 0}}},
                                                      {"right", {{1, 0}, {1, 0}}},
                                                      {"bottom", {{0, -1}, {0, -1}}},
                                                      {"top", {{0, 1}, {0, 1}}},
                                                      {"wide", {{-1, 0}, {1, 0}}},
                                                      {"tall", {{0, -1}, {0, 1}}},
                                                      {"fill", {{-1, -1}, {1, 1}}}});
        // Each word moves the corners by half a unit from the centre, so the order of words
        // doesn't matter. "top left" ends with both at (0, 1); "bottom wide" ends at (0, 0) and
        // (1, 0).
        anchors.vtMin += shift.vtMin * 0.5f;
        anchors.vtMax += shift.vtMax * 0.5f;
    }
    return anchors;
}

void PlaceNode(Node& a_node, const ElementReader& a_element, bool a_bHasAnchor) {
    // Without an anchor attribute the node keeps the anchors it already has, and the default pivot
    // and the margins below follow from those.
    if (a_bHasAnchor) {
        const Anchors anchors = ReadAnchors(a_element.Source("anchor"));
        a_node.SetAnchors(anchors.vtMin, anchors.vtMax);
    }
    // The pivot defaults to the middle of the anchors, so a node anchored "top left" has its own
    // top left corner as pivot.
    Vec2 pivot = (a_node.AnchorMin() + a_node.AnchorMax()) * 0.5f, position{}, size{}, scale{1};
    float rotation = 0, alpha = 1;
    Insets margin;
    a_element.Read("pivot", pivot);
    a_element.Read("pos", position);
    a_element.Read("size", size);
    a_element.Read("margin", margin);
    a_element.Read("scale", scale);
    a_element.Read("rotation", rotation);
    a_element.Read("alpha", alpha);

    // A margin counts only along an axis on which the node stretches.
    const Vec2 stretches = glm::sign(a_node.AnchorMax() - a_node.AnchorMin());
    a_node.SetPivot(pivot);
    a_node.SetSizeDelta(size - margin.Total() * stretches);
    // Moves the pivot so that each side keeps its own margin. On a stretched axis with margins of
    // 30 left and 10 right and a pivot of 0.5, the size shrinks by 40 and the position shifts by
    // 30 - 40 * 0.5 = 10.
    a_node.SetAnchoredPosition(position + (Vec2(margin.left, margin.bottom) - margin.Total() * pivot) * stretches);
    a_node.SetLocalScale(scale);
    a_node.SetRotation(rotation);
    a_node.SetAlpha(alpha);
}

/// Builds one copy: first every node and component, then the fields, which may refer to any of them.
class Builder {
public:
    /// The root is inactive, so no step runs meanwhile.
    explicit Builder(Node& a_root) : m_root(a_root) {}

    /// Whether the root is to be active.
    bool Build(const Element& a_element) {
        const bool active = FillNode(m_root, a_element);
        for (const Pending& pending : m_ltPending) SetFields(pending);
        return active;
    }

private:
    // A component waiting for its fields. It refers into the element tree, which must therefore
    // outlive Build. bIsAlsoNode tells that the element also made the node, so that its attributes
    // and children are shared between the two.
    struct Pending {
        Component& component;
        const ComponentType& type;
        const Element& element;
        bool bIsAlsoNode;
    };

    // Fills a node and its descendants, and returns the wanted active state instead of setting it.
    // The caller applies it once the node is filled; for the root that waits until the fields are
    // set too.
    bool FillNode(Node& a_node, const Element& a_element) {
        const ElementReader reader(a_element, a_node, m_root);
        a_node.SetName(reader.Get<std::string>("name"));

        const ComponentType* type = nullptr;
        if (a_element.strTag != "Node") {
            type = &AddComponent(a_node, a_element, true);
        } else {
            // A plain Node has no component that could take further attributes, so an unknown one
            // is a mistake here.
            for (const Attribute& attribute : a_element.ltAttributes)
                if (!IsNodeAttribute(attribute)) reader.Fail("has no field " + attribute.strName);
        }

        for (const Element& child : a_element.ltChildren) {
            // The component reads these elements itself in SetFields, so they become neither nodes
            // nor components.
            if (type && type->Lookup(&ComponentType::dicElements, child.strTag)) continue;
            // A name decides: a component element with one gets a child node of its own, and one
            // without is attached to this node.
            if (child.strTag == "Node" || child.Find("name")) {
                Node& node = *a_node.CreateChild("");
                node.SetActive(FillNode(node, child));
            } else {
                AddComponent(a_node, child, false);
            }
        }

        PlaceNode(a_node, reader, a_element.Find("anchor") != nullptr);
        bool active = true;
        reader.Read("active", active);
        return active;
    }

    const ComponentType& AddComponent(Node& a_node, const Element& a_element, bool a_bIsAlsoNode) {
        const ComponentType* type = ComponentType::Find(a_element.strTag);
        if (!type || !type->pfnMake)
            throw TemplateError(a_element.strWhere, "there is no component " + a_element.strTag);
        m_ltPending.push_back({a_node.Attach(type->pfnMake()), *type, a_element, a_bIsAlsoNode});
        return *type;
    }

    void SetFields(const Pending& a_pending) {
        const auto& [component, type, element, isAlsoNode] = a_pending;
        const ElementReader reader(element, component.GetNode(), m_root);

        for (const Attribute& attribute : element.ltAttributes) {
            // An element that is also a node gives these attributes to the node. In an unnamed
            // component the same word, such as "size", is looked up as a field of the component.
            if (isAlsoNode && IsNodeAttribute(attribute)) continue;
            if (attribute.strName == "enabled") {
                component.SetEnabled(reader.Get<bool>("enabled"));
                continue;
            }
            const FieldType* field = type.Lookup(&ComponentType::dicFields, attribute.strName);
            if (!field) throw TemplateError(attribute.strWhere, type.strName + " has no field " + attribute.strName);
            field->read(component, reader.Source(attribute.strName));
        }

        // Required fields of the base types count too, and an attribute with empty text counts as
        // missing.
        for (const ComponentType* owner = &type; owner; owner = owner->Base())
            for (const auto& [name, field] : owner->dicFields)
                if (field.bRequired && reader.Source(name).strText.empty()) reader.Fail("needs " + name);

        // When the element is also a node, FillNode has already dealt with the children that the
        // type doesn't read. Otherwise nothing would use them, so they are an error.
        for (const ElementReader& child : reader.Children()) {
            if (const auto* read = type.Lookup(&ComponentType::dicElements, child.Tag()))
                (*read)(component, child);
            else if (!isAlsoNode)
                child.Fail("stands inside a component without a name");
        }
    }

    static bool IsNodeAttribute(const Attribute& a_attribute) {
        return std::ranges::find(kNodeAttributes, a_attribute.strName) != std::end(kNodeAttributes);
    }

    Node& m_root;
    std::vector<Pending> m_ltPending;
};

}  // namespace

Template Template::Define(std::string a_strPath, std::string a_strXml) {
    // The lambda still reads both texts, so the path is moved only afterwards.
    Contain("Template", [&] { PerRun<TemplateLibrary>().Define(a_strPath, a_strXml); });
    return Template(std::move(a_strPath));
}

std::vector<Template> Template::All() {
    const std::filesystem::path folder = Platform::ResourceFolder() / "templates";
    std::vector<Template> all;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".xml") continue;
        const std::string path = file.path().lexically_relative(folder).replace_extension();
        // The theme holds colours and styles instead of a node tree.
        if (path != "theme" && !PerRun<TemplateLibrary>().NeedsParameters(path)) all.emplace_back(path);
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(all, {}, &Template::Path);
    return all;
}

Ref<Node> Template::Instantiate(Node* a_pParent) const {
    Ref<Node> root = (a_pParent ? *a_pParent : Scene::Root()).CreateChild("", false);
    bool active = false;
    try {
        // The temporary shared pointer lives until this whole statement ends, which keeps the tree
        // alive for the references in Builder's queue.
        active = Builder(*root).Build(*PerRun<TemplateLibrary>().Expanded(m_strPath));
    } catch (const TemplateError& mistake) {
        Log::Error("Template : {}", mistake.what());
        root->Destroy();
        return nullptr;
    }
    // FillNode sets the name from the file, so the suffix has to come after the build.
    root->SetName(root->Name() + "(Clone)");
    root->SetActive(active);
    return root;
}

}  // namespace seoga
