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
    const std::string& cell = GetNode().Parent()->Name();
    Scene::SendMessage(kCarousel, "PreviewItem", HString::ToAtoi(cell.substr(cell.find('_') + 1)));
}

void Shopitem::OnPointerUp(Vec2) {
    Scene::SendMessage(kCarousel, "UnPreviewItem");
}

}  // namespace seoga
