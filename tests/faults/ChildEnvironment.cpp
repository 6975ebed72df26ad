/*
 * Copies the process's environment into strings of its own, lets single variables be replaced, and
 * hands out a null-terminated pointer array over them.
 */
#include "faults/ChildEnvironment.h"

#include <algorithm>

extern char** environ;

namespace seoga {

ChildEnvironment::ChildEnvironment() {
    for (char** variable = environ; *variable; ++variable) m_variables.emplace_back(*variable);
}

void ChildEnvironment::Set(std::string_view a_strName, std::string_view a_strValue) {
    std::string prefix(a_strName);
    prefix += '=';
    // With the '=' in the prefix, setting PATH does not erase PATH_EXTRA=1.
    std::erase_if(m_variables, [&](const std::string& a_strVariable) { return a_strVariable.starts_with(prefix); });
    m_variables.push_back(prefix.append(a_strValue));
}

char* const* ChildEnvironment::Variables() {
    // Rebuilt at each call, since Set may have moved the strings.
    m_pointers.clear();
    m_pointers.reserve(m_variables.size() + 1);
    for (std::string& variable : m_variables) m_pointers.push_back(variable.data());
    m_pointers.push_back(nullptr);
    return m_pointers.data();
}

}  // namespace seoga
