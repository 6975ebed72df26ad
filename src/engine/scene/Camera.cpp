/*
 * Keeps the view's sizes per run and derives the maps between canvas, world and screen from them
 * at each call.
 */
#include "engine/scene/Camera.h"

#include "engine/PerRun.h"

namespace seoga::Camera {
namespace {

struct View {
    float fSize = 4;
    Vec2 vtScreenSize = kCanvasSize;
};

}  // namespace

float Size() {
    return PerRun<View>().fSize;
}

void SetSize(float a_fSize) {
    // Zero or less is ignored, since WorldToScreen divides by a value derived from the size.
    if (a_fSize > 0) PerRun<View>().fSize = a_fSize;
}

Vec2 ScreenSize() {
    return PerRun<View>().vtScreenSize;
}

void SetScreenSize(Vec2 a_vtPixels) {
    if (a_vtPixels.x > 0 && a_vtPixels.y > 0) PerRun<View>().vtScreenSize = a_vtPixels;
}

Affine WorldToScreen() {
    // At size 4 this is 4.5 by 8 world units. Each axis is then scaled by itself to fill the
    // window.
    const Vec2 visibleWorld = kCanvasSize * (2 * Size() / kCanvasSize.y);
    return Affine::Placing(ScreenSize() * 0.5f, 0, ScreenSize() / visibleWorld);
}

Affine CanvasToWorld() {
    return Affine::Placing({}, 0, Vec2(2 * Size() / kCanvasSize.y));
}

Vec2 WorldToScreen(Vec2 a_vtWorld) {
    return WorldToScreen().Map(a_vtWorld);
}

Vec2 ScreenToWorld(Vec2 a_vtScreen) {
    return WorldToScreen().Inverse().Map(a_vtScreen);
}

Vec2 FlipScreenY(Vec2 a_vtScreen) {
    return {a_vtScreen.x, ScreenSize().y - a_vtScreen.y};
}

}  // namespace seoga::Camera
