#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace seoga {

/// This process's environment, with some variables set otherwise, for a child process to start with.
class ChildEnvironment {
public:
    ChildEnvironment();

    /// NAME=VALUE, in place of any NAME there was.
    void Set(std::string_view a_strName, std::string_view a_strValue);
    /// Ends with a null, as execve and posix_spawn take it. Good until the next Set.
    char* const* Variables();

private:
    std::vector<std::string> m_variables;
    std::vector<char*> m_pointers;
};

}  // namespace seoga
