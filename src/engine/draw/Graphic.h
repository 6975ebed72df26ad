#pragma once

#include <optional>

#include "engine/draw/DrawState.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace seoga {

/// Anything that is drawn in a colour. It is drawn with its canvas, in tree order, unless it has a sorting of its own.
class Graphic : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color a_color) { m_color = a_color; }
    void SetAlpha(float a_fAlpha) { m_color.a = a_fAlpha; }

    void SetSorting(SortingLayer a_layer, int a_nOrder) {
        m_layer = a_layer;
        m_nOrder = a_nOrder;
    }

    void OnDraw(const DrawState& a_state, DrawList& a_list) final;

protected:
    Graphic() = default;
    virtual void Draw(const DrawState& a_state, DrawList& a_list) = 0;

private:
    friend Description<Graphic>;
    Color m_color;
    std::optional<SortingLayer> m_layer;
    std::optional<int> m_nOrder;
};

/// A graphic that shows a sprite: the common part of SpriteRenderer and Image.
class SpriteGraphic : public Graphic {
public:
    const SpritePtr& GetSprite() const { return m_sprite; }
    void SetSprite(SpritePtr a_sprite) { m_sprite = std::move(a_sprite); }

private:
    friend Description<SpriteGraphic>;
    SpritePtr m_sprite;
};

/// Shows a sprite about its pivot, at 100 pixels to a unit. Within a canvas, a parent of scale 100 shows it at 1:1.
class SpriteRenderer : public SpriteGraphic {
protected:
    void Draw(const DrawState& a_state, DrawList& a_list) override;
};

}  // namespace seoga
