/*
 * Turns a crowd's description into objects for benches, people and railings. The builder's
 * constructor makes one model for each part and each kind of spectator and passes them to a
 * GrandstandCreator; Add then goes through a stand row by row, and Copy places objects that share
 * the models' meshes and materials. The dice and the count of people seated run on from stand to
 * stand, so the order of the stands affects who sits where.
 */
#include "content/courts/stage/stands.h"

#include <fmt/core.h>

#include "match/decor/grandstand_creator.h"

namespace {

constexpr float kBenchHeight = 0.36f;
constexpr float kFirstStepHeight = 0.25f;
constexpr float kRailHeight = 1.0f;
constexpr float kRailThickness = 0.07f;

// Lays out a grandstand as copies of a few models, which its GrandstandCreator then turns into batches.
class StandBuilder {
public:
    StandBuilder(Stage& stage, const Crowd& crowd) : crowd_(crowd), root_(stage.Root().AddChild("Grandstand")) {
        Object& models = stage.Root().AddChild("Grandstand Models");
        // The models only supply meshes and materials; what should be seen are the copies under
        // the other object.
        models.SetActive(false);
        MakeParts(models);
        MakeSpectators(models);
        GrandstandCreator& creator = root_.Add<GrandstandCreator>();
        // Handed over once, so the parts and spectators must be in geometry_ before this.
        creator.geometry = geometry_;
        creator.optimization.GPUInstancedMeshes = true;
    }

    void Add(const Stand& stand) {
        // Copy reads front_, so it must be set before any of this stand is placed.
        front_ = stand.front;
        const float width = stand.seatsAcross * Stand::kSeatWidth + 0.3f;
        for (int row = 0; row < stand.rows; ++row) {
            const float floor = kFirstStepHeight + row * Stand::kRowRise;
            const float middle = (row + 0.5f) * Stand::kRowDepth;
            // The top of the bench, where a spectator's hips go.
            const Vec3 seat(0, floor + kBenchHeight, middle + 0.2f);
            // A solid block from the ground up to the row's floor: row 2 is 0.25 + 2 * 0.48 = 1.21
            // m high, with its middle at half that.
            Copy(*geometry_.step, {0, floor / 2, middle}, {width, floor, Stand::kRowDepth});
            Copy(*geometry_.seat, seat - kUp * kBenchHeight / 2.0f, {width - 0.1f, kBenchHeight, 0.42f});
            FillBench(seat, stand.seatsAcross);
        }
        AddBackRail(width, kFirstStepHeight + (stand.rows - 1) * Stand::kRowRise, stand.rows * Stand::kRowDepth);
    }

private:
    void MakeParts(Object& models) {
        // A cube of size 1 lets the scale given to Copy be the part's size in metres.
        const MeshPtr cube = Sculpted([](Sculptor& s) { s.Box({}, Vec3(1)); });
        const auto part = [&](const char* name, Color color) -> MeshRenderer& {
            const MaterialPtr material = Material::Lit(color);
            material->SetFloat("_Rim", 0);
            return models.AddChild(name).Add<MeshRenderer>(cube, material, Shadow::Still);
        };
        geometry_.step = part("Step", crowd_.steps);
        geometry_.seat = part("Seat", crowd_.benches);
        geometry_.beam = part("Beam", crowd_.rails);
        geometry_.rail = part("Rail", crowd_.rails);
    }

    void MakeSpectators(Object& models) {
        const MaterialPtr material = Material::WithShader("courts/crowd");
        material->SetColor(Material::kBaseColor, crowd_.dimming).SetFloat("_Rim", 0.3f);
        for (int kind = 0; kind < kSpectatorKinds; ++kind) {
            // The recipe runs later, when the builder is gone, so it copies the figure instead of
            // capturing the builder.
            const MeshPtr mesh = Sculpted([kind, figure = crowd_.figure](Sculptor& s) { Spectator(s, kind, figure); });
            Object& model = models.AddChild(fmt::format("{} {}", GrandstandCreator::kSpectatorPrefix, kind));
            geometry_.spectator.push_back(model.Add<MeshRenderer>(mesh, material));
        }
    }

    // The first of each kind come in order, which is how the creator pairs names with models.
    void FillBench(Vec3 middle, int seats) {
        for (int seat = 0; seat < seats; ++seat) {
            if (!dice_.Chance(crowd_.turnout)) continue;
            // seated_ counts people rather than seats, so an empty seat does not use up a kind.
            const int kind = seated_ < kSpectatorKinds ? seated_ : dice_.Int(0, kSpectatorKinds);
            // Six seats are centred from -1.6 to 1.6 m; the shift of up to 0.07 m leaves
            // neighbours at least 0.5 m apart.
            const float x = (seat - (seats - 1) / 2.0f) * Stand::kSeatWidth + dice_.Range(-0.07f, 0.07f);
            Copy(*geometry_.spectator[kind], middle + kRight * x, Vec3(dice_.Range(0.9f, 1.08f)));
            ++seated_;
        }
    }

    void AddBackRail(float width, float floor, float back) {
        const float top = floor + kRailHeight;
        for (const float side : {-0.5f, 0.0f, 0.5f}) {
            // Posts stand on the ground behind the last row: with three rows they are 1.21 + 1 =
            // 2.21 m tall.
            Copy(*geometry_.beam, {side * width, top / 2, back}, {kRailThickness * 1.4f, top, kRailThickness * 1.4f});
        }
        Copy(*geometry_.rail, {0, top, back}, {width, kRailThickness, kRailThickness});
    }

    void Copy(const MeshRenderer& model, Vec3 place, Vec3 scale) {
        const Quat turn = AngleAxis(front_.turn, kUp);
        // The stand's turn and size are applied here to the place as well as to the part, since
        // the parent object carries neither. The name is kept because the creator goes by it.
        Object& copy = root_.AddChild(model.Self().name, front_.Position() + turn * place * front_.size);
        copy.SetLocalRotation(turn);
        copy.SetLocalScale(scale * front_.size);
        copy.Add<MeshRenderer>(model.mesh, model.material, model.shadow);
    }

    const Crowd& crowd_;
    Object& root_;
    Geometry geometry_;
    Spot front_;
    Random dice_{1};
    int seated_ = 0;
};

}  // namespace

void AddCrowd(Stage& stage, const Crowd& crowd) {
    StandBuilder builder(stage, crowd);
    for (const Stand& stand : crowd.stands) builder.Add(stand);
}
