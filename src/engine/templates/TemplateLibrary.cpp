/*
 * Parses template XML into elements and expands them into trees ready for building. Expanded
 * treats the wanted template as an Include without parameters, so one path serves both top-level
 * and nested templates. Expand substitutes an element's attributes, applies its styles and expands
 * its children, and passes an Include on to ExpandInclude, which recurses with the parameters as
 * the new variables. Parsed sources and expanded trees are cached separately; the constructor
 * fills the palette and the styles from the theme before anything is expanded.
 */
#include "engine/templates/TemplateLibrary.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/Resources.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace seoga {
namespace {

// The template asked for has depth 0 and each nested include adds 1, so a template that includes
// itself ends in an error at depth 17 instead of recursing without end.
constexpr int kMaxIncludeDepth = 16;
constexpr int kMaxRepeatCount = 1000;

// Keeps a reference and a view of its arguments, so it must not outlive them; callers parse within
// the statement that creates it.
class XmlFile {
public:
    XmlFile(const std::string& a_strPath, std::string_view a_strXml) : m_strPath(a_strPath), m_strXml(a_strXml) {}

    Element Parse() const {
        pugi::xml_document document;
        // load_buffer parses a copy, so m_strXml stays unchanged and Where can count its lines.
        const pugi::xml_parse_result result = document.load_buffer(m_strXml.data(), m_strXml.size());
        if (!result) throw TemplateError(Where(result.offset), result.description());
        return Convert(document.document_element());
    }

private:
    std::string Where(std::ptrdiff_t a_nOffset) const {
        return fmt::format("{}.xml:{}", m_strPath, 1 + std::ranges::count(m_strXml.substr(0, a_nOffset), '\n'));
    }

    Element Convert(const pugi::xml_node& a_node) const {
        Element element{a_node.name(), {}, {}, Where(a_node.offset_debug())};
        for (const pugi::xml_attribute& attribute : a_node.attributes()) {
            // pugixml accepts repeated attributes, but Find and Take deal with one per name.
            if (element.Find(attribute.name()))
                throw TemplateError(element.strWhere, fmt::format("{} is set twice", attribute.name()));
            element.ltAttributes.push_back({attribute.name(), attribute.value(), element.strWhere});
        }
        for (const pugi::xml_node& child : a_node.children()) {
            // pugixml drops comments and blank text by default, so what is caught here is real
            // text or CDATA.
            if (child.type() != pugi::node_element) throw TemplateError(element.strWhere, "stray text");
            element.ltChildren.push_back(Convert(child));
        }
        return element;
    }

    const std::string& m_strPath;
    std::string_view m_strXml;
};

// The reference points into the element, so a caller that goes on to remove the attribute must
// copy the text first.
const std::string& Require(const Element& a_element, std::string_view a_strName) {
    const Attribute* attribute = a_element.Find(a_strName);
    if (!attribute) throw TemplateError(a_element.strWhere, fmt::format("<{}> needs {}", a_element.strTag, a_strName));
    return attribute->strValue;
}

/// Removes the attribute and gives its value.
std::optional<std::string> Take(Element& a_element, std::string_view a_strName) {
    const auto found = std::ranges::find(a_element.ltAttributes, a_strName, &Attribute::strName);
    if (found == a_element.ltAttributes.end()) return std::nullopt;
    std::string value = std::move(found->strValue);
    a_element.ltAttributes.erase(found);
    return value;
}

// Leaves the children out because the caller expands them from the source, where a Repeat may give
// them other variables.
Element WithoutChildren(const Element& a_source, const Variables& a_variables) {
    Element element{a_source.strTag, a_source.ltAttributes, {}, a_source.strWhere};
    for (Attribute& attribute : element.ltAttributes) attribute.strValue = Substitute(attribute, a_variables);
    return element;
}

std::vector<std::string> Words(const std::string& a_strText) {
    std::istringstream words(a_strText);
    return {std::istream_iterator<std::string>(words), {}};
}

int WholeNumber(const Element& a_element, std::string_view a_strName) {
    // The attributes have been substituted by now, so no variables are needed, but plain
    // arithmetic such as "2*3" still works.
    const double value = Evaluate(Require(a_element, a_strName), {}, a_element.strWhere);
    if (std::abs(value) > kMaxRepeatCount) throw TemplateError(a_element.strWhere, "too many repeats");
    // The fraction is cut off: 2.9 becomes 2. The check above keeps the value from -1000 to 1000,
    // well within an int.
    return int(value);
}

}  // namespace

TemplateLibrary::TemplateLibrary() {
    if (!Has("theme")) return;
    for (Element entry : Source("theme", "theme").ltChildren) {
        const std::string name = Require(entry, "name");
        // ApplyStyles copies a style's attributes onto elements, so the style's own name must not
        // be among them.
        Take(entry, "name");
        if (entry.strTag == "Color") {
            m_dicPalette[name] = Require(entry, "value");
        } else {
            // A style may build on others, but just on those that stand before it in the theme,
            // since m_dicStyles is still being filled.
            ApplyStyles(entry);
            m_dicStyles[name] = std::move(entry);
        }
    }
}

void TemplateLibrary::Define(const std::string& a_strPath, const std::string& a_strXml) {
    m_dicSources[a_strPath] = XmlFile(a_strPath, a_strXml).Parse();
    // Other templates may include this one, so all expanded trees are dropped. Trees already
    // handed out live on through their shared pointers.
    m_dicExpanded.clear();
}

bool TemplateLibrary::Has(const std::string& a_strPath) const {
    return m_dicSources.contains(a_strPath) ||
           Files::Exists(Platform::ResourceFolder() / "templates" / (a_strPath + ".xml"));
}

