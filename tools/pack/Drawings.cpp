/*
 * Turns an SVG file into drawings that stand alone. ReadDrawings has xmllint resolve the includes,
 * then either wraps the result whole or passes it to SplitLayers, which makes one document for
 * each layer through ShowOnly and groups them by AnimationOf. The drawings of a layered file come
 * out sorted by that group name, their frames in the order the layers are found.
 */
#include "pack/Drawings.h"

#include <sstream>

#include <pugixml.hpp>
#include <re2/re2.h>

#include "pack/Program.h"

namespace seoga::pack {
namespace {

/// Entities and white space pass through untouched.
constexpr unsigned kVerbatimParse = pugi::parse_doctype | pugi::parse_cdata | pugi::parse_ws_pcdata;
// Parsing leaves entities undecoded, so writing must not escape them: the ampersand that begins an
// entity would otherwise be escaped a second time.
constexpr unsigned kVerbatimFormat = pugi::format_raw | pugi::format_no_escapes | pugi::format_no_declaration;

// The added spaces make "layer" match as a whole word: the class "big layer" fits, "layers" does
// not.
constexpr const char* kLayers = "/*/g[contains(concat(' ', @class, ' '), ' layer ')]";

/// The other layers become definitions: they are not drawn, but this one may still use them.
std::string ShowOnly(const pugi::xml_document& a_document, std::size_t a_nLayer) {
    // The same query on an equal copy finds the layers in the same order, so the index from
    // SplitLayers means the same layer here.
    pugi::xml_document copy;
    copy.reset(a_document);
    const pugi::xpath_node_set layers = copy.select_nodes(kLayers);
    pugi::xml_node definitions = copy.document_element().append_child("defs");
    for (std::size_t index = 0; index < layers.size(); ++index)
        if (index != a_nLayer) definitions.append_move(layers[index].node());

    std::ostringstream text;
    copy.save(text, "", kVerbatimFormat);
    return text.str();
}

/// "a4_" for the frames "a4_1" and "a4_2"; the name itself for a layer that is no frame.
std::string AnimationOf(std::string a_strLayer) {
    // Only the last number goes: "a4_1_12" becomes "a4_1_".
    static const RE2 kFrameNumber(R"(_\d+$)");
    RE2::Replace(&a_strLayer, kFrameNumber, "_");
    return a_strLayer;
}

std::vector<Drawing> SplitLayers(const fs::path& a_file, const std::string& a_strSvg) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(a_strSvg.c_str(), kVerbatimParse); !parsed)
        Fail(a_file, "{}", parsed.description());
    const pugi::xpath_node_set layers = document.select_nodes(kLayers);
    if (layers.empty()) Fail(a_file, "holds no top-level <g class=\"layer\">");

    std::map<std::string, std::vector<Drawing::Frame>> animations;
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const std::string name = layers[index].node().attribute("id").value();
        if (name.empty()) Fail(a_file, "layer {} has no id", index + 1);
        animations[AnimationOf(name)].push_back({name, ShowOnly(document, index)});
    }

    std::vector<Drawing> drawings;
    drawings.reserve(animations.size());
    for (auto& [animation, frames] : animations) drawings.push_back({a_file, true, std::move(frames)});
    return drawings;
}

}  // namespace

std::vector<Drawing> ReadDrawings(const fs::path& a_file) {
    const std::string svg(AsText(RunProgram(a_file, {"xmllint", "--nonet", "--xinclude", "--nofixup-base-uris",
                                                     "--encode", "UTF-8", fs::absolute(a_file)})));
    // For "X.layers.svg" the stem is "X.layers", whose own extension is ".layers".
    if (a_file.stem().extension() == ".layers") return SplitLayers(a_file, svg);
    return {{a_file, false, {{a_file.stem(), svg}}}};
}

}  // namespace seoga::pack
