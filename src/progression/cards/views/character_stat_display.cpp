/*
 * Fills in a character's stat numbers and fades the whole display in or out. Init also starts the
 * fade in, and both directions share one FadeGroup on the display's own object.
 */
#include "progression/cards/views/character_stat_display.h"

#include "engine/ui/fade_group.h"
#include "engine/ui/ui_tween.h"
#include "kit/ui/view_helpers.h"

namespace Volley {
namespace {

constexpr float kFadeSeconds = 0.25f;

Tween FadeTo(Object& object, float alpha) {
    FadeGroup& group = FadeGroup::Of(object);
    // A fade out that is still running would work against the new fade and could switch the object
    // off at its end.
    Tween::KillAll(group);
    return UiTween::Fade(group, alpha, kFadeSeconds);
}

}  // namespace

void CharacterStatDisplay::Init(const std::vector<int>& deckStats, const Sprite& characterSprite) {
    FadeInAndEnable();
    if (characterSprite && characterImage) characterImage->SetSprite(characterSprite);
    // Needs a value for each label: at() throws when deckStats is shorter.
    for (size_t stat = 0; stat < txtAmounts.size(); ++stat) SetText(txtAmounts[stat], deckStats.at(stat));
}

void CharacterStatDisplay::HighlightStat(int statIndex) {
    if (statIndex >= 0 && statIndex < kStatCount) txtAmounts[statIndex]->color = greenColor;
}

void CharacterStatDisplay::ResetAllStatsColors() {
    for (const auto& amount : txtAmounts) amount->color = kWhite;
}

void CharacterStatDisplay::FadeInAndEnable() {
    Self().SetActive(true);
    FadeTo(Self(), 1.0f);
}

void CharacterStatDisplay::FadeOutGroupAndDisable() {
    FadeTo(Self(), 0.0f).OnComplete([this] { Self().SetActive(false); });
}

}  // namespace Volley
