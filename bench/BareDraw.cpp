/*
 * Draws a fixed story scene with bare SDL calls, as the yardstick for the app's own times. The
 * constructor does the slow work once: it starts SDL, loads and scales the pictures, and renders
 * two lines of text to textures. Frame then only copies textures and presents. TimedTap runs a
 * small event loop, swaps the two lines when a Finger's release arrives, and measures up to the
 * end of the Frame that shows the swap. The destructor shuts SDL down as a whole, so nothing else
 * may be using SDL when a BareDraw goes.
 */
#include "BareDraw.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "Finger.h"

namespace seoga::bench {
namespace {

constexpr int kWidth = 450;
constexpr int kHeight = 800;
constexpr SDL_Rect kScreen{0, 0, kWidth, kHeight};
// The figures reach 40 points past the window's edges and overlap each other: the left one spans x
// from -40 to 260, the right one from 190 to 490.
constexpr SDL_Rect kLeft{-40, 160, 300, 533};
constexpr SDL_Rect kRight{190, 160, 300, 533};
// Spans y from 590 to 780, so it covers the lower part of both figures, which end at 693, and has
// to be drawn after them.
constexpr SDL_Rect kBox{10, kHeight - 210, kWidth - 20, 190};
constexpr const char* kFont = "/usr/share/fonts/truetype/nanum/NanumSquareRoundR.ttf";
constexpr const char* kLine = "나침반 바늘이 떨리다가, 내 쪽을 향해 멈췄다. 우리 둘 다 그걸 보았다.";
constexpr const char* kOtherLine = "정류장 지붕 위로 달빛이 내려앉았다. 버스는 오지 않았다.";
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kMostTapSeconds = 1;

// Serves both the loop and the Finger, so that their times can be subtracted.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// SDL_image and SDL_ttf report through SDL's own error text, so this works for their failures too.
[[noreturn]] void Fail(const std::string& a_strWhat) {
    throw std::runtime_error(a_strWhat + ": " + SDL_GetError());
}

}  // namespace

// Owns plain SDL handles without freeing them itself; BareDraw's destructor does that in the order
// SDL needs.
struct BareDraw::Native {
    SDL_Window* pWindow = nullptr;
    SDL_Renderer* pRenderer = nullptr;
    SDL_Texture* pBackground = nullptr;
    SDL_Texture* pLeft = nullptr;
    SDL_Texture* pRight = nullptr;
    SDL_Texture* pBox = nullptr;
    SDL_Texture* pText = nullptr;
    SDL_Texture* pOtherText = nullptr;
    SDL_Rect textRect{};
    SDL_Rect otherTextRect{};

