/*
 * Keeps a pool of word copies that Show takes from and the late frame ages, places and switches
 * off. An inactive object marks its copy as idle. Place works out position, scale and opacity
 * afresh from the copy's point and age.
 */
#include "engine/ui/floating_words.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/fade_group.h"

namespace engine {

void FloatingWords::Show(const Vec3& worldPoint) {
    if (!IsLive()) return;
    Copy& copy = IdleCopy();
    copy.point = worldPoint;
    copy.age = 0.0f;
    copy.object->SetSiblingIndex(Self().Children().size());
    // Placing comes before activation, so a reused copy does not appear where its last use left
    // it.
    Place(copy);
    copy.object->SetActive(true);
}

FloatingWords::Copy& FloatingWords::IdleCopy() {
    for (Copy& copy : copies_) {
        if (!copy.object->IsActive()) return copy;
    }
    Object& object = word.Instantiate(Self());
    object.SetActive(false);
    FadeGroup::Of(object).catchesPointer = false;
    return copies_.emplace_back(Copy{object});
}

void FloatingWords::OnLateFrame() {
    for (Copy& copy : copies_) {
        if (!copy.object->IsActive()) continue;
        copy.age += Time::RealDelta();
        Place(copy);
        if (copy.age >= seconds) copy.object->SetActive(false);
    }
}

void FloatingWords::OnDisable() {
    for (const Copy& copy : copies_) {
        if (copy.object) copy.object->SetActive(false);
    }
}

void FloatingWords::Place(const Copy& copy) const {
    const Handle<Camera> camera = Camera::Main();
    const Vec3 onScreen = camera ? camera->WorldToScreen(copy.point) : Vec3(0.0f);
    const float progress = InverseLerp(0.0f, seconds, copy.age);
    const Vec2 wanted = Area().ToLocal(onScreen) + Vec2(0.0f, rise.Evaluate(progress));
    // Capped at half the area, so the clamp's bounds cannot cross: a word 300 wide in an area of
    // 200 gets 100 and stays centred.
    const Vec2 margin = glm::min(UiRect::Of(*copy.object).Size(), Area().Size()) / 2.0f;
    const Rect room = Area().LocalRect();
    copy.object->SetLocalPosition(Vec3(glm::clamp(wanted, room.min + margin, room.max - margin), 0.0f));
    copy.object->SetLocalScale(scale.Evaluate(progress));
    // Without a camera onScreen.z is 0, so the word is invisible but still ages.
    FadeGroup::Of(*copy.object).alpha = onScreen.z > 0.0f ? alpha.Evaluate(progress) : 0.0f;
}

}  // namespace engine
