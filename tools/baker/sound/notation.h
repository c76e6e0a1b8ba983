#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "recipe.h"

namespace baker {

// A chord's pitches: the bass's root and fifth, then the notes that are strummed, from low to high.
using Chord = std::vector<float>;

// What the tracks of one piece share. A bar has four beats.
struct Metre {
    double barSeconds = 0.0;
    // How late every second sixteenth falls, as a share of its length.
    double swing = 0.0;
    // One a bar, repeating.
    std::vector<Chord> chords;
};

std::vector<std::string> Words(std::string_view text);

// "C4", "F#3" or "Bb5" as a note number. Throws std::invalid_argument for anything else.
float ParsePitch(std::string_view name);

int CountBars(std::string_view pattern);

// The notes of `pattern`, repeated to fill `bars` bars from bar `firstBar` (counted from 0).
// Bars are parted by `|`, and the steps of a bar share it evenly. A step is one of
//   C4, C4+E4   notes           1 to 9   that note of the bar's chord
//   x           a plain stroke  v, ^     the chord, strummed down or up
//   .           a rest          -        holds the step before
// and may end in `!` (loud) or `?` (soft). Throws std::invalid_argument for anything else.
std::vector<Note> ParsePattern(std::string_view pattern, const Metre& metre, int firstBar, int bars);

}  // namespace baker
