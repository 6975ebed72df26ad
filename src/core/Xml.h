#pragma once

#include <string>
#include <string_view>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

/// Real XML, as opposed to tag text.
namespace seoga::Xml {

/// Fills the document and gives its top element. Throws std::invalid_argument when the text is not well-formed.
pugi::xml_node Parse(pugi::xml_document& a_document, std::string_view a_strText);
/// All the text below the node, in document order.
std::string InnerText(const pugi::xml_node& a_node);

}  // namespace seoga::Xml
