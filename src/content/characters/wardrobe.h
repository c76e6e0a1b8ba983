#pragma once

#include <string>
#include <vector>

#include "content/characters/sculpt/figure_sculptor.h"
#include "engine/render/material.h"

// A string of bones that swings from the head.
struct SwingingChain {
    std::vector<NamedBone> bones;
    Vec3 tip;
};

// A mesh for the athlete's skeleton. Its bones are the skeleton's, then those of its chains.
struct Wearable {
    MeshPtr mesh;
    MaterialPtr material;
    std::vector<SwingingChain> chains;
};

struct Hat : Wearable {
    std::string name;
    // The hair's blend shape under it.
    int hairFit = 0;
};

struct Outfit : Wearable {
    std::string name;
};

// A character's own meshes, and the outfits cut to their build. A top includes the trunk beneath it.
struct Person {
    std::string name;
    Wearable body;
    Wearable hair;
    // Shorts and bands, for the team's colour.
    Wearable kit;
    std::vector<Outfit> outfits;
};

// Everything under assets/characters, read once a run. Meshes are sculpted when they are first drawn.
struct Wardrobe {
    static const Wardrobe& Get();

    // Cloth of this colour under a picture from assets/images, if one is named.
    static MaterialPtr Dyed(Color dye, const std::string& decal);

    std::vector<Person> people;
    std::vector<Hat> hats;
};
