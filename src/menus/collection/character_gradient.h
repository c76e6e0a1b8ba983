#pragma once

#include "engine/ui/gradient_tint.h"
#include "progression/deck/deck_manager.h"

namespace Volley {

// Tints a panel with the colours of the character card in a slot.
class UpdateGradientColorAccordingToSelectedCharacter : public Component {
public:
    Handle<GradientTint> gradient;
    int characterIndex = 0;

    void UpdateGradient() {
        const auto* card = DeckManager::Instance()->GetSelectedCardOfType(CardClass::Character, characterIndex);
        if (const auto* character = dynamic_cast<const CharacterCardConfig*>(card)) {
            gradient->SetColors(character->gradientColor1, character->gradientColor2);
        }
    }

private:
    void OnEnable() override { UpdateGradient(); }
};

}  // namespace Volley
