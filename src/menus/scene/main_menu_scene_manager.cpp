/*
 * Switches the menu scene between its virtual cameras, dresses the two characters from the deck
 * and lets them cheer after an upgrade. Camera requests end in ShowOnly, while the skins follow
 * the deck's selection event, subscribed in the first frame.
 */
#include "menus/scene/main_menu_scene_manager.h"

#include "engine/effects/particle_emitter.h"
#include "match/skins/character_skin.h"
#include "progression/deck/deck_events.h"
#include "progression/deck/deck_manager.h"

namespace Volley {
namespace {

constexpr float kShortestCheerDelay = 0.15f;
constexpr float kLongestCheerDelay = 0.3f;

void Cheer(const CharacterSkin& skin) { skin.CurrentCharacterModel()->Animator()->SetTrigger("Upgrade"); }

}  // namespace

void MainMenuSceneManager::OnFirstFrame() {
    DeckEvents::OnSelectionChanged.Subscribe(this, &MainMenuSceneManager::OnDeckSelectionChanged_UpdateSkin);
}

void MainMenuSceneManager::ShowOnly(Handle<Object> camera) {
    for (const auto& each : {vCamStore, vCamMain, vCamPlay, vCamLineup, vCamZoomCharacter1, vCamZoomCharacter2}) {
        each->SetActive(each == camera);
    }
}

void MainMenuSceneManager::OnDeckSelectionChanged_UpdateSkin(CardClass cardClass, int slot) {
    const DeckCardGenericConfig* card = DeckManager::Instance()->GetSelectedCardOfType(cardClass, slot);
    // Without a selected card the character keeps what it is wearing.
    if (!card) return;
    // Slot 0 dresses the first character, and any other slot the second.
    CharacterSkin& skin = slot == 0 ? *characterSkin1 : *characterSkin2;
    switch (cardClass) {
        case CardClass::Character: return skin.SetModel(card->ID);
        case CardClass::Hat: return skin.SetHat(card->Name);
        case CardClass::Outfit: return skin.SetOutfit(card->Name);
        case CardClass::Workout: return;
    }
}

void MainMenuSceneManager::NotifyUpgradePlayer() {
    Cheer(*characterSkin1);
    After(Seconds(Random::Decor().Range(kShortestCheerDelay, kLongestCheerDelay)), [this] { Cheer(*characterSkin2); });
    // Both effects start at once and do not wait for the second cheer, which comes 0.15 to 0.3
    // seconds later.
    upgradeFX1->Play();
    upgradeFX2->Play();
}

}  // namespace Volley
