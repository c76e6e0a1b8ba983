/*
 * Builds the feedback on the court and over it: the landing marker, the shrinking or growing
 * timing ring, the timing words and the big called word. The ring and marker are lines on the
 * ground that share AddGroundLine, while the words live on one canvas that sorts beneath the
 * screens. TimingFeedbackManager gets the ring and timing words, and UIFXManager gets the called
 * word and the swipe trail. The marker is built separately, because the ball and camera need it
 * first.
 */
#include "content/match/feedback_content.h"

#include "content/ui/widgets.h"
#include "engine/core/data_node.h"
#include "engine/effects/polyline.h"
#include "engine/effects/world_sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/floating_words.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/rehearsal.h"
#include "kit/feedback/game_feedback.h"
#include "match/timing/timing_circle.h"
#include "match/timing/timing_feedback_manager.h"
#include "match/trails/ui_fx_manager.h"

using namespace Widgets;

namespace {

constexpr int kRingPoints = 49;
constexpr int kBeneathTheScreens = -10;

Polyline& BuildGroundLine(std::string name, float height, const DataNode& tuning) {
    Object& root = Object::Create(std::move(name));
    root.SetPosition(kUp * height);
    return AddGroundLine(root, tuning["width"].As<float>());
}

TimingCircle& BuildTimingRing() {
    // One centimetre higher than the landing marker's 0.03, so the two don't flicker where they
    // overlap.
    constexpr float kAboveTheMarker = 0.04f;
    const DataNode tuning = DataNode::LoadAsset("match/timing.json")["ring"];
    Polyline& line = BuildGroundLine("TimingCircle", kAboveTheMarker, tuning);
    line.brush.sprite = Sprite::Named("effects/edged_band");
    auto& ring = line.Self().Add<TimingCircle>();
    ring.lineRenderer = line;
    ring.numSegments = kRingPoints;
    ring.timingGradient = Gradient::Read(tuning["colors"]);
    tuning.Read("maxRadius", ring.maxRadius);
    tuning.Read("minRadius", ring.minRadius);
    tuning.Read("minTimeToDisplay", ring.minTimeToDisplay);
    tuning.Read("goodTimeOffset", ring.goodTimeOffset);
    return ring;
}

FloatingWords& AddWords(Widget canvas, const char* term, Color color, float size) {
    auto& words = Layer(canvas, term).Add<FloatingWords>();
    const TextStyle style = Styles::kHero.Sized(size).Colored(color);
    // The recipe runs whenever a word is made, after this call has returned, so it captures by
    // value. For `term` that copies only the pointer: pass a string literal or text that lives as
    // long.
    words.word = Template<>("Word", [term, style](Object& root) -> Object& {
        // The box follows the font size: 84 gives 462 by 117.6.
        Label(Widget(root).Size(5.5f * style.format.size, 1.4f * style.format.size), "Text", term, style).Fill();
        return root;
    });
    return words;
}

void AddTimingFeedback(Widget canvas) {
    auto& manager = Object::Create("TimingFeedbackManager").Add<TimingFeedbackManager>();
    manager.timingCircle = BuildTimingRing();
    manager.perfect = AddWords(canvas, "timing_perfect", Palette::kAction, 84.0f);
    manager.good = AddWords(canvas, "timing_good", Palette::Lighter(Palette::kConfirm, 0.2f), 56.0f);
    manager.early = AddWords(canvas, "timing_early", Palette::kHorizon, 50.0f);
    manager.late = AddWords(canvas, "timing_late", Palette::Lighter(Palette::kDanger, 0.3f), 50.0f);
    manager.miss = AddWords(canvas, "timing_miss", Palette::kDanger, 50.0f);
    manager.block = AddWords(canvas, "timing_block", Palette::kShallows, 84.0f);
}

GameFeedback& AddCalledWord(Widget canvas) {
    const Widget word = Label(canvas, "CalledWord", {}, Styles::kHero.Sized(108.0f).Colored(Palette::kAction));
    // Scale 0 keeps the word invisible until it is called, and the pivot at the bottom makes it
    // grow upwards from its lower edge.
    word.Size(440.0f, 150.0f).Scale(0.0f).Area().SetPivot(Anchor::kBottom);
    auto& feedback = canvas.Add<GameFeedback>();
    feedback.canvasRect = canvas.Area();
    feedback.feedbackRrect = word.Area();
    feedback.wordLabel = word;
    // Reads the label just assigned above, so the two lines can't change places.
    feedback.localize = LocalizedLabel::Of(*feedback.wordLabel);
    feedback.localize->upperCase = true;
    return feedback;
}

}  // namespace

Polyline& AddGroundLine(Object& root, float width) {
    // Turns the object to look straight down, so its local x and y axes lie in the ground plane.
    // Points given in local space, as set below, then need no height.
    root.SetLocalRotation(LookRotation(-kUp, kForward));
    // Switched off before the line is added, so nothing shows until the owner activates the
    // object. Callers add their own components to an inactive object too.
    root.SetActive(false);
    auto& line = root.Add<Polyline>();
    line.worldSpace = false;
    line.flat = true;
    line.width = Curve::Constant(width);
    return line;
}

TargetCircle& BuildLandingMarker() {
    constexpr float kAboveTheTape = 0.03f;
    const DataNode tuning = DataNode::LoadAsset("match/timing.json")["marker"];
    const Color color = tuning["color"].As<Color>();
    Polyline& line = BuildGroundLine("TargetCircle", kAboveTheTape, tuning);
    line.colors = Gradient::Of({color});
    auto& marker = line.Self().Add<TargetCircle>();
    marker.lineRenderer = line;
    marker.numSegments = kRingPoints;
    marker.outerRadius = tuning["radius"].As<float>();
    auto& centre = line.Self().Add<WorldSprite>();
    centre.brush.sprite = Sprite::Named("effects/dot");
    centre.color = color;
    // The sprite is as wide as the ring's radius, so it fills half the diameter: a radius of 0.5
    // gives a dot 0.5 wide in a ring 1 across.
    centre.size = Vec2(marker.outerRadius);
    return marker;
}

void BuildMatchFeedback(StraightSwipeTrail& swipeTrail) {
    const Widget canvas = Object::Create("CourtWords");
    canvas.Add<Canvas>(kBeneathTheScreens);
    canvas.Add<Rehearsal>();
    AddTimingFeedback(canvas);
    auto& effects = Object::Create("UIFXManager").Add<UIFXManager>();
    effects._swipeTrail = swipeTrail;
    effects._gameFeedback = AddCalledWord(canvas);
}
