/*
 * Turns a press on an outfit's button into a preview message for the carousel, and its release
 * into the message that ends the preview.
 */
#include "story/cards/Shopitem.h"

#include "core/HString.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"

namespace seoga {
namespace {

constexpr std::string_view kCarousel = "ShopScroll";

}  // namespace

DESCRIBE(Shopitem, Component) {}

void Shopitem::OnPointerDown(Vec2) {
    const Ref<Node> cell = GetNode().Parent();
    if (!cell) return;
    const std::string& name = cell->Name();
    const std::size_t separator = name.find('_');
    if (separator == std::string::npos) return;
    // The number is what follows the first underscore: "ShopItem_12" sends 12. A parent's name
    // without one sends nothing.
    Scene::SendMessage(kCarousel, "PreviewItem", HString::ToAtoi(std::string_view(name).substr(separator + 1)));
}

void Shopitem::OnPointerUp(Vec2) {
    Scene::SendMessage(kCarousel, "UnPreviewItem");
}

}  // namespace seoga
