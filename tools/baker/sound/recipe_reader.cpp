/*
 * Turns the data node of a sound into recipes, one for each variant or a single one when there are
 * none. For each recipe the metre is read first, because written notes take their timing from it.
 * Then each track gets its notes, either parsed from a pattern or drawn at random, and its
 * instrument. One noise source, seeded by the recipe's name, runs through all the tracks, so
 * adding or moving a scattered track changes the draws of those after it.
 */
#include "recipe_reader.h"

#include <stdexcept>

#include "instrument_reader.h"
#include "noise.h"
#include "notation.h"
#include "stereo.h"

namespace baker {
namespace {

using engine::DataNode;

// A bar is four beats, so a tempo of 120 gives 240 / 120 = 2 seconds.
constexpr double kSecondsPerBarAtOneBeatAMinute = 240.0;
constexpr float kUsualTempo = 120.0f;
constexpr float kUsualRoomSeconds = 0.5f;
constexpr float kCleanDrive = 0.2f;
constexpr float kUsualHold = 0.2f;
constexpr float kSoftestScatter = 0.35f;
constexpr float kWidestScatter = 0.85f;

// Reports a fault in the notation as one of `node`.
template <class Parse>
auto Parsed(const DataNode& node, Parse parse) {
    // Other kinds of exception pass through unchanged. Fail must not return, since there is no
    // value to give back after it.
    try {
        return parse();
    } catch (const std::invalid_argument& error) {
        node.Fail(error.what());
    }
}

Chord ReadChord(const DataNode& node) {
    Chord chord;
    for (const std::string& name : Words(node.As<std::string>())) {
        chord.push_back(Parsed(node, [&] { return ParsePitch(name); }));
    }
    return chord;
}

Metre ReadMetre(const DataNode& node, const Library& library) {
    Metre metre = {.barSeconds = kSecondsPerBarAtOneBeatAMinute / ReadPositive(node, "tempo", kUsualTempo),
                   .swing = ReadPositive(node, "swing", 0.0f)};
    // The chords keep the order in which they are written, and a name may come up more than once.
    // Without the key the list stays empty.
    for (const std::string& name : Words(node.Get<std::string>("chords", ""))) {
        metre.chords.push_back(ReadChord(library.chords[name]));
    }
    return metre;
}

// A long pattern is written as several lines, each of whole bars.
std::string ReadPattern(const DataNode& track) {
    const auto play = track.Find("play");
    // A missing pattern becomes a single "x", and a plain string is taken as it is. Only a list
    // goes on to be joined, with a bar line between its items: "x..." and "x.x." give "x...|x.x.".
    if (!play || play->IsString()) return track.Get<std::string>("play", "x");
    std::string pattern;
    for (const DataNode& line : play->Items(1)) pattern += (pattern.empty() ? "" : "|") + line.As<std::string>();
    return pattern;
}

std::vector<Note> ReadWrittenNotes(const DataNode& track, const Metre& metre, int loopBars) {
    const std::string pattern = ReadPattern(track);
    int first = 1;
    // A looping sound fills its whole loop by default, while any other lasts as many bars as its
    // pattern has.
    int last = loopBars > 0 ? loopBars : CountBars(pattern);
    if (const auto bars = track.Find("bars")) {
        first = bars->Items(2)[0].As<int>();
        last = bars->Items(2)[1].As<int>();
        if (first < 1 || last < first) bars->Fail("must be a first and a last bar, counted from 1");
    }
    // Bars are counted from 1 in the data and from 0 here, and the last one is included: [3, 4]
    // becomes a start of 2 and a length of 2.
    return Parsed(track, [&] { return ParsePattern(pattern, metre, first - 1, last - first + 1); });
}

// A crowd: many notes at random moments, pitches, strengths and places.
std::vector<Note> ReadScatteredNotes(const DataNode& node, Noise& noise) {
    const float low = Parsed(node, [&] { return ParsePitch(node.Get<std::string>("low", "C4")); });
    const float high = Parsed(node, [&] { return ParsePitch(node.Get<std::string>("high", "C5")); });
    const float seconds = ReadPositive(node, "seconds", 1.0f);
    const float hold = ReadPositive(node, "hold", kUsualHold);
    std::vector<Note> notes;
    // A count of zero or less gives no notes, which ReadRecipe then reports as a fault of the
    // track.
    for (int left = node["count"].As<int>(); left > 0; --left) {
        // Members in braces are evaluated from first to last, so the draws come in a fixed order.
        // Reordering them, or adding one, changes every scattered sound.
        notes.push_back({.start = noise.Between(0.0f, seconds),
                         .seconds = hold * noise.Between(0.5f, 1.5f),
                         .pitch = noise.Between(low, high),
                         .gain = noise.Between(kSoftestScatter, 1.0f),
                         .pan = kWidestScatter * noise.Signed()});
    }
    return notes;
}

Track ReadTrack(const DataNode& node, const Library& library, std::vector<Note> notes) {
    const float transpose = node.Get("transpose", 0.0f);
    const float pan = node.Get("pan", 0.0f);
    // The track's transposition and pan come on top of what each note has already. The sum of the
    // pans is not limited here.
    for (Note& note : notes) {
        note.pitch += transpose;
        note.pan += pan;
    }
    // A track's own layers win over a named instrument, which is then not looked up at all.
    const DataNode layers =
        node.Has("layers") ? node["layers"] : library.instruments[node["instrument"].As<std::string>()];
    return {ReadInstrument(layers), std::move(notes), GainOfDb(node.Get("db", 0.0f)), node.Get("room", 0.0f)};
}

Recipe ReadRecipe(const DataNode& node, const Library& library, std::string name, float detune) {
    const Metre metre = ReadMetre(node, library);
    const int loopBars = node.Get("loopBars", 0);
    // Must come before the name is moved into the recipe below. Since variants differ in name,
    // "hit_1" and "hit_2" also get noise from different seeds.
    Noise noise(name);
    Recipe recipe = {.name = std::move(name),
                     .detune = detune,
                     .roomSeconds = ReadPositive(node, "roomSeconds", kUsualRoomSeconds),
                     .peakDb = node["peakDb"].As<float>(),
                     .drive = ReadPositive(node, "drive", kCleanDrive)};
    // Set for loops alone: 4 bars at a tempo of 120 make 8 seconds.
    if (loopBars > 0) recipe.loopSeconds = loopBars * metre.barSeconds;
    for (const DataNode& track : node["tracks"].Items(1)) {
        const auto scatter = track.Find("scatter");
        std::vector<Note> notes =
            scatter ? ReadScatteredNotes(*scatter, noise) : ReadWrittenNotes(track, metre, loopBars);
        if (notes.empty()) track.Fail("plays no note");
        recipe.tracks.push_back(ReadTrack(track, library, std::move(notes)));
    }
    return recipe;
}

}  // namespace

std::vector<Recipe> ReadRecipes(const DataNode& node, const Library& library) {
    const auto variants = node.Find("variants");
    if (!variants) return {ReadRecipe(node, library, node.Key(), 0.0f)};
    std::vector<Recipe> recipes;
    for (const float detune : variants->As<std::vector<float>>()) {
        // The size before the push is the number of variants done, so the suffixes count from 1.
        recipes.push_back(ReadRecipe(node, library, node.Key() + "_" + std::to_string(recipes.size() + 1), detune));
    }
    return recipes;
}

}  // namespace baker
