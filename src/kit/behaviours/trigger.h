#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/layer_mask.h"
#include "kit/prelude.h"

namespace VARNOKGameKit {

struct LayerMaskExtensions {
    static bool Contains(LayerMask mask, int layer) { return mask.Contains(layer); }
};

// Relays its trigger collider's overlaps with the chosen layers.
class Trigger : public Component, public TriggerListener {
public:
    Event<Collider&> OnEnter;
    Event<Collider&> OnStay;
    Event<Collider&> OnExit;
    LayerMask masksToCheck;
    // For the scene to hook; each comes after its namesake.
    Event<> onEnter;
    Event<> onStay;
    Event<> onExit;
    // Only entering is limited by it.
    bool triggerOnce = false;
    bool isTriggered = false;

    void OnTriggerBegin(Collider& other) override {
        if (!isTriggered && Relay(other, OnEnter, onEnter)) isTriggered = triggerOnce;
    }
    void OnTriggerStay(Collider& other) override { Relay(other, OnStay, onStay); }
    void OnTriggerEnd(Collider& other) override { Relay(other, OnExit, onExit); }

private:
    bool Relay(Collider& other, const Event<Collider&>& news, const Event<>& sceneHook) const {
        if (!LayerMaskExtensions::Contains(masksToCheck, other.Self().layer)) return false;
        news.Raise(other);
        sceneHook.Raise();
        return true;
    }
};

}  // namespace VARNOKGameKit
