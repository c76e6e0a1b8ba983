#pragma once

#include "kit/prelude.h"

namespace VARNOKGameKit {

// A notice that fades in and out by itself. Each child of its object is one message.
class QuickInfoPopup : public Component {
public:
    enum class PopupInfoType { RVNotAvailable, NotEnoughGems, DeckIsFull, NotEnoughCardsInDeckToPlay };

    Handle<Object> nothingToRestore;
    Handle<Object> rvNotAvailable;
    Handle<Object> notEnoughGems;
    Handle<Object> deckIsFull;
    Handle<Object> notEnoughCardsInDeckToPlay;

    void Display(PopupInfoType type);

private:
    Handle<Object> MessageOf(PopupInfoType type) const;
};

}  // namespace VARNOKGameKit
