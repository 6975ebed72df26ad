/*
 * Wraps pugixml for callers. The document passed in owns the nodes, so it must outlive the element
 * that Parse returns.
 */
#include "core/Xml.h"

#include <stdexcept>

#include <pugixml.hpp>

namespace seoga::Xml {

pugi::xml_node Parse(pugi::xml_document& a_document, std::string_view a_strText) {
    const auto result =
        a_document.load_buffer(a_strText.data(), a_strText.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw std::invalid_argument(std::string("not XML : ") + result.description());
    return a_document.document_element();
}

std::string InnerText(const pugi::xml_node& a_node) {
    std::string text;
    // False keeps the walk going to the last node; elements have an empty value and add nothing.
    a_node.find_node([&](pugi::xml_node a_below) {
        text += a_below.value();
        return false;
    });
    return text;
}

}  // namespace seoga::Xml
