/*
 * Turns the text of template attributes into values, node references and event bindings. A
 * FieldSource carries the text along with its place in the copy; Split, Items and Numbers cut it
 * up, and the ReadField overloads convert the pieces. Node names and handlers are searched from
 * the field's own node outwards, up to the root of the copy. Whatever does not fit ends in Fail,
 * which throws a TemplateError, so a caller never has to test a result.
 */
#include "engine/templates/Fields.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/PerRun.h"
#include "engine/Resources.h"
#include "engine/templates/ComponentType.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/templates/Theme.h"

namespace seoga {
namespace {

constexpr auto npos = std::string_view::npos;

// Only spaces are cut, not tabs or line breaks. A text of nothing but spaces becomes empty.
std::string_view Trimmed(std::string_view a_strText) {
    const std::size_t first = a_strText.find_first_not_of(' ');
    return first == npos ? "" : a_strText.substr(first, a_strText.find_last_not_of(' ') - first + 1);
}

template <class Number>
void ReadNumber(const FieldSource& a_source, Number& a_value) {
    const auto [end, error] = std::from_chars(a_source.strText.begin(), a_source.strText.end(), a_value);
    // The whole text must be used up: "12" passes, while "12px", "+5", an empty text and a number
    // too large for the type all fail.
    if (error != std::errc() || end != a_source.strText.end()) a_source.Fail("is not a number");
}

/// Whether the node's name, and for a path its ancestors' names, fit. A name ending in "*" is a prefix.
bool Matches(const Node& a_node, std::string_view a_strPath) {
    // The path is compared from its end: for "Panel/Btn*" the node must begin with "Btn" and its
    // parent must be named "Panel". Without a slash, npos + 1 wraps to 0 and the whole text is the
    // name.
    const std::size_t slash = a_strPath.rfind('/');
    std::string_view name = a_strPath.substr(slash + 1);
    const bool fits =
        name.ends_with('*') ? a_node.Name().starts_with(name.substr(0, name.size() - 1)) : a_node.Name() == name;
    return fits && (slash == npos || (a_node.Parent() && Matches(*a_node.Parent(), a_strPath.substr(0, slash))));
}

/// The matches nearest below the node, all at one depth.
std::vector<Node*> MatchesBelow(Node& a_scope, std::string_view a_strPath) {
    std::vector<Node*> matches;
    // Goes down one level at a time and stops at the first with a match, so a deeper node of the
    // same name is not seen. The scope itself is not tested.
    for (std::vector<Node*> level{&a_scope}; matches.empty() && !level.empty();) {
        std::vector<Node*> next;
        for (const Node* node : level)
            for (const auto& child : node->OwnedChildren()) next.push_back(child.get());
        std::ranges::copy_if(next, std::back_inserter(matches),
                             [&](Node* a_pNode) { return Matches(*a_pNode, a_strPath); });
        level = std::move(next);
    }
    return matches;
}

/// Looks below the field's own node, then below each of its ancestors in the copy.
std::vector<Node*> FindMatches(const FieldSource& a_source) {
    if (a_source.strText == ".") return {&a_source.owner};
    // The nearest scope with a match wins, so a name may be used again elsewhere in the copy. The
    // owner must lie at or below the root, or the climb would miss its end.
    for (Node* scope = &a_source.owner;; scope = scope->Parent()) {
        if (std::vector<Node*> matches = MatchesBelow(*scope, a_source.strText); !matches.empty()) return matches;
        if (scope == &a_source.root) break;
    }
    // The root is below no scope and so is tested last, by its exact name without pattern or path.
    if (a_source.root.Name() == a_source.strText) return {&a_source.root};
    a_source.Fail("names no node");
}

Binding BindHandler(const FieldSource& a_source, Component& a_component, const HandlerType& a_handler,
                    std::optional<std::string_view> a_strArgument, std::type_index a_argumentType) {
    std::any written;
    if (a_strArgument) {
        // A handler without an argument has no reader, so even empty brackets, as in "OnClose()",
        // fail for it.
        if (!a_handler.pfnReadArgument) a_source.Fail("takes no such argument");
        // Read once, while the template is being instantiated, so a bad argument fails there and
        // not when the event fires.
        written = a_handler.pfnReadArgument(a_source.With(*a_strArgument));
    } else if (a_handler.argumentType != typeid(void) && a_handler.argumentType != a_argumentType) {
        a_source.Fail("needs an argument that the event does not give");
    }
    // The handler is captured by reference, which holds because its entry stays in the static
    // registry. A written argument takes precedence over the one the event gives.
    return {std::string(a_source.strText),
            Guard(&a_component, [&a_component, &a_handler, written](const std::any& a_given) {
                a_handler.call(a_component, written.has_value() ? written : a_given);
            })};
}

/// "[Node.]Handler[(argument)]"
Binding ReadBinding(const FieldSource& a_source, std::type_index a_argumentType) {
    std::string_view name = a_source.strText;
    std::optional<std::string_view> argument;
    // The argument is cut off before the search for a dot, so the dot in "SetScale(0.5)" is not
    // taken for the end of a node's name. There the bracket is at 8 of 13 characters, which leaves
    // 3 from position 9: "0.5".
    if (const std::size_t open = name.find('('); open != npos && name.ends_with(')')) {
        argument = name.substr(open + 1, name.size() - open - 2);
        name = name.substr(0, open);
    }

    Node* node = &a_source.owner;
    if (const std::size_t dot = name.rfind('.'); dot != npos) {
        node = &a_source.With(name.substr(0, dot)).FindNode();
        name.remove_prefix(dot + 1);
        // After a node's name these two words switch the node itself and come before any handler
        // so named. Without a node they are looked up like other handlers.
        if (name == "Show" || name == "Hide")
            return {std::string(a_source.strText),
                    Guard(node, [node, show = name == "Show"](const std::any&) { node->SetActive(show); })};
    }

    // Climbs from the node to the root of the copy; the nearest component with such a handler
    // takes the event. This holds for a named node too, so "Button.OnOK" may end at a component
    // above Button.
    for (;; node = node->Parent()) {
        for (const auto& component : node->OwnedComponents())
            if (const HandlerType* handler = FindHandler(*component, name))
                return BindHandler(a_source, *component, *handler, argument, a_argumentType);
        if (node == &a_source.root) a_source.Fail("names no handler");
    }
}

}  // namespace

void FieldSource::Fail(std::string_view a_strProblem) const {
    // The text quoted is the part at fault, not the whole attribute, when the source came from
    // Split.
    throw TemplateError(attribute.strWhere, fmt::format("{}: \"{}\" {}", attribute.strName, strText, a_strProblem));
}

std::vector<FieldSource> FieldSource::Split(char a_separator) const {
    std::vector<FieldSource> parts;
    if (Trimmed(strText).empty()) return parts;
    // The last part has no separator after it, so end becomes npos and the loop stops after adding
    // it. Empty parts are kept: "a,,b" gives three and "a," gives two.
    for (std::size_t begin = 0, end = 0; end != npos; begin = end + 1) {
        end = strText.find(a_separator, begin);
        parts.push_back(With(Trimmed(strText.substr(begin, end - begin))));
    }
    return parts;
}

std::vector<FieldSource> FieldSource::Items() const {
    std::vector<FieldSource> items;
    for (const FieldSource& item : Split(',')) {
        // Other items pass on as plain text, since a list may hold things that are not nodes.
        if (item.strText.find('*') == npos) {
            items.push_back(item);
            continue;
        }
        // With Slot1 and Slot2 side by side, "Slot*,Close" gives three items. Both slots keep the
        // text "Slot*", so pMatch tells FindNode which one is meant; a new search would fail on
        // several matches.
        for (Node* match : FindMatches(item)) items.emplace_back(item).pMatch = match;
    }
    return items;
}

std::vector<float> FieldSource::Numbers(std::initializer_list<std::size_t> a_counts) const {
    std::vector<float> numbers;
    // Two spaces in a row give an empty part, which is skipped rather than failing as a number.
    for (const FieldSource& word : Split(' '))
        if (!word.strText.empty()) ReadNumber(word, numbers.emplace_back());
    if (std::ranges::find(a_counts, numbers.size()) == a_counts.end()) Fail("has the wrong count of numbers");
    return numbers;
}

Node& FieldSource::FindNode() const {
    if (pMatch) return *pMatch;
    const std::vector<Node*> matches = FindMatches(*this);
    // Several matches here are equally near, so none is preferred. There is at least one, because
    // FindMatches fails otherwise.
    if (matches.size() > 1) Fail("names several nodes; write a path such as \"Parent/Name\"");
    return *matches.front();
}

std::vector<Binding> ReadBindings(const FieldSource& a_source, std::type_index a_argumentType) {
    std::vector<Binding> bindings;
    // Bindings keep the order of the text. The split comes before brackets are looked at, so an
    // argument cannot contain a semicolon.
    for (const FieldSource& part : a_source.Split(';')) bindings.push_back(ReadBinding(part, a_argumentType));
    return bindings;
}

void ReadField(const FieldSource& a_source, bool& a_bValue) {
    a_bValue = ReadChoice<bool>(a_source, {{"true", true}, {"false", false}});
}

void ReadField(const FieldSource& a_source, int& a_nValue) {
    ReadNumber(a_source, a_nValue);
}

void ReadField(const FieldSource& a_source, float& a_fValue) {
    ReadNumber(a_source, a_fValue);
}

void ReadField(const FieldSource& a_source, std::string& a_strValue) {
    a_strValue = a_source.strText;
    // Turns a backslash followed by n into a line break. The search resumes at the new character,
    // which cannot match again.
    for (std::size_t at = 0; (at = a_strValue.find("\\n", at)) != npos;) a_strValue.replace(at, 2, "\n");
}

void ReadField(const FieldSource& a_source, Vec2& a_vtValue) {
    const std::vector<float> numbers = a_source.Numbers({1, 2});
    // A single number serves for both parts: "5" gives 5 and 5.
    a_vtValue = {numbers.front(), numbers.back()};
}

void ReadField(const FieldSource& a_source, Color& a_color) {
    const std::optional<Color> color = Theme::ParseColor(a_source.strText);
    if (!color) a_source.Fail("is no colour");
    a_color = *color;
}

void ReadField(const FieldSource& a_source, Insets& a_insets) {
    const std::vector<float> sides = a_source.Numbers({1, 2, 4});
    // The remainder repeats a short list: "4 8" gives 4, 8, 4, 8, and a single number fills all
    // four sides. Three numbers would not repeat evenly and are not accepted.
    const auto side = [&](std::size_t a_nIndex) { return sides[a_nIndex % sides.size()]; };
    a_insets = {side(0), side(1), side(2), side(3)};
}

void ReadField(const FieldSource& a_source, SpritePtr& a_sprite) {
    // An empty text is a valid way to say no picture; only a path that fails to load is an error.
    a_sprite = a_source.strText.empty() ? nullptr : Resources::LoadSprite(a_source.strText);
    if (!a_sprite && !a_source.strText.empty()) a_source.Fail("names no picture");
}

void ReadField(const FieldSource& a_source, AudioClipPtr& a_clip) {
    a_clip = a_source.strText.empty() ? nullptr : Resources::LoadAudioClip(a_source.strText);
    if (!a_clip && !a_source.strText.empty()) a_source.Fail("names no sound");
}

// Being no template, this overload is chosen over the general one for vectors, which would load
// the sounds singly.
void ReadField(const FieldSource& a_source, std::vector<AudioClipPtr>& a_ltClips) {
    const std::vector<FieldSource> items = a_source.Items();
    std::vector<std::string_view> paths;
    paths.reserve(items.size());
    for (const FieldSource& item : items) paths.push_back(item.strText);
    // Clips are matched to items by position, so there must be one for each path, in order. The
    // paths are views into the attribute's text.
    a_ltClips = Resources::LoadAudioClips(paths);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!a_ltClips[i] && !paths[i].empty()) items[i].Fail("names no sound");
}

