/*
 * Implements the widget base that holds a list of sprites, an alpha and an input switch, and draws
 * through the virtual Drawable(), which the subclasses answer with a sprite renderer or a UI
 * image. The setters for single entries and the download routines change only the list;
 * SetSprite() with an index or a whole list hands an entry to the drawable. Each late update
 * refreshes the frame time before the widget's own step reads it.
 */
#include "ui/sprites/HObject.h"

#include "core/Fetch.h"
#include "engine/Time.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/HScreen.h"

namespace seoga {
namespace {

// Parameters are taken by value because the coroutine outlives the caller's arguments. The object
// is tested after the download, so a reference that is empty by then, or a body that gives no
// sprite, stores nothing.
Routine FetchSprite(Ref<SpriteObject> a_object, std::string a_strURL, void (SpriteObject::*a_store)(SpritePtr)) {
    if (a_strURL.empty()) co_return;
    const HttpResponse response = co_await Fetch::GetAsync(a_strURL);
    const SpritePtr sprite = Sprite::Create(Texture::Decode(response.body));
    if (sprite && a_object) (*a_object.*a_store)(sprite);
}

Routine OneAfterAnother(Routine a_first, Routine a_second) {
    co_await a_first;
    co_await a_second;
}

}  // namespace

DESCRIBE(SpriteObject, Component) {
    FIELD(SpriteImages);
    FIELD(bUseRealTime);
}

DESCRIBE(HObject, SpriteObject) {
    OPTIONAL_FIELD(SpriteRendererObject);
}

DESCRIBE(HUObject, SpriteObject) {
    OPTIONAL_FIELD(image);
}

void SpriteObject::SetVisible(bool a_bVisible) {
    GetNode().SetActive(a_bVisible);
    if (const auto renderer = GetComponent<SpriteRenderer>(); renderer && a_bVisible) renderer->SetColor(kWhite);
}

void SpriteObject::SetActive(bool a_bActive) {
    if (!m_bActiveLock) m_bActive = a_bActive;
}

void SpriteObject::SetActiveIncludeChildren(bool a_bActive) {
    // Written directly to get past the lock; the objects below go through SetActive() and so keep
    // their own locks.
    m_bActive = a_bActive;
    for (const auto& object : GetNode().GetComponentsInChildren<SpriteObject>())
        if (object->IsUI() == IsUI()) object->SetActive(a_bActive);
}

Color SpriteObject::GetColor() {
    return Drawable() ? Drawable()->GetColor() : kWhite;
}

void SpriteObject::SetColor(Color a_color) {
    if (Drawable()) Drawable()->SetColor(a_color);
}

void SpriteObject::SetColorIncludeChildren(Color a_color) {
    for (const auto& renderer : GetNode().GetComponentsInChildren<SpriteRenderer>()) renderer->SetColor(a_color);
}

void SpriteObject::SetAlpha(float a_fAlpha) {
    m_fAlpha = a_fAlpha;
    SetColor(GetColor().WithAlpha(a_fAlpha));
}

void SpriteObject::SetAlphaIncludeChildren(float a_fAlpha) {
    m_fAlpha = a_fAlpha;
    for (const auto& renderer : GetNode().GetComponentsInChildren<SpriteRenderer>()) renderer->SetAlpha(a_fAlpha);
    for (const auto& text : GetNode().GetComponentsInChildren<Text>()) text->SetAlpha(a_fAlpha);
}

Rect SpriteObject::GetSpriteRect(int a_nIndex) {
    const SpritePtr sprite = a_nIndex < 0 && Drawable() ? Drawable()->GetSprite() : Entry(a_nIndex);
    const Vec2 center = Camera::WorldToScreen(GetNode().WorldPosition());
    // Half the scaled size goes to each side of the centre: 100 by 40 pixels at scale 1 and a
    // screen factor of 2 reach (100, 40), a rectangle of 200 by 80. Without a sprite the rectangle
    // has no size.
    const Vec2 reach =
        sprite ? sprite->texture->Size() * GetNode().WorldScale() * HCamera::SpriteToScreen() * 0.5f : Vec2(0);
    return Rect::Between(center - reach, center + reach);
}

void SpriteObject::Translate(float a_fX, float a_fY) {
    const Affine toWorld = GetNode().WorldFrame().toWorld;
    const Vec2 scale = toWorld.Scale();
    // Map() applies the scale again, so dividing first keeps world units: 6 at scale 2 is 3
    // locally and 6 once mapped. A zero scale cannot be divided by, and the node stays put.
    if (scale.x != 0 && scale.y != 0) GetNode().SetWorldPosition(toWorld.Map(Vec2(a_fX, a_fY) / scale));
}

void SpriteObject::SetSprite(int a_nIndex) {
    if (Drawable() && a_nIndex >= 0 && a_nIndex < std::ssize(SpriteImages))
        Drawable()->SetSprite(SpriteImages[a_nIndex]);
}

void SpriteObject::SetSprite(std::vector<SpritePtr> a_ltSprites) {
    SpriteImages = std::move(a_ltSprites);
    SetSprite(kNormal);
}

void SpriteObject::SetSprite(SpritePtr a_sprite) {
    if (std::ssize(SpriteImages) > kActive) SetSprite(std::move(a_sprite), nullptr);
}

void SpriteObject::SetSprite(SpritePtr a_normal, SpritePtr a_active) {
    SetSpriteActive(std::move(a_active));
    SetSpriteNormal(std::move(a_normal));
}

void SpriteObject::SetSpriteNormal(SpritePtr a_sprite) {
    // An empty list gets both entries at once, which the one-sprite SetSprite() requires before it
    // accepts anything.
    if (SpriteImages.empty()) SpriteImages.resize(kActive + 1);
    SpriteImages[kNormal] = std::move(a_sprite);
}

void SpriteObject::SetSpriteActive(SpritePtr a_sprite) {
    if (std::ssize(SpriteImages) <= kActive) SpriteImages.resize(kActive + 1);
    SpriteImages[kActive] = std::move(a_sprite);
}

Routine SpriteObject::SetSpriteFromURL(std::string a_strURL) {
    // The type of a_store selects the overload with one SpritePtr, so a finished download also
    // empties the active entry, and is dropped if the list has fewer than two.
    return FetchSprite(this, std::move(a_strURL), &SpriteObject::SetSprite);
}

Routine SpriteObject::SetSpriteFromURL(std::string a_strNormalURL, std::string a_strActiveURL) {
    return OneAfterAnother(SetNormalSpriteFromURL(std::move(a_strNormalURL)),
                           SetActiveSpriteFromURL(std::move(a_strActiveURL)));
}

Routine SpriteObject::SetNormalSpriteFromURL(std::string a_strURL) {
    return FetchSprite(this, std::move(a_strURL), &SpriteObject::SetSpriteNormal);
}

Routine SpriteObject::SetActiveSpriteFromURL(std::string a_strURL) {
    return FetchSprite(this, std::move(a_strURL), &SpriteObject::SetSpriteActive);
}

SpritePtr SpriteObject::Entry(int a_nIndex) const {
    return a_nIndex >= 0 && a_nIndex < std::ssize(SpriteImages) ? SpriteImages[a_nIndex] : nullptr;
}

bool SpriteObject::IsPaused() const {
    return !bUseRealTime && Time::Scale() <= 0;
}

void SpriteObject::OnLateUpdate() {
    onTimeCheck();
    onLateUpdate();
}

void SpriteObject::onTimeCheck() {
    const double now = Time::RealNow();
    // The first step has no earlier time and yields 0; a long frame is cut to kMaxDelta.
    m_fDeltaTime = IsPaused() ? 0 : std::min(float(now - m_dLastTime.value_or(now)), Time::kMaxDelta);
    // Advanced during a pause too, so the first step after it does not count the time spent
    // paused.
    m_dLastTime = now;
}

SpriteGraphic* HObject::Drawable() {
    if (!SpriteRendererObject) SpriteRendererObject = GetComponent<SpriteRenderer>();
    return SpriteRendererObject;
}

SpriteGraphic* HUObject::Drawable() {
    if (!image) image = GetComponent<Image>();
    return image;
}

}  // namespace seoga
