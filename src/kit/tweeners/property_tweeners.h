/*
 * Binds tween progress to single properties of a camera, a line, a tile grid and a light. The base
 * class calls InterpolateTween for the step being shown, and Find looks the component up when the
 * handle is empty and keeps it there.
 */
#pragma once

#include "engine/effects/glow_light.h"
#include "engine/effects/polyline.h"
#include "engine/render/camera.h"
#include "engine/ui/tile_layout.h"
#include "kit/tweeners/tweener.h"

// Each of these needs its kind of component on its object or beneath it.

class CameraSizeTweener : public Tweener<FloatTweenData> {
    void InterpolateTween(const FloatTweenData& tween, float progress) override {
        // With a step from 5 to 8, progress 0.5 shows a half height of 6.5.
        Find(camera).orthographicHalfHeight = tween.At(progress);
    }

    Handle<Camera> camera;
};

class LineTweener : public Tweener<FloatTweenData> {
    void InterpolateTween(const FloatTweenData& tween, float progress) override {
        Find(line).widthMultiplier = tween.At(progress);
    }

    Handle<Polyline> line;
};

class GridSpacingTweener : public Tweener<TransformTweenData> {
    void InterpolateTween(const TransformTweenData& tween, float progress) override {
        Find(grid).SetSpacing(tween.At(progress));
    }

    Handle<TileLayout> grid;
};

class LightTweener : public Tweener<LightTweenData> {
    void InterpolateTween(const LightTweenData& tween, float progress) override {
        Find(light).intensity = Lerp(tween.originIntensity, tween.targetIntensity, progress);
        // The handle can be used directly here because Find filled it one line above.
        light->color = Lerp(tween.originColor, tween.targetColor, progress);
    }

    Handle<GlowLight> light;
};
