/*
 * Loads particle effects from JSON assets by name and keeps each for the rest of the run, so that
 * later requests share one object. Named looks in the library first; on a miss it loads the asset
 * and has ReadLayer build each layer, with ReadLook and ReadMotion filling in its appearance and
 * movement.
 */
#include "engine/effects/particle_effect.h"

#include <map>

#include "engine/core/data_node.h"
#include "engine/core/run_static.h"

namespace engine {
namespace {

// The transparent comparison lets a string_view be looked up without making a string. Shared
// ownership keeps an effect alive for its holders even after the library is emptied.
RunStatic<std::map<std::string, std::shared_ptr<const ParticleEffect>, std::less<>>> library;

// A range is two numbers, or one for both.
void ReadRange(const DataNode& data, std::string_view key, Vec2& range) {
    // A lone 3 becomes (3, 3), a range that particles take as a fixed value without a random draw.
    // A missing key leaves the range as it was.
    if (const auto value = data.Find(key)) range = value->IsNumber() ? Vec2(value->As<float>()) : value->As<Vec2>();
}

void ReadLook(const DataNode& data, ParticleLayer& layer) {
    const auto sprite = data["sprite"].As<std::string>();
    // Tested before the sprite is asked for, so that an unknown name is reported through the data
    // that holds it.
    if (!Sprite::Exists(sprite)) data["sprite"].Fail("is no known image");
    layer.brush = {Sprite::Named(sprite), data.Get("additive", false) ? Blend::Additive : Blend::Alpha,
                   data.Get("depthTest", true)};
    if (const auto facing = data.Find("facing")) {
        layer.facing = facing->AsEnum<ParticleLayer::Facing>({"view", "streak", "ground", "ribbon"});
    }
    ReadRange(data, "size", layer.size);
    ReadRange(data, "angle", layer.angle);
    ReadRange(data, "spin", layer.spin);
    data.Read("stretch", layer.stretch);
    data.Read("tints", layer.tints);
    // Without these keys the layer keeps the curve and gradient it was created with.
    if (const auto curve = data.Find("sizeOverLife")) layer.sizeOverLife = Curve::Read(*curve);
    if (const auto colors = data.Find("colorOverLife")) layer.colorOverLife = Gradient::Read(*colors);
}

void ReadMotion(const DataNode& data, ParticleLayer& layer) {
    data.Read("attached", layer.attached);
    data.Read("offset", layer.offset);
    data.Read("radius", layer.radius);
    data.Read("direction", layer.direction);
    ReadRange(data, "spread", layer.spread);
    ReadRange(data, "speed", layer.speed);
    data.Read("gravity", layer.gravity);
    data.Read("drag", layer.drag);
}

ParticleLayer ReadLayer(const DataNode& data) {
    ParticleLayer layer;
    data.Read("burst", layer.burst);
    data.Read("perSecond", layer.perSecond);
    data.Read("perMetre", layer.perMetre);
    ReadRange(data, "life", layer.life);
    ReadLook(data, layer);
    ReadMotion(data, layer);
    return layer;
}

}  // namespace

std::shared_ptr<const ParticleEffect> ParticleEffect::Named(std::string_view name) {
    if (const auto known = library->find(name); known != library->end()) return known->second;
    const DataNode data = DataNode::LoadAsset("effects/" + std::string(name) + ".json");
    // An effect that gives neither key lasts 0 seconds and does not loop.
    ParticleEffect effect{data.Get("seconds", 0.0f), data.Get("loops", false), {}};
    for (const DataNode& layer : data["layers"].Items(1)) effect.layers.push_back(ReadLayer(layer));
    // Stored only once all its layers are read, so the library never holds a half-built effect.
    return (*library)[std::string(name)] = std::make_shared<ParticleEffect>(std::move(effect));
}

}  // namespace engine
