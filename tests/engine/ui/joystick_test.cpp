/*
 * Checks the tilt a joystick reports while a finger presses, slides and lets go.
 */
#include "engine/ui/joystick.h"

#include "support/finger_test.h"

using namespace engine;

using JoystickTest = FingerTest;

TEST_F(JoystickTest, ReportsItsTiltByNameAndCentresWhenLetGoOrHidden) {
    Joystick& stick = AddSurface({400, 400}).Add<Joystick>();
    stick.name = "Stick";
    Press({100, 0});
    // The surface reaches 200 from its centre, so a press at 100 is half tilt.
    EXPECT_THAT(Joystick::AxesOf("Stick"), IsNear(Vec2(0.5f, 0), 1e-3f));
    EXPECT_EQ(Joystick::AxesOf("Other"), Vec2(0));
    Slide({200, -400}, 4);
    // The slide adds to the press, giving (300, -400). Beyond the rim the tilt keeps its direction
    // at length 1.
    EXPECT_THAT(stick.Axes(), IsNear(Vec2(0.6f, -0.8f), 1e-3f));
    Release();
    EXPECT_EQ(stick.Axes(), Vec2(0));

    Press({100, 0});
    stick.Self().SetActive(false);
    EXPECT_EQ(stick.Axes(), Vec2(0));
}
