#pragma once

#include <map>
#include <memory>

#include "engine/templates/Substitution.h"

namespace seoga {

/// Reads each template file once and works in its includes, repeats, parameters and styles.
/// Mistakes are thrown as TemplateError.
class TemplateLibrary {
public:
    TemplateLibrary();

    void Define(const std::string& a_strPath, const std::string& a_strXml);
    bool Has(const std::string& a_strPath) const;
    bool NeedsParameters(const std::string& a_strPath);
    std::shared_ptr<const Element> Expanded(const std::string& a_strPath);

    /// The text of a theme colour; empty when there is none.
    std::string_view Palette(std::string_view a_strName) const;

private:
    const Element& Source(const std::string& a_strPath, const std::string& a_strWantedAt);
    Element Expand(const Element& a_source, const Variables& a_variables, int a_nDepth);
    Element ExpandInclude(Element a_include, int a_nDepth);
    void ExpandChildren(const Element& a_source, const Variables& a_variables, int a_nDepth, Element& a_parent);
    void ApplyStyles(Element& a_element) const;

    std::map<std::string, Element> m_dicSources;
    std::map<std::string, std::shared_ptr<const Element>> m_dicExpanded;
    std::map<std::string, Element> m_dicStyles;
    Variables m_dicPalette;
};

}  // namespace seoga
