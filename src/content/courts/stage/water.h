#pragma once

#include <vector>

#include "content/courts/stage/stage.h"

struct Water {
    Color shallow = Color::Hex(0x4FE0D2);
    Color deep = Color::Hex(0x0E8FB8);
    // Added on wavelets.
    Color crest{0.22f, 0.22f, 0.18f};
    Color foam = kWhite;
    Color wetSand = Color::Hex(0xCFA263);
    // How far out the water has become deep.
    float shelfMetres = 30.0f;
};

// The sea all round an island, with surf. The coast is a few points (x and z), clockwise seen from above and
// all in sight of the court; its corners are rounded off.
void AddCoast(Stage& stage, std::vector<Vec2> coast, const Water& water);

// Open sea from horizon to horizon.
void AddOpenSea(Stage& stage, float height, const Water& water);
