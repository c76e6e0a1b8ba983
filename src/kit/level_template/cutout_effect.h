#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "kit/prelude.h"

namespace VARNOKGameKit {

// A cover over the whole screen with a hole that closes to nothing and opens again, on real time.
class CutoutEffect : public Component {
public:
    // The hole.
    Handle<Image> imgCutout;
    // The cover.
    Handle<Image> background;
    float closeDuration = 0.3f;
    float stayClosedDuration = 0.1f;
    float openDuration = 0.3f;
    Vec2 imgCutoutSize{2000.0f};

    void CloseInstant();
    void StartCutout(std::function<void()> OnCloseCompleteAction);
    void EditorStartCutout() { StartCutout({}); }
    void Close();
    void Open();

private:
    void OnFirstFrame() override { startImgCutoutSize = imgCutoutSize; }

    Vec2 startImgCutoutSize;
    std::function<void()> OnCloseComplete;
};

}  // namespace VARNOKGameKit
