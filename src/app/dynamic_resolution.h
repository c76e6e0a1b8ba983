#pragma once

#include "kit/prelude.h"

namespace engine {
struct FrameCost;
}

// Keeps the frame rate near a target on weak devices by drawing the 3D picture at between half and full size.
// The scale drops in the frame it has to, and creeps back up while there is headroom.
class DynamicResolution : public Component {
public:
    // Neither does anything on a device that cannot time its frames.
    static void Enable();
    static void Disable();
    static bool IsEnabled();
    static bool IsSupportedOnPlatform();

    static void SetTargetFramerate(double target);
    static double GetTargetFramerate();

    static void ResetScale();
    static void SetNewScale();

    // One step of the controller, given the latest frame's timing.
    void Control(const FrameCost& timing);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool IsOneOffCost(const FrameCost& timing);
    void ReadFrameStatistics(const FrameCost& timing);
    void Lower(double share);
    void CountTowardRaise(double headroom, double budget);

    unsigned FrameCount = 0;
    // Milliseconds.
    double GPUFrameTime = 0.0;
    double GPUTimeDelta = 0.0;
    unsigned ScaleRaiseCounter = 0;
    int timingsToIgnore = 0;
    int stalledFrames = 0;
};
