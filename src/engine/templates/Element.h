#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace seoga {

struct Attribute {
    std::string strName;
    std::string strValue;
    /// File and line.
    std::string strWhere;
};

/// An element of a template after its includes, repeats, parameters and styles have been worked in.
struct Element {
    std::string strTag;
    std::vector<Attribute> ltAttributes;
    std::vector<Element> ltChildren;
    std::string strWhere;

    const Attribute* Find(std::string_view a_strName) const {
        for (const Attribute& attribute : ltAttributes)
            if (attribute.strName == a_strName) return &attribute;
        return nullptr;
    }
};

/// A mistake in a template.
class TemplateError : public std::runtime_error {
public:
    TemplateError(const std::string& a_strWhere, const std::string& a_strProblem)
        : std::runtime_error(a_strWhere + ": " + a_strProblem) {}
};

}  // namespace seoga