void ReadField(const FieldSource& a_source, Template& a_template) {
    a_template = Template(std::string(a_source.strText));
    // Only asks whether the template exists, so a wrong path fails now and not at its first use.
    if (a_template && !PerRun<TemplateLibrary>().Has(a_template.Path())) a_source.Fail("names no template");
}

std::vector<ElementReader> ElementReader::Children() const {
    std::vector<ElementReader> children;
    children.reserve(m_element.ltChildren.size());
    // The children share this element's owner and root, so names inside them are looked up from
    // the same node.
    for (const Element& child : m_element.ltChildren) children.emplace_back(child, m_owner, m_root);
    return children;
}

void ElementReader::Fail(const std::string& a_strProblem) const {
    throw TemplateError(m_element.strWhere, fmt::format("<{}> {}", Tag(), a_strProblem));
}

// Read passes over a missing attribute in silence, so this check is what reveals a misspelt name.
void ElementReader::Allow(std::initializer_list<std::string_view> a_names) const {
    for (const Attribute& attribute : m_element.ltAttributes)
        if (std::ranges::find(a_names, attribute.strName) == a_names.end()) Fail("has no field " + attribute.strName);
}

FieldSource ElementReader::Source(std::string_view a_strName) const {
    const Attribute* attribute = m_element.Find(a_strName);
    if (!attribute) Fail(fmt::format("needs {}", a_strName));
    // The source refers to the attribute and its text without copying them, so the element must
    // outlive it.
    return {attribute->strValue, *attribute, m_owner, m_root};
}

}  // namespace seoga
