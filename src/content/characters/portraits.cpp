/*
 * Registers card sprites whose painter builds a temporary athlete, dresses it, photographs it and
 * inks an outline around the result. Define ties the steps together: Pose makes the subject,
 * ViewOf places an orthographic camera on it, and Outlined finishes the bitmap. The subject lives
 * only for the length of one painting.
 */
#include "content/characters/portraits.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/characters/athlete_rig.h"
#include "content/characters/dressing.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace {

constexpr Vec2 kPictureSize{256.0f};
constexpr Color kInk = Color::Hex(0x14284B);
// Of the picture's width.
constexpr float kOutlineWidth = 0.016f;

struct Framing {
    Vec3 centre;
    // In metres.
    float height;
    Vec3 viewAngles;
};

constexpr Framing kBust{{0.0f, 1.5f, 0.0f}, 0.72f, {4.0f, 164.0f, 0.0f}};
// A height of zero asks ViewOf to measure the subject, and the centre is then only the starting
// point for that measurement.
constexpr Framing kHat{{0.0f, 1.63f, -0.02f}, 0.0f, {26.0f, 135.0f, 0.0f}};
constexpr Framing kTop{{0.0f, 1.11f, 0.0f}, 0.0f, {6.0f, 168.0f, 0.0f}};

// Frames what is shown as closely as it fits, unless the framing has a height of its own.
View ViewOf(const Object& subject, Framing framing) {
    constexpr float kMargin = 1.12f;
    constexpr float kDistance = 3.0f;
    const Quat rotation = Euler(framing.viewAngles);
    if (framing.height == 0.0f) {
        // The bounds start inside out, so the first vertex replaces both corners.
        Rect seen{Vec2(kDistance), Vec2(-kDistance)};
        for (const auto& renderer : subject.GetAllInChildren<SkinnedMeshRenderer>()) {
            for (const Vertex& vertex : renderer->Posed()) {
                // The inverse rotation brings the vertex into the camera's axes, where x and y are
                // its place in the picture.
                const Vec2 point(glm::conjugate(rotation) * (vertex.position - framing.centre));
                seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
            }
        }
        // The middle of the bounds is in camera axes, so it is turned back before it moves the
        // centre.
        framing.centre += rotation * Vec3(seen.Center(), 0.0f);
        framing.height = std::max(seen.Width(), seen.Height()) * kMargin;
    }
    const float half = framing.height / 2.0f;
    // The camera stands 3 metres back and sees from 0 to 6 metres deep, which puts the centre
    // halfway through the range.
    return {framing.centre - rotation * kForward * kDistance, rotation,
            glm::ortho(-half, half, -half, half, 0.0f, 2.0f * kDistance)};
}

Lighting StudioLight() { return {.toSun{0.45f, 0.55f, 0.75f}, .shade{0.76f, 0.76f, 0.88f}, .thickestHaze = 0.0f}; }

// The picture over an inked copy of its own silhouette, a little larger all round.
Bitmap Outlined(const Bitmap& picture) {
    constexpr int kDirections = 16;
    // At a width of 256 this is 0.016 * 256 = 4.096 pixels, so the straight offsets round to 4.
    const float reach = kOutlineWidth * static_cast<float>(picture.Width());
    std::vector<glm::ivec2> offsets;
    for (int i = 0; i < kDirections; ++i)
        offsets.emplace_back(glm::round(AngleAxis(360.0f * i / kDirections, kForward) * kRight * reach));

    Bitmap outlined = picture;
    const glm::ivec2 last(picture.Width() - 1, picture.Height() - 1);
    for (int y = 0; y <= last.y; ++y) {
        for (int x = 0; x <= last.x; ++x) {
            const Color own = picture.At(x, y).ToColor();
            if (own.a == 1.0f) continue;
            // Soft edge pixels are blended toward the ink by their own alpha, so no pale fringe
            // shows between picture and outline. A fully clear pixel becomes plain ink with alpha
            // 0, and stays unseen unless the silhouette is within reach.
            Rgba8& pixel = outlined.At(x, y) = Lerp(kInk, own, own.a).WithAlpha(own.a);
            for (const glm::ivec2& offset : offsets) {
                const glm::ivec2 near = glm::clamp(glm::ivec2(x, y) + offset, glm::ivec2(0), last);
                // Alpha is read from the untouched picture. Reading it from the outlined copy
                // would let the ink spread on from pixels that were just inked.
                pixel.a = std::max(pixel.a, picture.At(near.x, near.y).a);
            }
        }
    }
    return outlined;
}

Object& Pose(const std::vector<const Wearable*>& wearables) {
    constexpr float kArmDrop = 34.0f;
    const BuildScope building;
    Object& subject = Object::Create("Portrait");
    AddBones(subject, AthleteMachine()->skeleton);
    // The dressing comes before the arms are lowered, because it needs the bones in their rest
    // pose.
    const Dressing dressing(subject);
    for (const Wearable* wearable : wearables) dressing.Wear(*wearable, "Worn");
    subject.FindDescendant("UpperArmL")->SetLocalRotation(AngleAxis(kArmDrop, kForward));
    subject.FindDescendant("UpperArmR")->SetLocalRotation(AngleAxis(-kArmDrop, kForward));
    return subject;
}

void Define(const std::string& name, const Framing& framing, const std::vector<const Wearable*>& wearables) {
    // The list is captured by value, but its pointers lead into the wardrobe, which has to outlive
    // the sprites.
    Sprite::Painted("cards/" + name, kPictureSize, [framing, wearables](int width, int height) {
        Object& subject = Pose(wearables);
        const auto picture = Rendering::Photograph(subject, ViewOf(subject, framing), StudioLight(), width, height);
        subject.SetActive(false);
        subject.Destroy();
        // If no photograph comes back, the card is a bitmap of the requested size with nothing
        // drawn on it.
        return picture ? Outlined(*picture) : Bitmap(width, height);
    });
}

}  // namespace

void DefinePortraits() {
    const Wardrobe& wardrobe = Wardrobe::Get();
    for (const Person& person : wardrobe.people)
        Define(person.name, kBust, {&person.body, &person.hair, &person.outfits.front()});
    for (const Hat& hat : wardrobe.hats) Define(hat.name, kHat, {&hat});
    // Everyone is given the same list of outfits, so the first person's stand for all. There must
    // be at least one person.
    for (const Outfit& outfit : wardrobe.people.front().outfits) Define(outfit.name, kTop, {&outfit});
}
