/*
 * Rewrites its label each frame with the time left until the current moment rounded up to a whole
 * day.
 */
#pragma once

#include "engine/core/wall_clock.h"
#include "engine/ui/text_label.h"
#include "kit/prelude.h"

// Has the label of its object count down to midnight UTC.
class FakeDayTimer : public Component {
private:
    void OnCreate() override { text = Self().Get<TextLabel>(); }

    void OnFrame() override {
        const Moment now = WallClock::Now();
        // At 21:30:15 this leaves 02:29:45. Exactly at midnight rounding up changes nothing, so
        // 00:00:00 is shown.
        const std::chrono::hh_mm_ss left(std::chrono::ceil<std::chrono::days>(now) - now);
        text->SetText(
            fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count()));
    }

    Handle<TextLabel> text;
};
