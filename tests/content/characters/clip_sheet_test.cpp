/*
 * Plays every clip listed in Sheets() on one athlete, measures the legs at each step of a sixtieth
 * of a second, and photographs six frames of each clip from two cameras into one picture per
 * sheet. Each row carries a function that sets the shared animator going, and StartFromRest puts
 * that animator back into a known state before calling it. CheckLegs keeps the worst values per
 * clip name, and these are compared with the limits only after the last sheet is kept, so a clip
 * that bends badly still has its pictures to look at.
 */
#include <functional>
#include <map>

#include "content/characters/athlete.h"
#include "engine/animation/animator.h"
#include "engine/render/rendering.h"
#include "support/drawing_test.h"
#include "support/progression_test.h"

namespace {

constexpr int kCellWidth = 200;
constexpr int kCellHeight = 260;
// The first and last frames sit on the ends of a clip's span, so there are kFrames - 1 gaps
// between them.
constexpr int kFrames = 6;
constexpr float kStep = 1.0f / 60;
// The view of one cell, in metres: wide enough for a dive, tall enough for a spike.
constexpr float kHalfWidth = 1.0f;
// The view runs from 0.2 below the sand to 2.4 above it, which is 2.6 m over 260 pixels, and 2 m
// over 200 pixels across: 100 pixels per metre both ways. Change a cell's size and its extent
// together, or the athlete is stretched and the ball's ring, scaled by the width alone, no longer
// fits.
constexpr float kBelowSand = 0.2f;
constexpr float kAboveSand = 2.4f;
constexpr float kBallRadius = 0.11f;

// From the ankle to the bottom of the heel and of the toes.
constexpr Vec3 kHeel{0.0f, -0.09f, -0.03f};
constexpr Vec3 kToes{0.0f, -0.085f, 0.19f};
// How far a foot may press into the sand (a stiff foot on tiptoe dips its toes a little), and how far behind the
// line from hip to ankle a knee may point.
constexpr float kSandGive = 0.04f;
constexpr float kKneeBehind = 0.02f;

constexpr Rgba8 kSky{200, 240, 255, 255};
constexpr Rgba8 kSand{247, 223, 165, 255};
constexpr Rgba8 kInk{20, 40, 75, 255};
constexpr Rgba8 kContact{255, 196, 38, 255};

// One row of a sheet: how to start a clip, and the seconds that its six frames span.
struct ClipRow {
    std::string name;
    std::function<void(Animator&)> start;
    // Measured from the first frame to the sixth; the lead is not part of it.
    float seconds = 1.0f;
    // Played before the first frame.
    float lead = 0.0f;
    // When the hands meet the ball (or let it go), from the first frame, and where it is then.
    std::optional<float> contact;
    // May be left out while contact is given, as for the toss: that frame then gets its coloured
    // border but no ring.
    std::optional<Vec3> ball;
};

struct Sheet {
    std::string name;
    std::vector<ClipRow> rows;
};

// The lambda captures copies, since the returned function is stored in the sheets and called long
// after these arguments are gone. The same holds for the helpers below.
std::function<void(Animator&)> Plays(std::string state, int layer = 0) {
    return [=](Animator& animator) { animator.Play(state, layer); };
}

std::function<void(Animator&)> Triggers(std::string trigger) {
    return [=](Animator& animator) { animator.SetTrigger(trigger); };
}

// Moving at this speed, in the athlete's own frame; a stance, if named, on the upper layer.
std::function<void(Animator&)> Moves(float sideward, float forward, std::string stance = {}) {
    return [=](Animator& animator) {
        animator.SetFloat("Sideward", sideward);
        animator.SetFloat("Forward", forward);
        // Stillness is 1 only when both speeds are exactly zero; the slowest movement makes it 0.
        animator.SetFloat("Stillness", sideward == 0 && forward == 0 ? 1.0f : 0.0f);
        if (!stance.empty()) animator.Play(stance, 1);
    };
}

// Sets the parameter before running the rest, so nested calls apply from the outside in: the
// exhausted row sets Defending to 1.7, then Exhausted to 1, then the speeds. An inner call that
// sets the same parameter wins.
std::function<void(Animator&)> Sets(std::string parameter, float value, std::function<void(Animator&)> then) {
    return [=](Animator& animator) {
        animator.SetFloat(parameter, value);
        then(animator);
    };
}

// A looping gait's six frames are spread evenly over one cycle.
ClipRow Gait(std::string name, float sideward, float forward, float cycle) {
    // Six frames have five gaps of a sixth of a cycle, so the frame after the last would repeat
    // the first. A cycle of 0.54 s gives a span of 0.45 s with frames 0.09 s apart. The last value
    // is a lead of one second.
    return {name, Moves(sideward, forward), cycle * (kFrames - 1) / kFrames, 1.0f};
}

ClipRow Stance(std::string name, std::string state, float sideward, float forward) {
    return {name, Moves(sideward, forward, state), 0.8f, 0.6f};
}

// There is no lead, so the contact time counts from the moment the clip is started.
ClipRow Touch(std::string name, std::function<void(Animator&)> start, float contact, Vec3 ball, float seconds = 0.7f) {
    return {name, std::move(start), seconds, 0.0f, contact, ball};
}

const std::vector<Sheet>& Sheets() {
    // Built on the first call and kept, so the returned reference stays valid. Values in a row
    // follow the order of ClipRow's fields: name, start, seconds, lead, contact, ball.
    static const std::vector<Sheet> sheets{
        {"clips_standing",
         {{"alert", Sets("Defending", 0, Moves(0, 0)), 1.0f, 1.0f},
          {"ready", Moves(0, 0), 1.3f, 1.0f},
          {"exhausted", Sets("Defending", 1.7f, Sets("Exhausted", 1, Moves(0, 0))), 1.3f, 1.0f},
          {"defeat", Plays("Idle"), 2.6f},
          {"victory leap", Plays("victory1"), 1.7f},
          {"victory flex", Plays("victory2"), 2.4f},
          {"showcase", Plays("Showcase"), 7.0f},
          {"upgrade cheer", Plays("Upgrade"), 1.5f}}},
        {"clips_running",
         {Gait("jog forward", 0, 3, 0.54f),
          Gait("run forward", 0, 5.5f, 0.48f),
          Gait("sprint", 0, 8.5f, 0.42f),
          Gait("jog back", 0, -3, 0.48f),
          Gait("run back", 0, -5.5f, 0.4f),
          Gait("shuffle right", 3, 0, 0.4f),
          Gait("run right", 5.5f, 0, 0.46f),
          Gait("shuffle left", -3, 0, 0.4f),
          Gait("run left", -5.5f, 0, 0.46f),
          {"trudge", Sets("Exhausted", 1, Moves(0, 2)), 0.62f * 5 / 6, 1.0f}}},
        {"clips_stances",
         {Stance("receive ready", "Receive Prepare", 0, 0), Stance("receive ready, running", "Receive Prepare", 0, 3),
          Stance("receive ready, shuffling", "Receive Prepare", 3, 0), Stance("set ready", "Pass Prepare", 0, 0),
          Stance("set ready, running back", "Pass Prepare", 0, -3),
          Stance("attack ready", "Standing Attack Prepare", 0, 0),
          Stance("attack ready, running", "Standing Attack Prepare", 0, 5.5f)}},
        {"clips_touches",
         {Touch("bump", Plays("Receive Hit", 1), 0.15f, {0.0f, 1.0f, 0.55f}),
          Touch("bump lunge", Sets("Lunge", 1, Plays("Receive Hit", 1)), 0.15f, {0.0f, 1.0f, 0.55f}),
          Touch("set", Plays("Pass Hit", 1), 0.15f, {0.0f, 1.9f, 0.3f}),
          Touch("standing attack poke", Plays("Standing Attack Hit", 1), 0.15f, {0.0f, 1.9f, 0.3f}),
          Touch("attack", Triggers("Attack"), 0.14f, {0.15f, 1.95f, 0.4f}),
          Touch("attack, poised", Sets("Poised", 1, Triggers("Attack")), 0.14f, {0.15f, 1.95f, 0.4f}),
          Touch("dig", Sets("NextAction", 8, Moves(0, 0)), 0.11f, {0.0f, 0.35f, 0.9f}, 1.0f)}},
        {"clips_air",
         {{"jump", Triggers("Jump"), 1.4f},
          {"spike", Sets("Spike", 1, Triggers("Jump")), 0.65f, 0.2f, 0.11f, Vec3(0.15f, 2.0f, 0.35f)},
          {"land", Plays("Land"), 0.45f},
          {"jump block", Sets("JumpBlock", 1, Plays("Block", 1)), 1.2f},
          {"block leaning right", Sets("BlockDirection", 1, Sets("JumpBlock", 1, Plays("Block", 1))), 0.9f},
          {"block leaning left", Sets("BlockDirection", -1, Sets("JumpBlock", 1, Plays("Block", 1))), 0.9f}}},
        {"clips_serves",
         {{"serve hold", Triggers("PrepareService"), 1.6f, 0.3f},
          {"swipe serve", Sets("Serve", 1, Triggers("PrepareService")), 1.15f, 0.0f, 0.65f, Vec3(0.05f, 1.9f, 0.5f)},
          {"toss", Sets("Serve_TapLaunch", 1, Triggers("PrepareService")), 1.5f, 0.0f, 0.2f},
          {"toss and hit", Plays("Serve Toss Hit"), 0.6f, 0.0f, 0.06f, Vec3(0.05f, 2.0f, 0.5f)}}},
    };
    return sheets;
}

struct Camera {
    View view;
    Vec3 toSun;
};

// From the front and a little to the athlete's left, and from the side of the hitting arm.
std::array<Camera, 2> Cameras() {
    std::array<Camera, 2> cameras;
    // Halfway between -0.2 and 2.4 is 1.1 m up, and the lens reaches 1.3 m above and below that.
    const Vec3 centre = kUp * ((kAboveSand - kBelowSand) / 2);
    const Mat4 lens =
        glm::ortho(-kHalfWidth, kHalfWidth, -(kAboveSand + kBelowSand) / 2, (kAboveSand + kBelowSand) / 2, 0.0f, 10.0f);
    const std::array froms{Vec3(-0.3f, 0, 1), Vec3(1, 0, 0.1f)};
    for (size_t i = 0; i < cameras.size(); ++i) {
        Camera& camera = cameras[i];
        // The lens is orthographic, so the distance does not alter the athlete's size; 5 puts the
        // athlete in the middle of the depth range of 0 to 10. With no height in the direction,
        // the camera looks level, which Cell relies on for a straight edge of sand.
        const Vec3 away = glm::normalize(froms[i]) * 5.0f;
        camera.view = {centre + away, LookRotation(-away), lens};
        // The light comes from the camera's side, raised and moved to the camera's left, so each
        // view sees a lit side of the athlete.
        camera.toSun = glm::normalize(away) + Vec3(0, 1.2f, 0) + camera.view.Right() * -0.5f;
    }
    return cameras;
}

glm::ivec2 PixelOf(const View& view, const Vec3& point) {
    // Maps clip space, -1 to 1, onto the cell, turning y over because bitmap rows count down from
    // the top. A point outside the view gives a pixel outside the cell, so callers must check the
    // range before writing.
    const Vec4 clip = view.WorldToClip() * Vec4(point, 1.0f);
    return {RoundToInt((clip.x / clip.w + 1) / 2 * kCellWidth), RoundToInt((1 - clip.y / clip.w) / 2 * kCellHeight)};
}

// The athlete over sky and sand, with a ring where the ball is on a contact frame.
Bitmap Cell(const Bitmap& photo, const View& view, const std::optional<Vec3>& ball, bool contact) {
    // Since the cameras look level, ground at height 0 falls on one row at any depth: 2.4 of the
    // 2.6 m lie above it, so it is row 240 of 260.
    const int sandRow = PixelOf(view, Vec3(0.0f)).y;
    Bitmap cell(kCellWidth, kCellHeight);
    for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
            const Rgba8 under = y < sandRow ? kSky : kSand;
            const Rgba8 over = photo.At(x, y);
            // Blends by the photo's alpha: 255 keeps the athlete, 0 keeps the background. With
            // alpha 51, 100 over 200 gives (5100 + 40800) / 255 = 180. The sum is computed as int
            // and the division brings it back within a byte.
            const auto mix = [&](std::uint8_t a, std::uint8_t b) {
                return static_cast<std::uint8_t>((a * over.a + b * (255 - over.a)) / 255);
            };
            cell.At(x, y) = {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), 255};
        }
    }
    const auto dot = [&](glm::ivec2 at, Rgba8 color) {
        // Drops whatever falls outside the cell. The dig needs this: its ball is 0.9 m ahead,
        // about 10 pixels from the edge in the side view, while the ring's radius is 11.
        if (at.x >= 0 && at.y >= 0 && at.x < kCellWidth && at.y < kCellHeight) cell.At(at.x, at.y) = color;
    };
    if (ball) {
        const glm::ivec2 centre = PixelOf(view, *ball);
        const float radius = kBallRadius / (2 * kHalfWidth) * kCellWidth;
        // The outer ring, 12 pixels in radius, is about 75 pixels round, so 90 steps leave no
        // gaps. A much larger ball or cell would need more.
        for (int step = 0; step < 90; ++step) {
            const float angle = glm::two_pi<float>() * step / 90;
            // Two circles a pixel apart make a line that is thick enough to see.
            for (const float ring : {radius, radius + 1}) {
                dot(centre + glm::ivec2(RoundToInt(ring * std::cos(angle)), RoundToInt(ring * std::sin(angle))), kInk);
            }
        }
    }
    // Drawn last, so the two-pixel border covers a ring that reaches the edge.
    if (contact) {
        for (int i = 0; i < kCellWidth; ++i) {
            for (const int row : {0, 1, kCellHeight - 2, kCellHeight - 1}) dot({i, row}, kContact);
        }
        for (int i = 0; i < kCellHeight; ++i) {
            for (const int column : {0, 1, kCellWidth - 2, kCellWidth - 1}) dot({column, i}, kContact);
        }
    }
    return cell;
}

