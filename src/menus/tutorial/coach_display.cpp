/*
 * Shows one page of the coach at a time and raises OnTapToContinue on a press, leaving it to the
 * listener to turn the page. InitCoach notes the frame in which a page opens, and presses count
 * from the next frame on.
 */
#include "menus/tutorial/coach_display.h"

#include "engine/ui/ui_pointer.h"

namespace Volley {

void CoachDisplay::InitCoach(Object& page) {
    // Hiding comes first, since afterwards it would take the new page away too.
    DisableAllInstructions();
    page.SetActive(true);
    shownInFrame_ = Time::Frame();
}

void CoachDisplay::DisableAllInstructions() {
    const CoachInstructions& pages = _instructions;
    for (const auto& page : {pages.passAndAttackInstructions, pages.diveInstructions, pages.staminaInstructions1,
                             pages.staminaInstructions2, pages.staminaInstructions3, pages.timingInstructions,
                             pages.timingInstructions0, pages.letPlayerAloneInstructions}) {
        page->SetActive(false);
    }
}

// The press that brought a page up does not turn it as well.
void CoachDisplay::OnFrame() {
    if (Time::Frame() != shownInFrame_ && UiPointer::PressedOn(Self())) OnTapToContinue.Raise();
}

}  // namespace Volley
