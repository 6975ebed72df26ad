/*
 * Keeps each parameter in a list for its position and in a map for its key, both sharing one
 * object, so Entry, Remove and Clear change the two together.
 */
#include "core/HParams.h"

namespace seoga {

HParams::Param* HParams::operator[](std::string_view a_strKey) const {
    const auto found = m_dic.find(a_strKey);
    return found == m_dic.end() ? nullptr : found->second.get();
}

std::any HParams::GetObject(std::string_view a_strKey) const {
    const Param* param = (*this)[a_strKey];
    return param ? param->ValueObj() : std::any();
}

void HParams::Remove(std::string_view a_strKey) {
    const auto found = m_dic.find(a_strKey);
    if (found == m_dic.end()) return;
    // The list goes first, because the pointer to compare with is read from the map entry.
    std::erase(m_list, found->second);
    m_dic.erase(found);
}

void HParams::Clear() {
    m_list.clear();
    m_dic.clear();
}

HParams::Param& HParams::Entry(std::string_view a_strKey) {
    if (Param* param = (*this)[a_strKey]) return *param;
    const auto& param = m_list.emplace_back(std::make_shared<Param>(a_strKey));
    m_dic.emplace(param->Key, param);
    return *param;
}

}  // namespace seoga
