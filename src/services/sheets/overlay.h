#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/shape.h"

namespace engine {
class TransitionPlayer;
}

namespace services {

// A screen of one of the services: a canvas over the whole game that takes every press and outlives scene loads.
class Overlay final : public engine::Component {
public:
    // Fades in over a backdrop that fills the screen. Build what it shows within the same BuildScope.
    static Overlay& Open(const std::string& name, const engine::Shape& backdrop);

    // Slides up from the bottom edge over the dimmed game, and returns the sheet to fill.
    static engine::Object& OpenSheet(const std::string& name, float height);

    // The overlay that an object is a part of.
    static Overlay& Around(const engine::Object& part);

    // The part of the screen that notches and system bars leave free.
    engine::Object& Content() const { return *content_; }

    // Fades out and is destroyed. False when it was closing already.
    bool Close();

private:
    engine::Handle<engine::Object> content_;
    engine::Handle<engine::TransitionPlayer> transitions_;
    bool closing_ = false;
};

}  // namespace services
