#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace services {

// One showing of an advert. It counts real time down, then closes as completed.
class Advert : public engine::Component {
public:
    // So that the tap which opened it cannot also skip it.
    static constexpr float kUnskippableSeconds = 0.5f;

    static constexpr float kPlainSeconds = 3.0f;
    static constexpr float kRewardedSeconds = 4.0f;

    explicit Advert(bool rewarded) : seconds_(rewarded ? kRewardedSeconds : kPlainSeconds), rewarded_(rewarded) {}

    // Raised once, with whether it was watched to its end.
    engine::Event<bool> OnClosed;

    bool IsRewarded() const { return rewarded_; }
    float SecondsLeft() const { return std::max(0.0f, seconds_ - elapsed_); }
    float Progress() const { return 1.0f - SecondsLeft() / seconds_; }
    bool CanSkip() const { return elapsed_ >= kUnskippableSeconds; }

    void Skip();

protected:
    void OnFrame() override;

private:
    void Close(bool completed);

    float seconds_;
    bool rewarded_;
    float elapsed_ = 0.0f;
};

}  // namespace services
