#pragma once

namespace engine {
class Object;
class Slider;
class TextLabel;
}  // namespace engine

struct LoadingLook {
    engine::Slider& bar;
    engine::TextLabel& percentage;
};

// Fills an object that covers a screen canvas with the loading picture, which hides everything behind it.
LoadingLook BuildLoadingLook(engine::Object& screen);