    /// The picture, scaled once to the size that it is drawn at, as the app keeps its pictures.
    SDL_Texture* Load(const std::string& a_strFile, int a_nWidth, int a_nHeight) {
        SDL_Texture* picture = IMG_LoadTexture(pRenderer, a_strFile.c_str());
        if (!picture) Fail("cannot load " + a_strFile);
        SDL_Texture* scaled =
            SDL_CreateTexture(pRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, a_nWidth, a_nHeight);
        if (!scaled) Fail("no texture");
        SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(pRenderer, scaled);
        // Clears to full transparency, so that the picture's transparent parts stay transparent in
        // the copy.
        SDL_SetRenderDrawColor(pRenderer, 0, 0, 0, 0);
        SDL_RenderClear(pRenderer);
        // Without blending, the copy takes the picture's alpha over as it is. The scaled texture
        // itself blends, which is what lets the figures show the background in Frame.
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(pRenderer, picture, nullptr, nullptr);
        // Sends drawing back to the window; otherwise later copies would land in this texture.
        SDL_SetRenderTarget(pRenderer, nullptr);
        SDL_DestroyTexture(picture);
        return scaled;
    }
};

BareDraw::BareDraw() : m_pNative(std::make_unique<Native>()) {
    Native& n = *m_pNative;
    // Has to come before SDL_Init, which picks the driver. The override priority makes it win over
    // an SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("no video");
    if (TTF_Init() != 0) Fail("no fonts");
    n.pWindow = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    if (!n.pWindow) Fail("no window");
    n.pRenderer = SDL_CreateRenderer(n.pWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!n.pRenderer) Fail("no renderer");
    const std::string pictures = SEOGA_BARE_PICTURES;
    n.pBackground = n.Load(pictures + "/bg1.png", kScreen.w, kScreen.h);
    n.pLeft = n.Load(pictures + "/hero1.layers.png", kLeft.w, kLeft.h);
    n.pRight = n.Load(pictures + "/heroine.layers.png", kRight.w, kRight.h);
    n.pBox = n.Load(SEOGA_BARE_TEXT_BOX, kBox.w, kBox.h);

    TTF_Font* font = TTF_OpenFont(kFont, 18);
    if (!font) Fail("no font");
    // Wraps at 390 points, which with the left margin of 30 leaves 30 free on the right. The
    // rectangle takes the rendered size, so Frame copies the text without scaling.
    const auto render = [&](const char* a_strLine, SDL_Rect& a_rect) {
        SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(font, a_strLine, {40, 40, 40, 255}, kWidth - 60);
        if (!text) Fail("no text");
        a_rect = {30, kHeight - 170, text->w, text->h};
        SDL_Texture* texture = SDL_CreateTextureFromSurface(n.pRenderer, text);
        SDL_FreeSurface(text);
        return texture;
    };
    n.pText = render(kLine, n.textRect);
    n.pOtherText = render(kOtherLine, n.otherTextRect);
    TTF_CloseFont(font);
}

BareDraw::~BareDraw() {
    Native& n = *m_pNative;
    // Textures belong to the renderer and the renderer to the window, so they go in that order.
    for (SDL_Texture* texture : {n.pBackground, n.pLeft, n.pRight, n.pBox, n.pText, n.pOtherText})
        SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(n.pRenderer);
    SDL_DestroyWindow(n.pWindow);
    TTF_Quit();
    SDL_Quit();
}

void BareDraw::Frame() {
    Native& n = *m_pNative;
    // Back to front. The background fills the window, so no clear comes first.
    SDL_RenderCopy(n.pRenderer, n.pBackground, nullptr, &kScreen);
    SDL_RenderCopy(n.pRenderer, n.pLeft, nullptr, &kLeft);
    SDL_RenderCopy(n.pRenderer, n.pRight, nullptr, &kRight);
    SDL_RenderCopy(n.pRenderer, n.pBox, nullptr, &kBox);
    SDL_RenderCopy(n.pRenderer, n.pText, nullptr, &n.textRect);
    SDL_RenderPresent(n.pRenderer);
}

double BareDraw::TimedTap(double a_dFingerDelay) {
    Native& n = *m_pNative;
    std::optional<double> shownAt;
    Finger finger(kWidth / 2, kHeight / 3, a_dFingerDelay, SteadySeconds);
    for (const double start = SteadySeconds(); !shownAt && SteadySeconds() - start < kMostTapSeconds;) {
        const double nextFrameAt = SteadySeconds() + kFrameSeconds;
        bool changed = false;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type != SDL_MOUSEBUTTONUP) continue;
            // Texture and rectangle change places together, as the two lines differ in size. The
            // swap stays, so the next tap brings the first line back.
            std::swap(n.pText, n.pOtherText);
            std::swap(n.textRect, n.otherTextRect);
            changed = true;
        }
        if (changed) {
            Frame();
            shownAt = SteadySeconds();
            break;
        }
        const double left = nextFrameAt - SteadySeconds();
        // An event that came after the polling skips the sleep. The null pointer leaves an event
        // that ends the sleep in the queue for the next pass. Rounding up turns 0.4 ms into 1 ms,
        // where 0 would make the loop spin.
        if (left > 0 && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
            SDL_WaitEventTimeout(nullptr, int(std::ceil(left * 1000)));
    }
    const std::optional<double> releasedAt = finger.ReleasedAt();
    if (!shownAt || !releasedAt) throw std::runtime_error("the bare loop saw no tap");
    return *shownAt - *releasedAt;
}

}  // namespace seoga::bench
