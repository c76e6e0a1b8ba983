/*
 * Paints character meshes with materials looked up by colour and pant flag. In a match the colours
 * are set on the first frame and later only on request, while the menu also repaints whenever the
 * UIManager announces a new colour.
 */
#include "match/skins/character_colors_switchers.h"

#include "kit/save/save_manager.h"
#include "menus/navigation/ui_manager.h"

namespace Volley {
namespace {

// Up to this level both teams keep the colours that the tutorials are drawn with.
constexpr int kLastPlainLevel = 2;

}  // namespace

void InGameCharacterColorsSwitcher::OnCreate() {
    Singleton::OnCreate();
    // Allies must come first and enemies last, because Allies() and Enemies() cut this array by
    // position.
    allSmr = {Kit{allyMr1, &Player1_Pant},
              {allyMr2, &Player2_Pant},
              {enemyMr1, &Opponent1_Pant},
              {enemyMr2, &Opponent2_Pant}};
}

void InGameCharacterColorsSwitcher::OnFirstFrame() {
    if (SaveManager::currentSave->currentLevel <= kLastPlainLevel) return;
    SwitchAlliesColors();
    SwitchEnemiesColors();
}

void InGameCharacterColorsSwitcher::SwitchAlliesColors() {
    Paint(Allies(), SaveManager::currentSave->currentPlayerColor);
}

// One draw serves both opponents, and it may match the player's own colour.
void InGameCharacterColorsSwitcher::SwitchEnemiesColors() { Paint(Enemies(), DrawColor()); }

void InGameCharacterColorsSwitcher::UpdateMaterial() {
    for (const Kit& kit : allSmr) {
        for (const auto& [type, color] : characterColors.list) {
            // Looks for the material of the opposite flag, so the flag must be flipped before the
            // call. A mesh that already follows its flag finds no match and stays as it is.
            if (color.For(!**kit.pant) != kit.mesh->material) continue;
            Log::Info("found corresponding");
            kit.mesh->material = color.For(**kit.pant);
        }
    }
}

ColorType InGameCharacterColorsSwitcher::DrawColor() const {
    // Uses a number below the list's size as the colour, so the list must hold the values from 0
    // up without a gap; otherwise at() throws in Paint.
    return static_cast<ColorType>(Random::Decor().Index(characterColors.list.size()));
}

void InGameCharacterColorsSwitcher::Paint(std::span<const Kit> kits, ColorType color) const {
    for (const Kit& kit : kits) kit.mesh->material = characterColors.list.at(color).For(**kit.pant);
}

void InGameCharacterColorsSwitcher::Randomize(std::span<const Kit> kits) const {
    // Each mesh gets its own draw, so team mates can differ.
    for (const Kit& kit : kits) Paint({&kit, 1}, DrawColor());
}

void MenuCharactersColorSwitcher::OnFirstFrame() {
    UpdateMaterial();
    if (const auto menus = UIManager::Instance())
        menus->OnCharacterColorSwitch.Subscribe(this, &MenuCharactersColorSwitcher::Paint);
}

void MenuCharactersColorSwitcher::UpdateMaterial() { Paint(SaveManager::currentSave->currentPlayerColor); }

void MenuCharactersColorSwitcher::Paint(ColorType color) {
    meshRenderer1->material = characterColors.list.at(color).For(*Player1_Pant);
    meshRenderer2->material = characterColors.list.at(color).For(*Player2_Pant);
}

}  // namespace Volley
