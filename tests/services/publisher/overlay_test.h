/*
 * Lets a test work a screen by the names of its objects: Find looks them up in the loaded scenes,
 * Tap presses one, and ExpectReadable checks the text on show.
 */
#pragma once

#include "engine/input/input_feed.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text_audit.h"
#include "engine/ui/ui_rect.h"
#include "support/drawing_test.h"

// For the publisher's screens, which are worked with a finger.
class OverlayTest : public DrawingTest {
protected:
    static engine::Handle<engine::Object> Find(std::string_view name) {
        // The first match wins, and no match gives an empty handle that tests as false.
        for (engine::Object* root : engine::Scenes::AllRoots()) {
            if (root->name == name) return root;
            if (const auto found = root->FindDescendant(name)) return found;
        }
        return {};
    }

    void Tap(std::string_view name) {
        // The object must exist and have a UiRect, as neither lookup is checked.
        const engine::Vec2 middle = Find(name)->Get<engine::UiRect>()->WorldRect().Center();
        engine::InputFeed::Press(middle);
        engine::InputFeed::Release(middle);
        RunFrames(2);
    }

    void ExpectReadable(const std::string& shotName) {
        EXPECT_THAT(engine::TextAudit::Faults(), testing::IsEmpty());
        if (std::getenv("SANDSPIKE_SHOTS")) shots.Take(shotName);
    }
};