// Holds the one athlete that plays every row, along with the worst leg values seen so far.
class ClipSheetTest : public ProgressionTest {
protected:
    // The animator belongs to the character model that is current at this point, so the model is
    // chosen and given five frames before the handle is taken.
    ClipSheetTest() {
        skin.DebugSetModel(0);
        RunFrames(5);
        animator = skin.CurrentCharacterModel()->Animator();
    }

    // The name must be that of a bone in the current model, because the result of the search is
    // used without a test for null.
    Vec3 Bone(std::string_view name) const {
        return skin.CurrentCharacterModel()->Self().FindDescendant(name)->Position();
    }

    // Starts a row from the ready stance, with every parameter at rest.
    void StartFromRest(const ClipRow& row) {
        // The rows share one animator, so what one row sets would carry over into the next. A
        // parameter that a new row changes through Sets or Moves has to be put back here too.
        // Defending rests at 1, not 0.
        for (const auto& [parameter, value] : {std::pair<const char*, float>{"Forward", 0},
                                               {"Sideward", 0},
                                               {"Stillness", 1},
                                               {"Lunge", 0},
                                               {"Poised", 0},
                                               {"Defending", 1},
                                               {"BlockDirection", 0},
                                               {"NextAction", 0},
                                               {"Exhausted", 0}}) {
            animator->SetFloat(parameter, value);
        }
        for (const char* trigger : {"Jump", "Spike", "Land", "Attack", "JumpBlock", "Block", "EndBlock",
                                    "PrepareService", "Serve", "Serve_TapLaunch", "Upgrade"}) {
            animator->ResetTrigger(trigger);
        }
        // The base layer goes back to moving and the upper layer to empty, and a second passes in
        // that state before the row begins. The row's own start comes last so that its values
        // replace the resting ones.
        animator->Play("MoveTree", 0);
        animator->Play("UpperEmpty", 1);
        animator->Advance(1.0f);
        row.start(*animator);
    }

