/*
 * Fades a notice in and out through UIUtils, with just the child for the requested type active.
 */
#include "kit/ui/quick_info_popup.h"

#include "engine/ui/fade_group.h"
#include "kit/ui/ui_utils.h"

namespace VARNOKGameKit {
namespace {

constexpr float kFadeSeconds = 0.3f;
// Counted from the start of the fade-in: the notice is fully opaque from 0.3 s to 1 s, and gone at
// 1.3 s.
constexpr float kShownSeconds = 1.0f;

}  // namespace

void QuickInfoPopup::Display(PopupInfoType type) {
    UIUtils::DisplayAndHideCanvasGroup(FadeGroup::Of(Self()), kFadeSeconds, kShownSeconds);
    const Handle<Object> wanted = MessageOf(type);
    for (const Handle<Object>& message : Self().ChildHandles()) message->SetActive(message == wanted);
}

Handle<Object> QuickInfoPopup::MessageOf(PopupInfoType type) const {
    switch (type) {
        case PopupInfoType::RVNotAvailable: return rvNotAvailable;
        case PopupInfoType::NotEnoughGems: return notEnoughGems;
        case PopupInfoType::DeckIsFull: return deckIsFull;
        case PopupInfoType::NotEnoughCardsInDeckToPlay: return notEnoughCardsInDeckToPlay;
    }
    // For a value that no case names, the empty handle matches no child, so all are switched off.
    return {};
}

}  // namespace VARNOKGameKit
