/*
 * Trades sharpness for speed by scaling the rendered picture to fit the GPU's time budget. While
 * the system is enabled, every frame takes the last reported timing, drops it if it looks like a
 * one-off, and otherwise compares it with the budget. An overrun, or growth that threatens one,
 * lowers the scale at once, whereas a raise has to be earned over many good frames. The settings
 * are shared by the static methods and the component, so a change of target or a reset acts on the
 * same scale that the control loop adjusts.
 */
#include "app/dynamic_resolution.h"

#include "app/app.h"
#include "engine/render/rendering.h"

namespace {

// At 3 points a frame the limit takes 120 frames to reach, at 10 points 36.
constexpr unsigned ScaleRaiseCounterLimit = 360;
constexpr unsigned ScaleRaiseCounterSmallIncrement = 3;
constexpr unsigned ScaleRaiseCounterBigIncrement = 10;
// Shares of the frame's budget.
constexpr double HeadroomThreshold = 0.06;
constexpr double DeltaThreshold = 0.035;
constexpr float ScaleHeadroomClampMin = 0.1f;
constexpr float ScaleHeadroomClampMax = 0.5f;

constexpr float ScaleIncreaseBasis = 0.035f;
constexpr float ScaleIncreaseSmallFactor = 0.25f;
constexpr float ScaleIncreaseBigFactor = 1.0f;
constexpr float MinScaleFactor = 0.5f;
constexpr float MaxScaleFactor = 1.0f;

// The device reports a frame's time up to this many frames after it.
constexpr int kTimingLagFrames = 3;
// A frame this many budgets long is taken for a stall of the driver, unless it keeps happening.
constexpr double kStallBudgets = 2.0;

struct Settings {
    double DesiredFrameRate = 30.0;
    // 0..1, from the smallest picture to the largest.
    float CurrentScaleFactor = 1.0f;
    bool SystemEnabled = false;
    // Assumed until the first frame asks the renderer, so Enable may be called earlier and be
    // undone there.
    bool PlatformSupported = true;

    // In milliseconds, to match the GPU timings: 30 frames a second give about 33.3.
    double DesiredFrameTime() const { return 1000.0 / DesiredFrameRate; }
};

RunStatic<Settings> settings;

void ChangeScale(float change) {
    settings->CurrentScaleFactor = Clamp01(settings->CurrentScaleFactor + change);
    DynamicResolution::SetNewScale();
}

}  // namespace

void DynamicResolution::Enable() { settings->SystemEnabled = settings->PlatformSupported; }

void DynamicResolution::Disable() {
    if (!settings->PlatformSupported) return;
    settings->SystemEnabled = false;
    ResetScale();
}

bool DynamicResolution::IsEnabled() { return settings->SystemEnabled; }

bool DynamicResolution::IsSupportedOnPlatform() { return settings->PlatformSupported; }

void DynamicResolution::SetTargetFramerate(double target) {
    ENSURE(target > 0.0, "the frame rate must be positive");
    settings->DesiredFrameRate = target;
    // The old scale was fitted to the old budget, so control starts again from the full picture.
    ResetScale();
}

double DynamicResolution::GetTargetFramerate() { return settings->DesiredFrameRate; }

void DynamicResolution::ResetScale() {
    settings->CurrentScaleFactor = 1.0f;
    SetNewScale();
}

void DynamicResolution::SetNewScale() {
    // The factor runs from 0 to 1 but the scale from 0.5 to 1, so a factor of 0.8 renders at 0.9.
    const float scale = Lerp(MinScaleFactor, MaxScaleFactor, settings->CurrentScaleFactor);
    if (scale != Rendering::Scale()) Log::Info("Render scale {:.3f}", scale);
    Rendering::SetScale(scale);
}

