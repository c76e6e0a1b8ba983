/*
 * Covers what the player feels and reads: haptic pulses, bracketed numbers turned into coloured
 * text, and the word that pops up over a point of the court. Haptics are observed through the
 * service's played event, while the text and the word are read back from the labels and objects.
 * The word's test needs a camera manager only as the source of a camera, so it uses a cut-down
 * one.
 */
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "kit/camera/camera_manager.h"
#include "kit/feedback/game_feedback.h"
#include "kit/feedback/haptic_manager.h"
#include "kit/save/save_manager.h"
#include "kit/text/convert_bracket_into_color_tag.h"
#include "kit/text/localization_helper.h"
#include "support/engine_test.h"

namespace {

using services::HapticPreset;
using testing::ElementsAre;

class HapticManagerTest : public EngineTest {
protected:
    HapticManagerTest() {
        services::Haptics::OnPlayed().Subscribe(&haptics, [this](HapticPreset preset) { felt.push_back(preset); });
    }

    HapticManager& haptics = Spawn<HapticManager>();
    std::vector<HapticPreset> felt;
};

TEST_F(HapticManagerTest, NothingIsFeltWhileTheProfileSaysNo) {
    // Set before the first frame, from which the manager is expected to have taken the setting
    // over.
    SaveManager::currentSave->vibrationsEnabled = false;
    RunFrames();
    haptics.PlaySimpleHaptic();
    haptics.StartContinuousHaptic(1.0f, 1.0f);
    // Allowing haptics again must not revive the continuous one asked for while they were off;
    // only the later success is felt in the half second that follows.
    haptics.EnabledHaptic(true);
    haptics.PlaySuccessHaptic();
    RunSeconds(0.5f);
    EXPECT_THAT(felt, ElementsAre(HapticPreset::Success));
}

TEST_F(HapticManagerTest, AContinuousHapticPulsesUntilItIsStopped) {
    haptics.StartContinuousHaptic(1.0f, 1.0f);
    // A repeated start must not add a second train of pulses: three are felt in 0.27 seconds, and
    // none after the stop.
    haptics.StartContinuousHaptic(1.0f, 1.0f);
    RunSeconds(0.27f);
    haptics.StopContinuousHaptic();
    RunSeconds(0.5f);
    EXPECT_THAT(felt, ElementsAre(HapticPreset::LightImpact, HapticPreset::MediumImpact, HapticPreset::MediumImpact));
}

// Each opening bracket becomes a colour tag, but only the last closing one ends it, so the bracket
// after "a" stays as text. Without a closing bracket the text is left alone.
TEST(LocalizationHelperTest, ColoursUpToTheLastClosingBracket) {
    using LocalizationHelper::FormatTextWithColorTag;
    EXPECT_EQ(FormatTextWithColorTag("Win <3> games"), "Win <color=#FFA312>3</color> games");
    EXPECT_EQ(FormatTextWithColorTag("a < b"), "a < b");
    EXPECT_EQ(FormatTextWithColorTag("<a> and <b>"), "<color=#FFA312>a> and <color=#FFA312>b</color>");
}

// Only its camera is wanted, not the rig that it would drive.
class CameraOnly : public CameraManager {
    // Passing over CameraManager::OnCreate is the point: that is where the rig is built.
    void OnCreate() override { Singleton::OnCreate(); }  // NOLINT(bugprone-parent-virtual-call)
    // Empty because only the main camera is assigned, and the manager's own first frame is not
    // wanted.
    void OnFirstFrame() override {}
};

using GameFeedbackTest = EngineTest;

TEST_F(GameFeedbackTest, TheWordStaysOverItsPointAndASecondOneGetsItsFullTime) {
    const Log::Capture log;
    Camera& camera = Spawn<Camera>();
    Spawn<CameraOnly>().mainCamera = camera;
    Object& canvas = Spawn<Canvas>().Self();
    Object& word = canvas.AddChild("Word");
    GameFeedback* feedback = nullptr;
    {
        const BuildScope scope;
        feedback = &canvas.Add<GameFeedback>();
        feedback->localize = LocalizedLabel::Of(word.Add<TextLabel>());
        feedback->canvasRect = UiRect::Of(canvas);
        feedback->feedbackRrect = UiRect::Of(word);
    }
    feedback->Show("out", {0, 0, 10});
    RunSeconds(0.8f);
    const Vec3 point(1, 2, 10);
    feedback->Show("Net", point);
    // Moved after the word appeared, so a position worked out only once would now be wrong.
    camera.Self().SetPosition({-1, 0, 0});
    RunSeconds(0.8f);
    EXPECT_EQ(word.LocalScale().x, 1.0f);
    EXPECT_THAT(Vec2(word.Position()), IsNear(Vec2(camera.WorldToScreen(point)), 0.1f));

    // The match can be unloaded under it.
    CameraManager::Instance()->Self().Destroy();
    RunSeconds(0.5f);
    EXPECT_EQ(word.LocalScale().x, 0.0f);
}

using ConvertBracketTest = EngineTest;

TEST_F(ConvertBracketTest, ColoursTheFirstTranslationToo) {
    const Log::Capture log;
    Object& object = Object::Create("Label");
    const TextLabel& label = object.Add<TextLabel>();
    {
        // No frame runs before the check, so the tags must be there as soon as the scope closes.
        const BuildScope scope;
        object.Add<LocalizedLabel>("Win <3>");
        object.Add<ConvertBracketIntoColorTag>();
    }
    EXPECT_EQ(label.Text(), "Win <color=#FFA312>3</color>");
}

}  // namespace
