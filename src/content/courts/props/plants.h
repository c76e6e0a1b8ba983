#pragma once

#include "content/courts/stage/sculptor.h"

struct Foliage {
    Color dark = Color::Hex(0x1E9E4B);
    Color light = Color::Hex(0x86DB45);
};

// About 6 m tall, leaning toward its right.
void Palm(Sculptor& s, Spot spot, Foliage foliage = {});
// A rosette of broad leaves, 1 m high.
void Fern(Sculptor& s, Spot spot, Foliage foliage = {});
void Bush(Sculptor& s, Spot spot, Foliage foliage = {});
void FloweringBush(Sculptor& s, Spot spot, Color petals);
void GrassTuft(Sculptor& s, Spot spot, Foliage foliage = {});
// 4.5 m tall, laden with snow.
void Pine(Sculptor& s, Spot spot);
void DeadTree(Sculptor& s, Spot spot);
