#pragma once

#include <map>

#include "engine/templates/Element.h"

namespace seoga {

using Variables = std::map<std::string, std::string, std::less<>>;

/// The value of numbers and variables joined by + - * / % and brackets. Throws TemplateError.
double Evaluate(std::string_view a_strExpression, const Variables& a_variables, const std::string& a_strWhere);

/// The attribute's value with each ${variable} or ${expression} replaced. Throws TemplateError.
std::string Substitute(const Attribute& a_attribute, const Variables& a_variables);

}  // namespace seoga
