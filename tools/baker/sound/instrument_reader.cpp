/*
 * Turns parsed data into instruments, layer by layer. ReadLayer gathers the envelope, the motion
 * and the filters, and what is not written keeps a fallback or the default of its struct. Most
 * numbers pass through Positive, which reports a bad one on its own node.
 */
#include "instrument_reader.h"

namespace baker {
namespace {

using engine::DataNode;

// Short enough to be heard as instant, long enough not to click.
constexpr float kQuickestAttack = 0.001f;
constexpr float kFlatQ = 0.707f;

// Zero is refused too, so a sustain or delay of 0 is had by leaving the member out.
float Positive(const DataNode& node) {
    const float value = node.As<float>();
    if (value <= 0.0f) node.Fail("must be above 0");
    return value;
}

Filter ReadFilter(const DataNode& node) {
    Filter filter = {.pass = node["pass"].AsEnum<Pass>({"low", "band", "high"}),
                     .hz = Positive(node["hz"]),
                     .q = ReadPositive(node, "q", kFlatQ)};
    // `seconds` is read just when there is a `from`. Otherwise it stays 0, which ApplyFilter takes
    // for a fixed frequency.
    if (const auto from = node.Find("from")) {
        filter.from = Positive(*from);
        filter.seconds = Positive(node["seconds"]);
    }
    return filter;
}

Envelope ReadEnvelope(const DataNode& node) {
    Envelope envelope = {.attack = ReadPositive(node, "attack", kQuickestAttack),
                         .decay = ReadPositive(node, "decay", 1.0f),
                         .sustain = ReadPositive(node, "sustain", 0.0f)};
    // With a sustain above 0 the release is read without checking that it is there, as a held
    // level does not ring out by itself.
    if (node.Has("release") || envelope.sustain > 0.0f) envelope.release = Positive(node["release"]);
    return envelope;
}

void ReadMotion(const DataNode& node, Layer& layer) {
    // The slide, like the semitones of a bend, may be negative: -12 drops the pitch by an octave a
    // second.
    node.Read("slide", layer.slide);
    if (const auto bend = node.Find("bend"))
        layer.bend = {(*bend)["semitones"].As<float>(), Positive((*bend)["seconds"])};
    if (const auto vibrato = node.Find("vibrato")) {
        // Without an onset the vibrato has its full width from the start.
        layer.vibrato = {Positive((*vibrato)["hz"]), Positive((*vibrato)["semitones"]),
                         ReadPositive(*vibrato, "onset", 0.0f)};
    }
    if (const auto tremolo = node.Find("tremolo"))
        layer.tremolo = {Positive((*tremolo)["hz"]), Positive((*tremolo)["depth"])};
    if (const auto modulator = node.Find("modulator")) {
        layer.modulator = {Positive((*modulator)["ratio"]), Positive((*modulator)["depth"]),
                           Positive((*modulator)["decay"])};
    }
}

Layer ReadLayer(const DataNode& node) {
    Layer layer = {.wave = node["wave"].AsEnum<Wave>({"sine", "triangle", "saw", "square", "noise", "string"}),
                   .ratio = ReadPositive(node, "ratio", 1.0f),
                   .gain = ReadPositive(node, "gain", 1.0f),
                   .pan = node.Get("pan", 0.0f),
                   .delay = ReadPositive(node, "delay", 0.0f),
                   .envelope = ReadEnvelope(node)};
    if (const auto hz = node.Find("hz")) layer.hz = Positive(*hz);
    ReadMotion(node, layer);
    if (const auto filters = node.Find("filters")) {
        for (const DataNode& filter : filters->Items()) layer.filters.push_back(ReadFilter(filter));
    }
    return layer;
}

}  // namespace

// A member that is there but not above 0 fails instead of falling back. The fallback itself is not
// checked, so it may be 0.
float ReadPositive(const DataNode& node, std::string_view key, float fallback) {
    const auto member = node.Find(key);
    return member ? Positive(*member) : fallback;
}

Instrument ReadInstrument(const DataNode& layers) {
    Instrument instrument;
    for (const DataNode& layer : layers.Items(1)) instrument.push_back(ReadLayer(layer));
    return instrument;
}

}  // namespace baker
