/*
 * Works out in whole pixels which centred part of a window the game fills, and maps window
 * positions into it.
 */
#include "engine/host/viewport.h"

#include <algorithm>

namespace engine {
namespace {

constexpr PixelSize kWidestShape{3, 4};
constexpr PixelSize kTallestShape{9, 21};

// Leaves room for the title bar.
constexpr int kDesktopPercentUsed = 92;

}  // namespace

Viewport FitViewport(PixelSize window) {
    // A window of 1920x1080 gives 810x1080 with bars of 555 at the sides; one of 900x3000 gives
    // 900x2100 with bars of 450 above and below. The lower limit of 1 keeps a window without area
    // from giving an empty size.
    const int width = std::max(1, std::min(window.width, window.height * kWidestShape.width / kWidestShape.height));
    const int height = std::max(1, std::min(window.height, width * kTallestShape.height / kTallestShape.width));
    return {(window.width - width) / 2, (window.height - height) / 2, {width, height}};
}

Vec2 ScreenPointAt(Vec2 windowFraction, PixelSize window) {
    const Viewport viewport = FitViewport(window);
    const Vec2 fromBottomLeft(windowFraction.x, 1.0f - windowFraction.y);
    // A point over the bars comes out negative or beyond the viewport's size; it is not clamped.
    return fromBottomLeft * Vec2(window.width, window.height) - Vec2(viewport.x, viewport.y);
}

PixelSize DefaultWindowSize(PixelSize desktop) {
    const auto [width, height] = kDefaultWindowSize;
    // On a desktop of 1366x768 the height is the tightest limit: 92 percent of it is 706, and the
    // width follows as 397.
    const int fitted = std::min({height, desktop.height * kDesktopPercentUsed / 100, desktop.width * height / width});
    return {fitted * width / height, fitted};
}

}  // namespace engine
