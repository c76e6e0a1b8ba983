/*
 * Keeps handles to the coach's pages for the tutorial screen, which picks the ones it needs and
 * passes them to InitCoach one by one.
 */
#pragma once

#include <cstdint>

#include "kit/prelude.h"

namespace Volley {

struct CoachInstructions {
    Handle<Object> passAndAttackInstructions;
    Handle<Object> diveInstructions;
    Handle<Object> staminaInstructions1;
    Handle<Object> staminaInstructions2;
    Handle<Object> staminaInstructions3;
    Handle<Object> timingInstructions;
    Handle<Object> timingInstructions0;
    Handle<Object> letPlayerAloneInstructions;
};

// The coach's pages, one at a time.
class CoachDisplay : public Component {
public:
    CoachInstructions _instructions;
    // Screen_HUDTutorial turns one page for each raise, and closes the coach after the last.
    Event<> OnTapToContinue;

    const CoachInstructions& Instructions() const { return _instructions; }
    void InitCoach(Object& page);
    void DisableAllInstructions();

private:
    void OnFrame() override;

    int64_t shownInFrame_ = 0;
};

}  // namespace Volley
