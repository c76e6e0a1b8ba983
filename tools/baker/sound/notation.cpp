/*
 * Turns written patterns into timed notes. ParsePattern repeats the bars, AddBar walks the steps
 * of one, and StepNotes makes a note for each pitch that Pitches finds in a step. Notes start with
 * no length and grow with each step that they sound through; `sounding` outlives the bar, so a
 * hold can cross a bar line.
 */
#include "notation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace baker {
namespace {

constexpr float kStrokePitch = 60.0f;
constexpr float kPlainGain = 0.78f;
constexpr float kSoftGain = 0.48f;
constexpr double kStrumGapSeconds = 0.009;
constexpr std::ptrdiff_t kBassNotes = 2;
constexpr std::size_t kSixteenths = 16;

[[noreturn]] void Reject(std::string_view text, std::string_view reason) {
    throw std::invalid_argument("\"" + std::string(text) + "\" " + std::string(reason));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Even empty text gives one piece, so ParsePattern can safely take a remainder by the number
    // of pieces.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::vector<float> ChordPitches(std::string_view step, const Chord& chord) {
    const bool strummed = step == "v" || step == "^";
    // "1" is index 0, the root. A strum starts at index 2, past the bass, so a chord of five
    // pitches strums its last three, and one of two pitches is rejected.
    const std::ptrdiff_t index = strummed ? kBassNotes : step[0] - '1';
    if (index >= std::ssize(chord)) Reject(step, "asks for a note that the bar's chord lacks");
    if (!strummed) return {chord.begin()[index]};
    std::vector<float> pitches(chord.begin() + index, chord.end());
    if (step == "^") std::ranges::reverse(pitches);
    return pitches;
}

std::vector<float> Pitches(std::string_view step, const Chord& chord) {
    if (step == ".") return {};
    if (step == "x") return {kStrokePitch};
    if (step.size() == 1 && step.find_first_of("v^123456789") == 0) return ChordPitches(step, chord);
    std::vector<float> pitches;
    // A step that is nothing but a mark arrives here empty, and ParsePitch rejects it.
    for (const std::string& name : Split(step, '+')) pitches.push_back(ParsePitch(name));
    return pitches;
}

std::vector<Note> StepNotes(std::string_view step, const Chord& chord, Note note) {
    note.gain = step.ends_with('!') ? 1.0f : step.ends_with('?') ? kSoftGain : kPlainGain;
    // A gain other than the plain one means that there is a mark to strip, which holds as long as
    // the three gains differ.
    if (note.gain != kPlainGain) step.remove_suffix(1);
    std::vector<Note> notes;
    for (const float pitch : Pitches(step, chord)) {
        note.pitch = pitch;
        notes.push_back(note);
        // Notes joined by `+` are spread as well: in C4+E4+G4 the last starts 18 ms after the
        // first.
        note.start += kStrumGapSeconds;
    }
    return notes;
}

double StepStart(const Metre& metre, int bar, std::size_t step, std::size_t steps) {
    // Swing applies just to bars written in 16 steps. In a first bar of 2 s with a swing of 0.2,
    // step 1 falls at 0.15 s instead of 0.125 s.
    const bool swung = steps == kSixteenths && step % 2 == 1;
    return metre.barSeconds *
           (bar + (static_cast<double>(step) + (swung ? metre.swing : 0.0)) / static_cast<double>(steps));
}

// `sounding` is the index of the first note that a hold would lengthen.
void AddBar(std::vector<Note>& notes, std::size_t& sounding, std::string_view text, const Metre& metre, int bar) {
    const Chord chord =
        metre.chords.empty() ? Chord() : metre.chords[static_cast<std::size_t>(bar) % metre.chords.size()];
    const std::vector<std::string> steps = Words(text);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] != "-") {
            // A rest adds no notes but still moves this to the end, so a hold after it lengthens
            // nothing.
            sounding = notes.size();
            const Note timed = {.start = StepStart(metre, bar, i, steps.size())};
            std::ranges::copy(StepNotes(steps[i], chord, timed), std::back_inserter(notes));
        }
        const auto stepSeconds = static_cast<float>(metre.barSeconds / static_cast<double>(steps.size()));
        // In a bar of 2 s, "C4 - . ." gives the C4 0.5 s for its own step and 0.5 s for the hold.
        for (std::size_t held = sounding; held < notes.size(); ++held) notes[held].seconds += stepSeconds;
    }
}

}  // namespace

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words = Split(text, ' ');
    std::erase(words, "");
    return words;
}

float ParsePitch(std::string_view name) {
    // The blanks stand for the black keys, so a letter's position is its semitones above C: 4 for
    // E, 5 for F.
    constexpr std::string_view kOctave = "C D EF G A B";
    if (name.size() < 2 || name.size() > 3) Reject(name, "is not a note");
    const std::size_t letter = kOctave.find(name.front());
    const int octave = name.back() - '0';
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    if (letter == kOctave.npos || octave < 0 || octave > 9 || (name.size() == 3) != (accidental != 0)) {
        Reject(name, "is not a note");
    }
    // A4 gives 12 * 5 + 9 = 69.
    return static_cast<float>(12 * (octave + 1) + static_cast<int>(letter) + accidental);
}

int CountBars(std::string_view pattern) { return static_cast<int>(std::ranges::count(pattern, '|')) + 1; }

std::vector<Note> ParsePattern(std::string_view pattern, const Metre& metre, int firstBar, int bars) {
    const std::vector<std::string> written = Split(pattern, '|');
    std::vector<Note> notes;
    std::size_t sounding = 0;
    for (int bar = 0; bar < bars; ++bar) {
        // The written bars repeat from the pattern's own start, while the chords follow the bar's
        // number in the piece.
        AddBar(notes, sounding, written[static_cast<std::size_t>(bar) % written.size()], metre, firstBar + bar);
    }
    return notes;
}

}  // namespace baker
