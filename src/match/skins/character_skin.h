#pragma once

#include <string>
#include <vector>

#include "engine/render/resource.h"
#include "kit/character/character_model.h"

namespace Volley {

// Chooses by name which model a player shows and what it wears. The player's own two keep their choices in the profile.
class CharacterSkin : public Component {
public:
    // Whoever asks for the model when created must find it chosen.
    static constexpr int kCallOrder = -50;

    struct SkinItem {
        std::string Name = "Name";
    };
    struct SkinItemHat : SkinItem {
        // Into the model's hat renderers, from 0.
        int HatIndex = 1;
        MaterialPtr HatMaterial;
    };
    struct SkinItemOutfit : SkinItem {
        // Into the model's outfit renderers, from 1.
        int OutfitIndex = 1;
        MaterialPtr TopMaterial;
        MaterialPtr BottomMaterial;
    };
    struct SkinItemModel : SkinItem {
        Handle<CharacterModel> Model;
        std::vector<SkinItemHat> Hats;
        std::vector<SkinItemOutfit> Outfits;
    };

    int defaultModelFirstIndex = 0;
    int defaultModelSecondIndex = 1;
    int defaultHatIndex = 0;
    int defaultOutfitIndex = 0;
    bool isEnemy = false;
    bool isFirstModel = true;
    // Init then destroys the models and outfits that it did not choose.
    bool destroyOtherModels = false;
    std::vector<SkinItemModel> skinItemModels;

    Event<> OnModelChanged;

    Handle<CharacterModel> CurrentCharacterModel() const {
        return currentSkinItemModel ? currentSkinItemModel->Model : nullptr;
    }

    // A name that is not found puts the whole default skin on.
    void Init(std::string modelName, std::string hatName, std::string outfitName);
    void SetModel(const std::string& name);
    void SetHat(const std::string& name);
    void SetOutfit(const std::string& name);
    // With `saveCheck`, only what the profile has no choice for.
    void AssignDefaultSkin(bool saveCheck);

    void DebugSetModel(int index);
    void DebugSetHat(int index);
    void DebugSetOutfit(int index);

protected:
    void OnCreate() override;

private:
    size_t Slot() const { return isFirstModel ? 0 : 1; }
    void FallBack(std::string_view kind, std::string_view name);
    void StillHairUnder(const HatRenderer& hat) const;
    void DestroyUnchosen();

    const SkinItemModel* currentSkinItemModel = nullptr;
    const SkinItemHat* currentSkinItemHat = nullptr;
    const SkinItemOutfit* currentSkinItemOutfit = nullptr;
};

}  // namespace Volley