    // Records how far each foot is in the sand, and how far back each knee is bent: against the hips' facing,
    // since a foot may point back at the end of a stride.
    void CheckLegs(const std::string& clip) {
        const Object& model = skin.CurrentCharacterModel()->Self();
        const Vec3 ahead = model.FindDescendant("Hips")->Rotation() * kForward;
        for (const char* side : {"L", "R"}) {
            const Object& foot = *model.FindDescendant(std::string("Foot") + side);
            // The sand lies at height 0, so the lower of heel and toes, negated, is the depth.
            // Toes at -0.03 give 0.03, which is within the limit, while a raised foot gives a
            // negative depth.
            const float lowest = std::min(foot.ToWorld(kHeel).y, foot.ToWorld(kToes).y);
            const Vec3 hip = Bone(std::string("Thigh") + side);
            const Vec3 knee = Bone(std::string("Shin") + side);
            const Vec3 line = glm::normalize(foot.Position() - hip);
            // Takes away the part of hip to knee that runs along the line from hip to ankle,
            // leaving only the sideways offset of the knee. A straight leg leaves nothing,
            // whichever way it swings.
            const Vec3 bend = knee - hip - line * glm::dot(knee - hip, line);
            Faults& faults = worst[clip];
            faults.sinking = std::max(faults.sinking, -lowest);
            // The dot product is positive for a knee in front of the line, so it is negated: 0.05
            // m in front counts as -0.05 and passes, 0.03 m behind counts as 0.03 and fails.
            faults.kneeBehind = std::max(faults.kneeBehind, -glm::dot(bend, ahead));
        }
    }