void DynamicResolution::Control(const FrameCost& timing) {
    if (IsOneOffCost(timing)) return;
    ReadFrameStatistics(timing);

    const double budget = settings->DesiredFrameTime();
    const double headroom = budget - GPUFrameTime;
    if (headroom < 0.0) {
        // Lowers by the share of the budget overrun: 40 ms against 33.3 ms takes 0.2 off the
        // factor.
        Lower(-headroom / budget);
    } else if (GPUTimeDelta > headroom) {
        // Still within budget, but one more step of the same size would break it. With 3 ms to
        // spare and a growth of 5 ms, the factor drops by 0.15.
        Lower(GPUTimeDelta / budget);
    } else {
        CountTowardRaise(headroom, budget);
    }
}

void DynamicResolution::OnFirstFrame() {
    if (!Rendering::CanTimeGpu()) settings->PlatformSupported = settings->SystemEnabled = false;
}

void DynamicResolution::OnFrame() {
    if (settings->SystemEnabled) Control(Rendering::LastFrame());
}

void DynamicResolution::OnDestroy() {
    // The render scale is not the component's own, so without this a reduced picture would stay
    // after it has gone.
    if (settings->SystemEnabled) ResetScale();
}

// A frame that will not come again would cost a minute of blur for nothing.
bool DynamicResolution::IsOneOffCost(const FrameCost& timing) {
    const Handle<App> app = App::Instance();
    const bool loading = app && app->screenLoading && app->screenLoading->IsActiveInHierarchy();
    // The extra one covers the current frame, whose count is taken off below; the three reports
    // after it are then skipped as well.
    if (loading || timing.preparations > 0) timingsToIgnore = kTimingLagFrames + 1;
    // Counts stalls in a row, and one normal frame clears it. Three such frames are ignored and
    // the fourth is taken as a real load.
    stalledFrames = timing.gpuMilliseconds > kStallBudgets * settings->DesiredFrameTime() ? stalledFrames + 1 : 0;

    const bool lagsBehindSetUp = timingsToIgnore > 0;
    if (lagsBehindSetUp) --timingsToIgnore;
    return lagsBehindSetUp || (stalledFrames > 0 && stalledFrames <= kTimingLagFrames);
}

void DynamicResolution::ReadFrameStatistics(const FrameCost& timing) {
    // The first timing to get this far is dropped, and the count stays at 1 from then on.
    if (std::exchange(FrameCount, 1u) == 0) return;
    // A stored time of 0 means there is nothing yet to compare with, so no growth is worked out.
    if (GPUFrameTime != 0.0) GPUTimeDelta = timing.gpuMilliseconds - GPUFrameTime;
    GPUFrameTime = timing.gpuMilliseconds;
}

void DynamicResolution::Lower(double share) {
    // Progress toward a raise is lost, so the picture cannot sharpen again right after a drop.
    ScaleRaiseCounter = 0;
    ChangeScale(static_cast<float>(-share));
}

void DynamicResolution::CountTowardRaise(double headroom, double budget) {
    // A falling GPU time earns the large step. A steady one earns the small step if more than 6%
    // of the budget is free and the growth is below 3.5% of it. Otherwise the counter keeps its
    // value.
    if (GPUTimeDelta < 0.0) {
        ScaleRaiseCounter += ScaleRaiseCounterBigIncrement;
    } else if (headroom > HeadroomThreshold * budget && GPUTimeDelta < DeltaThreshold * budget) {
        ScaleRaiseCounter += ScaleRaiseCounterSmallIncrement;
    }
    if (ScaleRaiseCounter < ScaleRaiseCounterLimit) return;

    ScaleRaiseCounter = 0;
    // Places the free share of the budget between 10% and 50%. With 30% free the result is 0.5,
    // which gives a factor of 0.625 and a raise of about 0.022.
    const float comfort =
        InverseLerp(ScaleHeadroomClampMin, ScaleHeadroomClampMax, static_cast<float>(headroom / budget));
    ChangeScale(ScaleIncreaseBasis * Lerp(ScaleIncreaseSmallFactor, ScaleIncreaseBigFactor, comfort));
}
