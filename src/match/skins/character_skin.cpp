/*
 * Resolves saved or requested names to skin items, shows the matching meshes and writes the choice
 * back to the profile unless the character is an enemy. The model comes first, since hats and
 * outfits are looked up in the current model's own lists. A failed lookup goes through FallBack to
 * AssignDefaultSkin, which calls the same setters with default names. The current items are
 * pointers into skinItemModels, so that vector and its lists must not be resized once something is
 * chosen.
 */
#include "match/skins/character_skin.h"

#include "app/app.h"
#include "engine/animation/spring_chain.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "kit/save/save_manager.h"

namespace Volley {
namespace {

constexpr std::array<std::string_view, 2> kModelsWithoutMeta{"Player01", "Player02"};
constexpr int kHairBlendShapes = 3;

template <class Item>
const Item* Named(const std::vector<Item>& items, std::string_view name) {
    const auto item = std::ranges::find(items, name, &Item::Name);
    return item == items.end() ? nullptr : &*item;
}

template <class Item>
const Item* AtIndex(const std::vector<Item>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

template <class Item>
const Item* DebugItem(const std::vector<Item>& items, int index, std::string_view kind) {
    const Item* item = AtIndex(items, index);
    if (!item) Log::Info("{} {} does not exist.", kind, index);
    return item;
}

void Show(Handle<MeshRenderer> renderer, const MaterialPtr& material) {
    if (!renderer) return;
    renderer->material = material;
    renderer->Self().SetActive(true);
}

}  // namespace

void CharacterSkin::OnCreate() {
    // Without the meta, the slot alone decides the model, and no hat or outfit is set.
    if (!App::Instance()->MetaEnabled) return SetModel(std::string(kModelsWithoutMeta[Slot()]));
    if (isEnemy) return;
    // Fills the gaps in the profile first, so that the names read below are not empty for a new
    // player.
    AssignDefaultSkin(true);
    const GameSaveData& save = *SaveManager::currentSave;
    Init(save.currentSkinModelNames[Slot()], save.currentSkinHatNames[Slot()], save.currentSkinOutfitNames[Slot()]);
}

// The names are copies on purpose: if SetModel falls back, it rewrites the profile's names, yet
// the hat and outfit asked for are still tried on the default model.
void CharacterSkin::Init(std::string modelName, std::string hatName, std::string outfitName) {
    SetModel(modelName);
    SetHat(hatName);
    SetOutfit(outfitName);
    if (destroyOtherModels) DestroyUnchosen();
}

// Only once all is chosen: a default that was tried on first must not cost the chosen outfit its meshes.
void CharacterSkin::DestroyUnchosen() {
    if (currentSkinItemOutfit) CurrentCharacterModel()->DestroyOtherOutfitModels(currentSkinItemOutfit->OutfitIndex);
    for (const SkinItemModel& item : skinItemModels) {
        if (item.Model && &item != currentSkinItemModel) item.Model->Self().Destroy();
    }
}

void CharacterSkin::SetModel(const std::string& name) {
    const SkinItemModel* chosen = Named(skinItemModels, name);
    // An entry whose model handle is empty counts as not found.
    if (!chosen || !chosen->Model) return FallBack("Model", name);
    currentSkinItemModel = chosen;
    for (const SkinItemModel& item : skinItemModels) {
        if (item.Model) item.Model->Self().SetActive(&item == chosen);
    }
    if (!isEnemy) SaveManager::currentSave->currentSkinModelNames[Slot()] = name;
    OnModelChanged.Raise();
    // The worn items still point into the previous model's lists, so they are looked up again by
    // name in the new one. If it lacks either name, the whole default skin replaces the choice.
    if (currentSkinItemHat) SetHat(currentSkinItemHat->Name);
    if (currentSkinItemOutfit) SetOutfit(currentSkinItemOutfit->Name);
}

void CharacterSkin::SetHat(const std::string& name) {
    const SkinItemHat* chosen = currentSkinItemModel ? Named(currentSkinItemModel->Hats, name) : nullptr;
    if (!chosen) return FallBack("Hat", name);
    currentSkinItemHat = chosen;
    CharacterModel& model = *CurrentCharacterModel();
    model.DisableAllHatModels();
    // Wakes all the bones before the new hat stills its own, or hair stilled by the previous hat
    // would stay stiff.
    model.SetPhysicBonesState(true);

    const HatRenderer& hat = model.HatsRenderer().at(chosen->HatIndex);
    if (hat.UseDisablePhysicBones) StillHairUnder(hat);
    // Sets all three shapes, not just the hat's, to release what the last hat pressed. An index of
    // 1 gives the weights 0, full, 0; a hat without a renderer presses nothing.
    for (int shape = 0; model.Hair_SMR() && shape < kHairBlendShapes; ++shape) {
        const bool pressed = hat.Renderer && hat.UseHatBlendshape && shape == hat.HatBlendshapeIndex;
        model.Hair_SMR()->SetBlendShapeWeight(shape, pressed ? SkinnedMeshRenderer::kFullWeight : 0.0f);
    }
    Show(hat.Renderer, chosen->HatMaterial);
    if (!isEnemy) SaveManager::currentSave->currentSkinHatNames[Slot()] = name;
}

void CharacterSkin::StillHairUnder(const HatRenderer& hat) const {
    for (const auto& spring : hat.PhysicBonesToDisable) {
        // Entries may be empty, for instance after an earlier call has destroyed the spring.
        if (!spring) continue;
        spring->blendWeight = 0.0f;
        spring->Settle();
        if (destroyOtherModels) spring->Destroy();
    }
}

void CharacterSkin::SetOutfit(const std::string& name) {
    const SkinItemOutfit* chosen = currentSkinItemModel ? Named(currentSkinItemModel->Outfits, name) : nullptr;
    if (!chosen) return FallBack("Outfit", name);
    currentSkinItemOutfit = chosen;
    CharacterModel& model = *CurrentCharacterModel();
    model.DisableAllOutfitModels();
    // OutfitIndex counts from 1, so 1 picks entry 0, and 0 is not a valid value.
    const OutfitRenderers& outfit = model.OutfitRenderers().at(chosen->OutfitIndex - 1);
    Show(outfit.TopRenderer, chosen->TopMaterial);
    Show(outfit.BottomRenderer, chosen->BottomMaterial);
    if (!isEnemy) SaveManager::currentSave->currentSkinOutfitNames[Slot()] = name;
}

void CharacterSkin::FallBack(std::string_view kind, std::string_view name) {
    Log::Warning("{}: {} not found!", kind, name);
    AssignDefaultSkin(false);
}

// Checks that the full default exists before touching anything, so a missing one only logs an
// error and leaves the current skin on. With saveCheck and a profile that lacks only the outfit,
// the saved model is put on and then the default outfit. That outfit's name comes from the default
// model, so the saved model must have it too, or everything falls back.
void CharacterSkin::AssignDefaultSkin(bool saveCheck) {
    const SkinItemModel* model =
        AtIndex(skinItemModels, isFirstModel ? defaultModelFirstIndex : defaultModelSecondIndex);
    const SkinItemHat* hat = model ? AtIndex(model->Hats, defaultHatIndex) : nullptr;
    const SkinItemOutfit* outfit = model ? AtIndex(model->Outfits, defaultOutfitIndex) : nullptr;
    if (!hat || !outfit || !model->Model) return Log::Error("The default skin of {} is missing", Self().Path());

    // What is worn now is about to be replaced; carrying it over to the default model could fail again.
    if (!saveCheck) std::tie(currentSkinItemHat, currentSkinItemOutfit) = std::pair(nullptr, nullptr);
    const GameSaveData& save = *SaveManager::currentSave;
    // A copy, because SetModel can write to this same profile entry.
    const std::string saved = save.currentSkinModelNames[Slot()];
    // The names used without the meta count as no choice, so they give way to the default model.
    const bool noModel = !saveCheck || saved.empty() || std::ranges::count(kModelsWithoutMeta, saved) > 0;
    const bool noHat = !saveCheck || save.currentSkinHatNames[Slot()].empty();
    const bool noOutfit = !saveCheck || save.currentSkinOutfitNames[Slot()].empty();
    // A hat or an outfit needs a model to go on.
    if (noModel || noHat || noOutfit) SetModel(noModel ? model->Name : saved);
    if (noHat) SetHat(hat->Name);
    if (noOutfit) SetOutfit(outfit->Name);
}

// Unlike an unknown name, an index out of range is only logged and leaves the skin unchanged.
void CharacterSkin::DebugSetModel(int index) {
    if (const auto* item = DebugItem(skinItemModels, index, "Model")) SetModel(item->Name);
}

void CharacterSkin::DebugSetHat(int index) {
    if (!currentSkinItemModel) return;
    if (const auto* item = DebugItem(currentSkinItemModel->Hats, index, "Hat")) SetHat(item->Name);
}

void CharacterSkin::DebugSetOutfit(int index) {
    // The index refers to the current model's list, so the same number can mean another outfit on
    // another model.
    if (!currentSkinItemModel) return;
    if (const auto* item = DebugItem(currentSkinItemModel->Outfits, index, "Outfit")) SetOutfit(item->Name);
}

}  // namespace Volley
