/*
 * Steps a label through a list of suffixes on a game-time timer, rebuilding the text from a stored
 * base each time.
 */
#include "kit/ui/loading_dots.h"

#include "engine/ui/text_label.h"

namespace ChangeThisPlease {

void LoadingDots::OnFirstFrame() {
    if (!textComponent) textComponent = Self().Get<TextLabel>();
    if (!textComponent) Log::Error("No text component found on {}. Please assign one.", Self().name);
}

void LoadingDots::OnFrame() {
    if (!textComponent || dots.empty()) return;
    timer += Time::Delta();
    if (timer <= delay) return;
    timer = 0.0f;
    if (textComponent->Text() != shownText) baseText = textComponent->Text();
    // The index keeps counting and the remainder wraps it: with three entries, 0, 1, 2, 3 picks
    // the first again at 3.
    shownText = baseText + dots[index++ % dots.size()];
    textComponent->SetText(shownText);
}

}  // namespace ChangeThisPlease
