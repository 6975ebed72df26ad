#pragma once

#include <any>

#include "engine/draw/Graphic.h"

namespace seoga {

/// What the sprite widgets share, whether they draw through a sprite renderer (HObject) or a UI image (HUObject).
/// Operations that need the drawable do nothing without one. Main thread only.
class SpriteObject : public Component {
public:
    using CallbackFunc = std::function<void()>;
    using CallbackFuncArg = std::function<void(const std::any&)>;
    using CallbackFuncArgInt = std::function<void(int)>;

    void SetTag(std::any a_obj) { m_objTag = std::move(a_obj); }
    void SetTag2(std::any a_obj) { m_objTag2 = std::move(a_obj); }
    void SetArgument(std::any a_obj) { m_objCallbackArgument = std::move(a_obj); }
    const std::any& GetTag() const { return m_objTag; }
    const std::any& GetTag2() const { return m_objTag2; }
    const std::any& GetArgument() const { return m_objCallbackArgument; }

    /// Showing it also makes a sprite renderer on its node opaque white.
    void SetVisible(bool a_bVisible);
    bool GetVisible() const { return GetNode().IsActive(); }
    bool IsVisible() const { return GetVisible(); }

    /// Whether it takes input; ignored while locked.
    void SetActive(bool a_bActive);
    bool IsActive() const { return m_bActive; }
    void SetActiveLock(bool a_bLock) { m_bActiveLock = a_bLock; }
    /// This one even when locked, then the widgets of its kind on the active nodes below.
    void SetActiveIncludeChildren(bool a_bActive);

    Color GetColor();
    void SetColor(Color a_color);
    /// Reaches sprite renderers only.
    void SetColorIncludeChildren(Color a_color);
    float GetAlpha() const { return m_fAlpha; }
    void SetAlpha(float a_fAlpha);
    /// Reaches sprite renderers and texts.
    void SetAlphaIncludeChildren(float a_fAlpha);

    /// The whole texture of that entry, or of the sprite on show, in screen pixels.
    Rect GetSpriteRect(int a_nIndex = -1);
    void SetRotate(float a_fDegrees) { GetNode().SetRotation(a_fDegrees); }
    /// Along its own axes, in world units.
    void Translate(float a_fX, float a_fY);
    void SetPos(float a_fX, float a_fY) { GetNode().SetWorldPosition({a_fX, a_fY}); }
    void SetScale(float a_fX, float a_fY) { GetNode().SetLocalScale({a_fX, a_fY}); }

    /// Shows that entry of the list, if there is one.
    void SetSprite(int a_nIndex);
    /// Replaces the list and shows its first entry.
    void SetSprite(std::vector<SpritePtr> a_ltSprites);
    /// @name These store sprites without showing them.
    /// @{
    /// Also empties the active entry. Ignored unless the list has both.
    void SetSprite(SpritePtr a_sprite);
    void SetSprite(SpritePtr a_normal, SpritePtr a_active);
    void SetSpriteNormal(SpritePtr a_sprite);
    void SetSpriteActive(SpritePtr a_sprite);
    /// @}
    SpritePtr GetSpriteNormal() const { return Entry(kNormal); }
    SpritePtr GetSpriteActive() const { return Entry(kActive); }

    /// Routines for any component to run. An empty address, or one that gives no picture, changes nothing.
    Routine SetSpriteFromURL(std::string a_strURL);
    Routine SetSpriteFromURL(std::string a_strNormalURL, std::string a_strActiveURL);
    Routine SetNormalSpriteFromURL(std::string a_strURL);
    Routine SetActiveSpriteFromURL(std::string a_strURL);

    void SetUseRealTime(bool a_bUseRealTime) { bUseRealTime = a_bUseRealTime; }

    /// The normal sprite, the active one, and any more.
    std::vector<SpritePtr> SpriteImages;
    /// Whether it goes on while game time stands still.
    bool bUseRealTime = false;

protected:
    static constexpr int kNormal = 0;
    static constexpr int kActive = 1;

    virtual SpriteGraphic* Drawable() = 0;
    virtual bool IsUI() const = 0;
    /// The widget's step, after all of the frame's updates.
    virtual void onLateUpdate() {}

    SpritePtr Entry(int a_nIndex) const;
    bool IsPaused() const;

    /// Real time between the last two steps.
    float m_fDeltaTime = 0;

private:
    void OnLateUpdate() final;
    void onTimeCheck();

    std::any m_objTag;
    std::any m_objTag2;
    std::any m_objCallbackArgument;
    std::optional<double> m_dLastTime;
    float m_fAlpha = 1;
    bool m_bActive = true;
    bool m_bActiveLock = false;
};

class HObject : public SpriteObject {
public:
    /// By default the one on its node.
    Ref<SpriteRenderer> SpriteRendererObject;

protected:
    SpriteGraphic* Drawable() override;
    bool IsUI() const override { return false; }
};

class Image;

class HUObject : public SpriteObject {
public:
    /// By default the one on its node.
    Ref<Image> image;

protected:
    SpriteGraphic* Drawable() override;
    bool IsUI() const override { return true; }
};

}  // namespace seoga
