/*
 * Reads shape descriptions and appends their geometry to one skinned mesh. Add passes each shape
 * to AddShape, which reads a surface and a finish and places copies of that surface through
 * AddSurface. Surfaces come from a Shell or a Sweep, depending on which keys the shape has. Bone
 * names become indices into the list given to the constructor, so that order has to match the
 * bones that the renderer is given. Take moves the mesh out, so it comes after the last Add.
 */
#include "content/characters/sculpt/figure_sculptor.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/characters/sculpt/scalp.h"

// A shape's own fields, then those of the part that it is like.
class FigureSculptor::Shape {
public:
    // Without "like" the base is the shape's own data, so looking there second finds nothing new
    // and needs no special case.
    Shape(const DataNode& data, const DataNode& parts)
        : own_(data), base_(data.Has("like") ? parts[data["like"].As<std::string>()] : data) {}

    bool Has(std::string_view key) const { return own_.Has(key) || base_.Has(key); }
    DataNode operator[](std::string_view key) const { return own_.Has(key) ? own_[key] : base_[key]; }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        // The base's value serves as the fallback for the shape's own, and the caller's fallback
        // counts only when both lack the key.
        return own_.Get(key, base_.Get(key, fallback));
    }

private:
    DataNode own_;
    DataNode base_;
};

namespace {

// A section's row is five numbers, then its bones and the measure of the build that widens it.
constexpr size_t kBonesColumn = 5;
constexpr size_t kMeasureColumn = 6;

// Goes from the bottom pole to the top in equal angles, giving rings + 1 sections. With 4 rings
// the heights are -1, -0.71, 0, 0.71 and 1 times radii.y, and the section radii shrink to nothing
// at both poles.
std::vector<Sweep::Section> BallSections(const Vec3& centre, const Vec3& radii, int rings, const BoneMix& bones) {
    std::vector<Sweep::Section> sections;
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        sections.push_back(
            {centre - kUp * radii.y * std::cos(angle), Vec2(radii.x, radii.z) * std::sin(angle), kForward, bones});
    }
    return sections;
}

// A turn that leaves the skull's centre where it is: the translation makes up for how far the turn
// alone would move it.
Mat4 AboutSkull(const Quat& turn) { return Compose(Scalp::kCentre - turn * Scalp::kCentre, turn, Vec3(1.0f)); }

}  // namespace

FigureSculptor::FigureSculptor(DataNode parts, DataNode person, std::vector<NamedBone> bones)
    : parts_(std::move(parts)), person_(std::move(person)), bones_(std::move(bones)) {
    // One inverse bind per bone, in the same order. They hold no rotation, so bones must be
    // unrotated at rest.
    for (const NamedBone& bone : bones_) mesh_.inverseBinds.push_back(glm::translate(Mat4(1.0f), -bone.position));
}

void FigureSculptor::Add(const DataNode& shapes) {
    for (const DataNode& data : shapes.Items()) {
        const Shape shape(data, parts_);
        AddShape(shape, false);
        if (shape.Get("mirror", false)) AddShape(shape, true);
    }
}

int FigureSculptor::BoneIndex(std::string_view name) const {
    const auto bone = std::ranges::find(bones_, name, &NamedBone::name);
    return bone == bones_.end() ? -1 : static_cast<int>(bone - bones_.begin());
}

