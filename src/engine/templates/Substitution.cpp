/*
 * Replaces each ${...} in an attribute's text, looking the inside up as a variable first and
 * working it out as arithmetic otherwise. The arithmetic is a recursive descent: sums are made of
 * products, products of factors, and a factor may be a sum in brackets. The levels share one view
 * of the unread text, which Accept and Factor shorten from the front, so the order of their calls
 * is the order of reading.
 */
#include "engine/templates/Substitution.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace seoga {
namespace {

class Expression {
public:
    Expression(std::string_view a_strText, const Variables& a_variables, const std::string& a_strWhere)
        : m_strText(a_strText), m_strRest(a_strText), m_variables(a_variables), m_strWhere(a_strWhere) {}

    double Value() {
        const double value = Sum();
        // Text left over, as in "2 3", is an error. "5/0" gives infinity and fails here too.
        if (!m_strRest.empty() || !std::isfinite(value)) Fail();
        return value;
    }

private:
    double Sum() {
        // Taking signs in a loop groups from the left: "10 - 2 - 3" gives 5, not 11.
        double value = Product();
        while (const char sign = Accept("+-")) value += sign == '+' ? Product() : -Product();
        return value;
    }

    double Product() {
        double value = Factor();
        while (const char operation = Accept("*/%")) {
            const double right = Factor();
            value = operation == '*' ? value * right : operation == '/' ? value / right : std::fmod(value, right);
        }
        return value;
    }

    double Factor() {
        if (Accept("-")) return -Factor();
        if (Accept("(")) {
            const double value = Sum();
            if (!Accept(")")) Fail();
            return value;
        }
        std::string_view word = m_strRest.substr(0, m_strRest.find_first_of(" +-*/%()"));
        m_strRest.remove_prefix(word.size());
        // A variable stands for its text, which must then be one plain number: a variable holding
        // "1+2" fails below, as does an unknown name such as "width".
        if (const auto variable = m_variables.find(word); variable != m_variables.end()) word = variable->second;

        double value = 0;
        const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
        if (error != std::errc() || end != word.end()) Fail();
        return value;
    }

    /// Takes the next sign when it is one of these; else gives 0.
    char Accept(std::string_view a_strSigns) {
        while (m_strRest.starts_with(' ')) m_strRest.remove_prefix(1);
        if (m_strRest.empty() || a_strSigns.find(m_strRest.front()) == std::string_view::npos) return 0;
        const char sign = m_strRest.front();
        m_strRest.remove_prefix(1);
        return sign;
    }

    [[noreturn]] void Fail() const {
        throw TemplateError(m_strWhere, fmt::format("cannot work out \"{}\"", m_strText));
    }

    std::string_view m_strText;
    std::string_view m_strRest;
    const Variables& m_variables;
    const std::string& m_strWhere;
};

}  // namespace

double Evaluate(std::string_view a_strExpression, const Variables& a_variables, const std::string& a_strWhere) {
    return Expression(a_strExpression, a_variables, a_strWhere).Value();
}

std::string Substitute(const Attribute& a_attribute, const Variables& a_variables) {
    std::string result;
    std::string_view rest = a_attribute.strValue;
    for (std::size_t open; (open = rest.find("${")) != std::string_view::npos;) {
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) throw TemplateError(a_attribute.strWhere, "${ without }");
        const std::string_view inside = rest.substr(open + 2, close - open - 2);
        // Trying the whole inside as a name first lets a variable hold text that is no number, and
        // lets its name contain signs, as in ${my-size}.
        const auto variable = a_variables.find(inside);

        result += rest.substr(0, open);
        // Six significant digits, without trailing zeros: 6/2 becomes "3" and 10/3 becomes
        // "3.33333".
        result += variable != a_variables.end()
                      ? variable->second
                      : fmt::format("{:g}", Evaluate(inside, a_variables, a_attribute.strWhere));
        // The search goes on behind the bracket, so a ${ inside a replaced value is left as it is.
        rest.remove_prefix(close + 1);
    }
    return result += rest;
}

}  // namespace seoga