    // Both are in metres and grow as the pose gets worse. The start of -1 lies below both limits,
    // so the first real measurement normally replaces it.
    struct Faults {
        float sinking = -1.0f;
        float kneeBehind = -1.0f;
    };

    CharacterSkin& skin = AddAthlete(Object::Create("Athlete"), {.isEnemy = true, .role = AthleteRole::OnShow});
    Screenshots shots;
    Handle<Animator> animator;
    // Keyed by the clip's name, so two rows of the same name would share one entry and could not
    // be told apart in a failure.
    std::map<std::string, Faults> worst;
};

// Also makes the contact sheets of the clips: six frames of each, from the front and from the side.
TEST_F(ClipSheetTest, NoClipSinksAFootIntoTheSandOrBendsAKneeBackwards) {
    shots.Take();
    const std::array<Camera, 2> cameras = Cameras();
    for (const Sheet& sheet : Sheets()) {
        // One row of cells per clip, 2400 pixels wide: the six frames from the front, then the
        // same six from the side.
        Bitmap picture(2 * kFrames * kCellWidth, kCellHeight * std::ssize(sheet.rows));
        for (int row = 0; row < std::ssize(sheet.rows); ++row) {
            const ClipRow& clip = sheet.rows[row];
            SCOPED_TRACE(clip.name);
            StartFromRest(clip);
            // The lead is played without checking the legs; only the span that the sheet shows is
            // measured.
            for (float played = 0; played < clip.lead; played += kStep) animator->Advance(kStep);

            std::array<int, kFrames> frameSteps;
            const int lastStep = RoundToInt(clip.seconds / kStep);
            // Whole-number division rounds down: the forward jog's 27 steps put its frames at
            // steps 0, 5, 10, 16, 21 and 27.
            for (int frame = 0; frame < kFrames; ++frame) frameSteps[frame] = lastStep * frame / (kFrames - 1);
            int contactFrame = -1;
            if (clip.contact) {
                // Finds the evenly spaced frame nearest to the contact and moves it to the exact
                // step. The swipe serve, with contact at 0.65 of 1.15 s, gives 2.83, so frame 3
                // moves from step 41 to step 39. Being the nearest, it stays between its
                // neighbours, as the loop below needs steps in rising order.
                const float at = *clip.contact / clip.seconds * (kFrames - 1);
                contactFrame = std::clamp(RoundToInt(at), 0, kFrames - 1);
                frameSteps[contactFrame] = RoundToInt(*clip.contact / kStep);
            }
            // The step counts on every pass, but the frame only moves on once both views are
            // taken, so the legs are also checked at the steps between photographs.
            for (int step = 0, frame = 0; frame < kFrames; ++step) {
                // Step 0 shows the pose as the start and the lead left it.
                if (step > 0) animator->Advance(kStep);
                CheckLegs(clip.name);
                // At most one frame is taken per step; in a clip so short that two frames fall on
                // the same step, the second is taken a step later.
                if (step < frameSteps[frame]) continue;
                for (int view = 0; view < 2; ++view) {
                    const auto photo = Rendering::Photograph(skin.Self(), cameras[view].view,
                                                             {.toSun = cameras[view].toSun}, kCellWidth, kCellHeight);
                    ASSERT_TRUE(photo);
                    const bool contact = frame == contactFrame;
                    const auto ball = contact ? clip.ball : std::nullopt;
                    picture.Paste(Cell(*photo, cameras[view].view, ball, contact),
                                  (view * kFrames + frame) * kCellWidth, row * kCellHeight);
                }
                ++frame;
            }
        }
        Screenshots::Keep(picture, sheet.name);
    }
    for (const auto& [clip, faults] : worst) {
        EXPECT_LT(faults.sinking, kSandGive) << clip;
        EXPECT_LT(faults.kneeBehind, kKneeBehind) << clip;
    }
}

}  // namespace