// The surface is read once for all its copies. Mirroring changes only the bone names there; the
// points themselves are reflected by the placement.
void FigureSculptor::AddShape(const Shape& shape, bool mirrored) {
    const Surface surface = ReadSurface(shape, mirrored);
    const Finish finish = ReadFinish(shape);
    const Mat4 side = Compose({}, {}, {mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    const Quat tilt = Euler({shape.Get("tipped", false) ? Scalp::kHatPitch : 0.0f, 0.0f, 0.0f});
    for (const float yaw : shape.Get("around", std::vector{0.0f})) {
        // The yaw comes first, then the tilt, then the reflection, so a mirrored copy is the exact
        // reflection of the turned one.
        AddSurface(mesh_, surface, finish, side * AboutSkull(tilt * Euler({0.0f, yaw, 0.0f})));
    }
}

Surface FigureSculptor::ReadSurface(const Shape& shape, bool mirrored) const {
    if (shape.Has("edge")) {
        return Shell{Curve::Smooth(shape["edge"].As<std::vector<Vec2>>()),
                     shape["thickness"].As<Vec2>(),
                     shape.Get("hang", 0.0f),
                     shape.Get("ragged", 0.0f),
                     shape["sides"].As<int>(),
                     ReadBones(shape["bones"], mirrored)}
            .Build();
    }
    Sweep sweep{.sides = shape["sides"].As<int>(),
                .steps = shape.Get("steps", 1),
                .squareness = shape.Get("squareness", 2.0f),
                .rounded = shape.Get("rounded", false),
                .openEnd = shape.Get("openEnd", false)};
    if (shape.Has("axis")) sweep.axis = shape["axis"].As<Vec3>();
    if (shape.Has("ball")) {
        sweep.axis = kUp;
        // With 8 sides this is 8 / 2 + 1 = 5 rings, which makes 6 sections from pole to pole.
        sweep.sections = BallSections(shape["ball"].As<Vec3>(), shape["radii"].As<Vec3>(), sweep.sides / 2 + 1,
                                      ReadBones(shape["bones"], mirrored));
        return sweep.Build();
    }
    const auto rows = shape["sections"].Items(2);
    // "from" and "to" are both inclusive, so a shape that is "like" another can take just a
    // stretch of its rows. A row outside the table makes at() throw.
    const int last = shape.Get("to", static_cast<int>(rows.size()) - 1);
    for (int row = shape.Get("from", 0); row <= last; ++row)
        sweep.sections.push_back(ReadSection(rows.at(row), shape, mirrored));
    return sweep.Build();
}

Sweep::Section FigureSculptor::ReadSection(const DataNode& row, const Shape& shape, bool mirrored) const {
    const auto columns = row.Items(kBonesColumn);
    const Vec3 place(columns[0].As<float>(), columns[1].As<float>(), columns[2].As<float>());
    Sweep::Section section{place, {columns[3].As<float>(), columns[4].As<float>()}, shape.Get("front", kForward)};
    // A row's own bones take precedence over the shape's.
    section.bones = ReadBones(columns.size() > kBonesColumn ? columns[kBonesColumn] : shape["bones"], mirrored);
    if (shape.Get("onScalp", false)) {
        // Here the row's first three numbers are not a position but azimuth, elevation and lift,
        // and the section faces straight out from the skull.
        section.centre = Scalp::Point(place.x, place.y, place.z);
        section.front = Normalized(section.centre - Scalp::kCentre);
    }
    if (columns.size() > kMeasureColumn) {
        // Width, depth, and how far it stands out to the front.
        const Vec3 measure = person_["build"].Get(columns[kMeasureColumn].As<std::string>(), Vec3(1.0f, 1.0f, 0.0f));
        // The build scales the radii before "grow" is added, so clothing that grows by a fixed
        // amount keeps that distance from the body on every build.
        section.radii *= Vec2(measure);
        section.centre += kForward * measure.z;
    }
    section.radii += shape.Get("grow", 0.0f);
    return section;
}

// One bone, or two joined by "+" for an even mix. The mirror image of a right bone is the left one.
BoneMix FigureSculptor::ReadBones(const DataNode& names, bool mirrored) const {
    const auto one = [&](std::string name) {
        // A mirrored "UpperArmR" becomes "UpperArmL", while a name such as "Head" stays as it is.
        // In a mix each name is swapped on its own.
        if (mirrored && name.ends_with('R')) name.back() = 'L';
        if (BoneIndex(name) < 0) names.Fail("is no known bone");
        return BoneMix(BoneIndex(name));
    };
    const auto text = names.As<std::string>();
    const size_t plus = text.find('+');
    return plus == std::string::npos ? one(text)
                                     : BoneMix::Between(one(text.substr(0, plus)), one(text.substr(plus + 1)), 0.5f);
}

Finish FigureSculptor::ReadFinish(const Shape& shape) const {
    const auto colorName = shape["color"].As<std::string>();
    // A leading '#' marks a literal colour; any other text is a key into the person's colours.
    Finish finish{(colorName.starts_with('#') ? shape["color"] : person_["colors"][colorName]).As<Color>(),
                  shape.Get("shade", Vec2(1.0f))};
    // "decalDegrees" has an effect only together with "decalHeights".
    if (shape.Has("decalHeights")) finish.decal = {shape.Get("decalDegrees", 360.0f), shape["decalHeights"].As<Vec2>()};
    return finish;
}
