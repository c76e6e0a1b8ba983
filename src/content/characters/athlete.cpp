/*
 * Builds athletes and links their kits to the team colours. AddAthlete gives the owner one kit
 * renderer and a CharacterSkin, then adds a hidden, fully dressed model for each person in the
 * wardrobe and one more for the slot's default character. When the skin changes its model, the
 * active one lends the kit its mesh and bones. The colour switchers find that kit by its name, so
 * they need athletes that AddAthlete has already made.
 */
#include "content/characters/athlete.h"

#include "content/characters/dressing.h"
#include "engine/effects/particle_emitter.h"
#include "engine/scene/template.h"

namespace {

constexpr const char* kKitName = "TeamKit";
// Without the card game each slot shows its default character, under one of these names.
constexpr std::array kPlainModelNames{"Player01", "Player02"};
constexpr Vec3 kBrow{0.0f, 0.24f, 0.0f};

CharacterColors ReadTeamColors() {
    const DataNode data = DataNode::LoadAsset("characters/team_colors.json");
    CharacterColors colors;
    for (const DataNode& entry : data["colors"].Items(kColorTypeCount)) {
        const Color color = entry.As<Color>();
        // The size is taken before the entry goes in, so the first colour gets ColorType 0, the
        // second 1 and so on: the file must list them in the order of the enum.
        colors.list[static_cast<ColorType>(colors.list.size())] = {
            color, Wardrobe::Dyed(color, data["decal"].As<std::string>()),
            Wardrobe::Dyed(color, data["pantDecal"].As<std::string>())};
    }
    return colors;
}

RunStatic<CharacterColors> teamColors(ReadTeamColors);

void AddEffects(CharacterModel& model) {
    const auto on = [&](const char* bone, const char* effect, const Vec3& offset) -> ParticleEmitter& {
        return model.Self().FindDescendant(bone)->AddChild(effect, offset).Add<ParticleEmitter>(effect);
    };
    model.FX_footstepL = on("FootL", "footstep", {});
    model.FX_footstepR = on("FootR", "footstep", {});
    model.FX_exhaust = on("Head", "exhaust", kBrow);
}

// Until the skin chooses, the model has no hat and the first outfit.
void AddHatsAndOutfits(CharacterSkin::SkinItemModel& item, const Person& person, const Dressing& dressing) {
    CharacterModel& model = *item.Model;
    for (const Hat& hat : Wardrobe::Get().hats) {
        const auto worn = dressing.Wear(hat, hat.name);
        worn.renderer.Self().SetActive(false);
        // The size before push_back is the hat's index in _hatsRenderer, so this line has to come
        // before the next one: the first hat gets 0.
        item.Hats.push_back({{hat.name}, static_cast<int>(model._hatsRenderer.size()), hat.material});
        model._hatsRenderer.push_back({worn.renderer, true, hat.hairFit});
        model._physicBones.insert(model._physicBones.end(), worn.springs.begin(), worn.springs.end());
    }
    for (const Outfit& outfit : person.outfits) {
        const auto worn = dressing.Wear(outfit, outfit.name);
        // True only for the first outfit, because item.Outfits gets its entry at the end of each
        // pass.
        worn.renderer.Self().SetActive(item.Outfits.empty());
        model._outfitRenderers.push_back({.TopRenderer = worn.renderer});
        item.Outfits.push_back({{outfit.name}, static_cast<int>(model._outfitRenderers.size()), outfit.material});
    }
}

void AddModel(CharacterSkin& skin, SkinnedMeshRenderer& kit, const Person& person, const std::string& name,
              AthleteRole role) {
    CharacterModel& model = AddAthleteRig(skin.Self(), name, role);
    model.Self().SetActive(false);
    const Dressing dressing(model.Self());
    dressing.Wear(person.body, "Body");
    const auto hair = dressing.Wear(person.hair, "Hair");
    model._hairSmr = hair.renderer;
    // An assignment, so it must come before AddHatsAndOutfits appends the hats' springs, which
    // would otherwise be lost.
    model._physicBones = hair.springs;
    AddEffects(model);
    AddHatsAndOutfits(skin.skinItemModels.emplace_back(CharacterSkin::SkinItemModel{{name}, model}), person, dressing);

    // One kit serves all the models, so that it keeps its colour from one to the next.
    skin.OnModelChanged.Subscribe(&model, [&model, &kit, mesh = person.kit.mesh, bones = dressing.Bones()] {
        // Each model has such a handler and only that of an active model acts. It sets mesh and
        // bones together, as the mesh has to follow that model's skeleton, and leaves the material
        // alone.
        if (model.Self().IsActive()) std::tie(kit.mesh, kit.bones) = std::tie(mesh, bones);
    });
}

Handle<MeshRenderer> KitOf(Handle<CharacterSkin> athlete) {
    return athlete->Self().FindDescendant(kKitName)->Get<MeshRenderer>();
}

}  // namespace

const CharacterColors& TeamColors() { return *teamColors; }

CharacterSkin& AddAthlete(Object& owner, const AthleteSetup& setup) {
    const BuildScope building;
    const MaterialPtr cloth = TeamColors().list.at(setup.isEnemy ? ColorType::Red : ColorType::Blue).material;
    // Starts without a mesh; a handler from AddModel supplies it when the skin changes its model.
    auto& kit = owner.AddChild(kKitName).Add<SkinnedMeshRenderer>(nullptr, cloth, Shadow::Moving);
    auto& skin = owner.Add<CharacterSkin>();
    skin.isEnemy = setup.isEnemy;
    skin.isFirstModel = setup.slot == 0;
    skin.destroyOtherModels = setup.role == AthleteRole::Playing;

    const auto& people = Wardrobe::Get().people;
    for (const Person& person : people) AddModel(skin, kit, person, person.name, setup.role);
    // Opponents are by default the next two characters, so that nobody faces their own twin.
    const int firstDefault = setup.isEnemy ? 2 : 0;
    // These indexes fit skinItemModels too, as the loop above adds the models in the order of
    // people.
    skin.defaultModelFirstIndex = firstDefault;
    skin.defaultModelSecondIndex = firstDefault + 1;
    // Allies default to people 0 and 1, opponents to 2 and 3: slot 1 of the opponents takes 2 + 1
    // = 3. The wardrobe must hold four people for that, or at() throws.
    AddModel(skin, kit, people.at(firstDefault + setup.slot), kPlainModelNames.at(setup.slot), setup.role);
    return skin;
}

InGameCharacterColorsSwitcher& AddTeamColors(Object& object, const AthletePair& allies, const AthletePair& enemies) {
    const BuildScope building;
    auto& switcher = object.Add<InGameCharacterColorsSwitcher>();
    switcher.characterColors = TeamColors();
    switcher.allyMr1 = KitOf(allies[0]);
    switcher.allyMr2 = KitOf(allies[1]);
    switcher.enemyMr1 = KitOf(enemies[0]);
    switcher.enemyMr2 = KitOf(enemies[1]);
    return switcher;
}

MenuCharactersColorSwitcher& AddMenuTeamColors(Object& object, const AthletePair& athletes) {
    const BuildScope building;
    auto& switcher = object.Add<MenuCharactersColorSwitcher>();
    switcher.characterColors = TeamColors();
    switcher.meshRenderer1 = KitOf(athletes[0]);
    switcher.meshRenderer2 = KitOf(athletes[1]);
    return switcher;
}
