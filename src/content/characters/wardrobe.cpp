/*
 * Reads the character data into people, hats and outfits, pairing a mesh recipe with a material
 * and swinging chains for each wearable. ReadWardrobe drives the loading, and a Tailor binds the
 * shared parts to one person's data so that Make can sculpt pieces to that build. Outfit meshes
 * are made per person, while their materials are shared. Wardrobe::Get hands out the one shared
 * result.
 */
#include "content/characters/wardrobe.h"

#include "content/characters/athlete_rig.h"
#include "content/characters/sculpt/scalp.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace {

DataNode Load(const std::string& name) { return DataNode::LoadAsset("characters/" + name + ".json"); }

std::vector<SwingingChain> ReadChains(const DataNode& piece) {
    std::vector<SwingingChain> chains;
    if (!piece.Has("chains")) return chains;
    for (const DataNode& joints : piece["chains"].Members()) {
        SwingingChain& chain = chains.emplace_back();
        for (const DataNode& joint : joints.Items(2)) {
            // Joints are named by the chain's key and their index, so a key "tail" gives "tail0",
            // "tail1" and so on.
            chain.bones.push_back({joints.Key() + std::to_string(chain.bones.size()), joint.As<Vec3>()});
        }
        // The last joint is only the tip and gets no bone: three joints make two bones and a tip.
        // A chain needs at least two, because Dressing measures the tip from the last bone.
        chain.tip = chain.bones.back().position;
        chain.bones.pop_back();
    }
    return chains;
}

// The athlete's bones come first, then those of the chains. Vertices refer to bones by this order,
// and Dressing::Wear has to build the renderer's list the same way.
std::vector<NamedBone> BonesWith(const std::vector<SwingingChain>& chains) {
    std::vector<NamedBone> bones;
    for (const auto& bone : AthleteMachine()->skeleton.bones) bones.push_back({bone.name, bone.restPosition});
    for (const SwingingChain& chain : chains) bones.insert(bones.end(), chain.bones.begin(), chain.bones.end());
    return bones;
}

// Makes the wearables of one person's build and colours.
struct Tailor {
    // `common` are shapes that everyone has, besides the piece's own.
    Wearable Make(const DataNode& piece, MaterialPtr material, std::optional<DataNode> common = {},
                  bool isHair = false) const {
        const auto chains = ReadChains(piece);
        // Everything is captured by value, the tailor included, so the recipe does not depend on a
        // tailor that lasts for just one pass of a loop.
        const auto sculpt = [=, *this] {
            FigureSculptor sculptor(parts, person, BonesWith(chains));
            if (common) sculptor.Add(*common);
            sculptor.Add(piece["shapes"]);
            MeshData mesh = sculptor.Take();
            // The hair fits store one offset per vertex, so they are made after the last shape has
            // been added. Taking the mesh leaves the sculptor's bones in place for the lookup.
            if (isHair) Scalp::AddHairFits(mesh, sculptor.BoneIndex("Head"));
            return mesh;
        };
        return {Mesh::Lazy(sculpt), std::move(material), chains};
    }

    DataNode parts;
    DataNode person;
};

MaterialPtr MaterialOf(const DataNode& piece) {
    const auto decal = piece.Get<std::string>("decal", "");
    // An empty name means no decal; any other has to be a known sprite before Dyed asks for its
    // size.
    if (!decal.empty() && !Sprite::Exists(decal)) piece["decal"].Fail("is no known image");
    MaterialPtr material = Wardrobe::Dyed(kWhite, decal);
    material->SetFloat("_Gloss", piece.Get("gloss", 0.0f));
    return material;
}

// Body and hair carry their own materials, while the kit is made without one. Outfits are filled
// in later by ReadWardrobe.
Person ReadPerson(const DataNode& data, const Tailor& tailor, const DataNode& anatomy) {
    return {data.Key(), tailor.Make(data["body"], MaterialOf(data["body"]), anatomy["body"]),
            tailor.Make(data["hair"], MaterialOf(data["hair"]), {}, /*isHair=*/true),
            tailor.Make(anatomy["kits"][data["kit"].As<std::string>()], nullptr)};
}

Hat ReadHat(const DataNode& data, const Tailor& tailor) {
    // These names are in the order of Scalp::HairFit, whose values follow the order of the hair's
    // blend shapes, so the three lists must change together.
    return {tailor.Make(data, MaterialOf(data)), data.Key(), data["hairFit"].AsEnum<int>({"band", "crown", "tight"})};
}

Wardrobe ReadWardrobe() {
    const DataNode anatomy = Load("anatomy");
    const auto outfits = Load("outfits").Members();
    std::vector<MaterialPtr> cloths;
    // One material per outfit, at the same index, made before the loop so that it can be used for
    // everyone.
    std::ranges::transform(outfits, std::back_inserter(cloths), MaterialOf);

    Wardrobe wardrobe;
    for (const DataNode& data : Load("people").Members()) {
        const Tailor tailor{anatomy["parts"], data};
        // The reference is good only until the next person is added, since the vector may then
        // move its elements.
        Person& person = wardrobe.people.emplace_back(ReadPerson(data, tailor, anatomy));
        for (size_t i = 0; i < outfits.size(); ++i)
            person.outfits.push_back({tailor.Make(outfits[i], cloths[i]), outfits[i].Key()});
    }
    // Hats are the same on everyone.
    for (const DataNode& data : Load("hats").Members())
        wardrobe.hats.push_back(ReadHat(data, {anatomy["parts"], data}));
    return wardrobe;
}

RunStatic<Wardrobe> shared(ReadWardrobe);

}  // namespace

const Wardrobe& Wardrobe::Get() { return *shared; }

MaterialPtr Wardrobe::Dyed(Color dye, const std::string& decal) {
    MaterialPtr material = Material::Lit();
    material->shader = "athlete";
    material->SetColor("_Dye", dye);
    if (!decal.empty()) {
        // The drawing is rasterised at the sprite's own size, rounded to whole pixels.
        const Vec2 size = Sprite::Named(decal).Size();
        material->texture = Texture::FromSvg(decal, RoundToInt(size.x), RoundToInt(size.y), {.mipmaps = true});
    }
    return material;
}
