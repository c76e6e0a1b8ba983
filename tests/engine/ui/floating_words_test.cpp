/*
 * Checks words that float at points of the world: they are shown for a limited time, held within
 * the screen, and their objects are used again.
 */
#include "engine/ui/floating_words.h"

#include "engine/render/camera.h"
#include "engine/ui/text_audit.h"
#include "engine/ui/text_label.h"
#include "support/finger_test.h"

using namespace engine;

using FloatingWordsTest = FingerTest;

TEST_F(FloatingWordsTest, FollowTheirPointsWithinTheScreenAndAreReused) {
    Camera& camera = Spawn<Camera>();
    FloatingWords& words = canvas.AddChild("Words").Add<FloatingWords>();
    words.Area().Stretch();
    words.word = {"Good", [](Object& root) -> Object& { return root.Add<TextLabel>("Good").Self(); }};
    words.WarmUp();
    words.Show({0, 0, 10});
    // This point lies behind the camera, so just one of the two words is shown.
    words.Show({0, 0, -10});
    EXPECT_THAT(TextAudit::ShownTexts(), testing::ElementsAre("Good"));

    camera.Self().SetPosition({100, 0, 0});
    RunSeconds(0.5f);
    // The camera has moved far to the right, so the word is held with its left edge at 0.
    EXPECT_NEAR(UiRect::Of(*words.Self().Children()[0]).WorldRect().min.x, 0, 0.1f);

    RunSeconds(1);
    EXPECT_THAT(TextAudit::ShownTexts(), testing::IsEmpty());
    words.Show({0, 0, 10});
    // The expired words' objects serve again, so no third child appears.
    EXPECT_EQ(words.Self().Children().size(), 2u);
}
