#pragma once

#include "content/courts/stage/stage.h"

// Wind-rippled sand or snow. Areas are in x and z.
struct Sand {
    Rect area;
    Color light = Color::Hex(0xFBE6B0);
    Color dark = Color::Hex(0xF0CE8C);
    // Multiplies the troughs of the ripples.
    Color trough = Color::Hex(0xEBDFCE);
};

void AddSand(Stage& stage, const Sand& sand);

// Two trails of footprints behind the near baseline, where the camera sees nothing else.
void AddFootprints(Stage& stage, Color color);

// A floor of repeating tiles, images/courts/<pattern>.svg, around a hole for the court.
struct Floor {
    Rect area;
    Rect hole;
    std::string pattern;
    float tileMetres = 3.0f;
    Color color;
};

void AddFloor(Stage& stage, const Floor& floor);
