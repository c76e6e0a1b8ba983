#pragma once

#include <span>

#include "engine/render/mesh_renderer.h"
#include "kit/singleton.h"
#include "match/skins/character_colors.h"

namespace Volley {

// Gives the player's team the profile's colour in a match, and the opponents a random one.
class InGameCharacterColorsSwitcher : public Singleton<InGameCharacterColorsSwitcher> {
public:
    // Whether each mesh takes its colour's pantMaterial.
    static inline RunStatic<bool> Player1_Pant;
    static inline RunStatic<bool> Player2_Pant;
    static inline RunStatic<bool> Opponent1_Pant;
    static inline RunStatic<bool> Opponent2_Pant;

    Handle<MeshRenderer> allyMr1;
    Handle<MeshRenderer> allyMr2;
    Handle<MeshRenderer> enemyMr1;
    Handle<MeshRenderer> enemyMr2;
    CharacterColors characterColors;

    void SwitchAlliesColors();
    void SwitchEnemiesColors();
    // Keeps each mesh's colour, and follows its pant flag.
    void UpdateMaterial();
    void RandomizeEveryColors() { Randomize(allSmr); }
    void RandomizePlayersColors() { Randomize(Allies()); }
    void RandomizeOpponentsColors() { Randomize(Enemies()); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    struct Kit {
        Handle<MeshRenderer> mesh;
        RunStatic<bool>* pant = nullptr;
    };

    std::span<const Kit> Allies() const { return std::span(allSmr).first(2); }
    std::span<const Kit> Enemies() const { return std::span(allSmr).last(2); }
    ColorType DrawColor() const;
    void Paint(std::span<const Kit> kits, ColorType color) const;
    void Randomize(std::span<const Kit> kits) const;

    std::array<Kit, 4> allSmr;
};

// Keeps the menu's two characters in the profile's colour.
class MenuCharactersColorSwitcher : public Singleton<MenuCharactersColorSwitcher> {
public:
    static inline RunStatic<bool> Player1_Pant;
    static inline RunStatic<bool> Player2_Pant;

    Handle<MeshRenderer> meshRenderer1;
    Handle<MeshRenderer> meshRenderer2;
    CharacterColors characterColors;

    void UpdateMaterial();

protected:
    void OnFirstFrame() override;

private:
    void Paint(ColorType color);
};

}  // namespace Volley