bool TemplateLibrary::NeedsParameters(const std::string& a_strPath) {
    // Looks at the root's direct children, the same place where ExpandInclude looks for
    // parameters.
    return std::ranges::any_of(Source(a_strPath, a_strPath).ltChildren, [](const Element& a_child) {
        return a_child.strTag == "Param" && !a_child.Find("default");
    });
}

std::shared_ptr<const Element> TemplateLibrary::Expanded(const std::string& a_strPath) {
    // If the expansion throws, the entry stays null and the next call tries again.
    auto& expanded = m_dicExpanded[a_strPath];
    if (!expanded)
        expanded = std::make_shared<Element>(ExpandInclude({"Include", {{"template", a_strPath}}, {}, a_strPath}, 0));
    return expanded;
}

std::string_view TemplateLibrary::Palette(std::string_view a_strName) const {
    const auto found = m_dicPalette.find(a_strName);
    return found == m_dicPalette.end() ? std::string_view() : found->second;
}

// Parses on first use. a_strWantedAt is the place that asked for the template, which is what the
// error names when there is no such template; mistakes in the XML name the template's own line.
const Element& TemplateLibrary::Source(const std::string& a_strPath, const std::string& a_strWantedAt) {
    if (const auto found = m_dicSources.find(a_strPath); found != m_dicSources.end()) return found->second;
    const std::optional<std::string> xml = Resources::LoadText("templates/" + a_strPath);
    if (!xml) throw TemplateError(a_strWantedAt, fmt::format("there is no template \"{}\"", a_strPath));
    return m_dicSources.emplace(a_strPath, XmlFile(a_strPath, *xml).Parse()).first->second;
}

Element TemplateLibrary::Expand(const Element& a_source, const Variables& a_variables, int a_nDepth) {
    // Substituting before styling lets a variable choose the style, as in style="${look}".
    Element element = WithoutChildren(a_source, a_variables);
    ApplyStyles(element);
    ExpandChildren(a_source, a_variables, a_nDepth, element);
    // The include's attributes and children have been worked out with the outer variables by now;
    // inside the included template just its own parameters are known.
    return element.strTag == "Include" ? ExpandInclude(std::move(element), a_nDepth + 1) : element;
}

Element TemplateLibrary::ExpandInclude(Element a_include, int a_nDepth) {
    if (a_nDepth > kMaxIncludeDepth) throw TemplateError(a_include.strWhere, "includes run in a circle");
    // This reference stays valid while nested includes load more sources, because inserting into a
    // std::map doesn't move its entries.
    const Element& source = Source(Require(a_include, "template"), a_include.strWhere);
    Take(a_include, "template");

    Variables parameters;
    for (const Element& parameter : source.ltChildren) {
        if (parameter.strTag != "Param") continue;
        const std::string& name = Require(parameter, "name");
        const Attribute* fallback = parameter.Find("default");
        const std::optional<std::string> given = Take(a_include, name);
        if (!given && !fallback) throw TemplateError(a_include.strWhere, fmt::format("needs the parameter {}", name));
        // Parameters are worked out in order, so a default may use earlier ones: with w = 10, a
        // default of "${w*2}" for h gives 20.
        parameters[name] = given ? *given : Substitute(*fallback, parameters);
    }

    Element root = Expand(source, parameters, a_nDepth);
    // Taking the parameters has left just the attributes meant for the root, where they replace
    // those of the same name.
    for (Attribute& attribute : a_include.ltAttributes) {
        Take(root, attribute.strName);
        root.ltAttributes.push_back(std::move(attribute));
    }
    // Children written inside the include follow the template's own.
    std::ranges::move(a_include.ltChildren, std::back_inserter(root.ltChildren));
    return root;
}

void TemplateLibrary::ExpandChildren(const Element& a_source, const Variables& a_variables, int a_nDepth,
                                     Element& a_parent) {
    for (const Element& child : a_source.ltChildren) {
        if (child.strTag == "Param") continue;
        if (child.strTag != "Repeat") {
            a_parent.ltChildren.push_back(Expand(child, a_variables, a_nDepth));
            continue;
        }
        const Element repeat = WithoutChildren(child, a_variables);
        // A copy, so that the loop variable isn't seen by elements after the Repeat.
        Variables variables = a_variables;
        // Both ends are included: from 1 to 3 makes three passes, and from 1 to 0 makes none.
        for (int i = WholeNumber(repeat, "from"), last = WholeNumber(repeat, "to"); i <= last; ++i) {
            variables[Require(repeat, "var")] = std::to_string(i);
            // Adds to the same parent, so a Repeat leaves no element of its own. A nested Repeat
            // sees the outer variable.
            ExpandChildren(child, variables, a_nDepth, a_parent);
        }
    }
}

void TemplateLibrary::ApplyStyles(Element& a_element) const {
    // Take removes the attribute, which would otherwise reach the component as an unknown field.
    std::vector<std::string> names = Words(Take(a_element, "style").value_or(""));
    // The element's own attributes win, then the later styles.
    std::ranges::reverse(names);
    for (const std::string& name : names) {
        const auto style = m_dicStyles.find(name);
        if (style == m_dicStyles.end()) throw TemplateError(a_element.strWhere, fmt::format("no style \"{}\"", name));
        for (const Attribute& attribute : style->second.ltAttributes)
            if (!a_element.Find(attribute.strName))
                a_element.ltAttributes.push_back({attribute.strName, attribute.strValue, a_element.strWhere});
    }
}

}  // namespace seoga
