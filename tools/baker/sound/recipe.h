#pragma once

#include <optional>
#include <string>
#include <vector>

// What the files under assets/sounds/ describe. Times are in seconds; a decay or a release is the
// time to fall by 60 dB. Pitches are note numbers: semitones, with 69 for the A of 440 Hz.
namespace baker {

enum class Wave { Sine, Triangle, Saw, Square, Noise, String };
enum class Pass { Low, Band, High };

// Opens at `from` Hz and settles on `hz` with the time constant `seconds`.
struct Filter {
    Pass pass = Pass::Low;
    float hz = 0.0f;
    float from = 0.0f;
    float seconds = 0.0f;
    float q = 0.0f;
};

struct Envelope {
    float attack = 0.0f;
    float decay = 0.0f;
    float sustain = 0.0f;
    // Without one the sound rings out, however long its note is.
    std::optional<float> release;
};

// Starts `semitones` off the pitch and settles with the time constant `seconds`.
struct Bend {
    float semitones = 0.0f;
    float seconds = 1.0f;
};

struct Vibrato {
    float hz = 0.0f;
    float semitones = 0.0f;
    float onset = 0.0f;
};

struct Tremolo {
    float hz = 0.0f;
    float depth = 0.0f;
};

// A sine at `ratio` times the pitch that pushes a sine wave's phase by up to `depth` radians.
struct Modulator {
    float ratio = 1.0f;
    float depth = 0.0f;
    float decay = 1.0f;
};

// One oscillator with its filters and envelope. It peaks at `gain`, whatever the filters take away.
struct Layer {
    Wave wave = Wave::Sine;
    // Without one the layer sounds at `ratio` times its note.
    std::optional<float> hz;
    float ratio = 1.0f;
    float gain = 1.0f;
    float pan = 0.0f;
    float delay = 0.0f;
    // Semitones a second.
    float slide = 0.0f;
    Envelope envelope;
    Bend bend;
    Vibrato vibrato;
    Tremolo tremolo;
    Modulator modulator;
    std::vector<Filter> filters;
};

using Instrument = std::vector<Layer>;

struct Note {
    double start = 0.0;
    float seconds = 0.0f;
    float pitch = 0.0f;
    float gain = 1.0f;
    float pan = 0.0f;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    // The peak of a note of full gain.
    float gain = 1.0f;
    // How much of the track goes to the reverberation.
    float room = 0.0f;
};

struct Recipe {
    std::string name;
    std::vector<Track> tracks;
    // Semitones by which every pitch and filter is moved: what tells a sound's variants apart.
    float detune = 0.0f;
    float roomSeconds = 0.0f;
    float peakDb = 0.0f;
    // How hard the loudest peaks are rounded off, for punch; 1 takes about 2.4 dB from them.
    float drive = 0.0f;
    std::optional<double> loopSeconds;
};

}  // namespace baker
