/*
 * Gives a figure's tag a random name and flag, fades it in and out, and keeps it aimed at the main
 * camera.
 */
#include "match/decor/head_hud.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_tween.h"

namespace Pelvorn {
namespace {

constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 0.3f;

// Empty names and names made only of spaces are dropped, but spaces around a name are kept. An A
// and a B with a tab and two line breaks between them give just those two names.
std::vector<std::string> SplitNames(std::string_view text) {
    std::vector<std::string> names;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of("\t\r\n", start), text.size());
        const std::string_view name = text.substr(start, end - start);
        if (name.find_first_not_of(' ') != std::string_view::npos) names.emplace_back(name);
        start = end + 1;
    }
    return names;
}

}  // namespace

void HeadHUD::DisplayHUDGround() { FadeTo(1.0f, kShowSeconds); }

void HeadHUD::HideHUDGroup() { FadeTo(0.0f, kHideSeconds); }

void HeadHUD::FadeTo(float alpha, float seconds) {
    // An earlier fade still running would go on writing the same alpha against the new one.
    Tween::KillAll(group);
    UiTween::Fade(group, alpha, seconds);
}

void HeadHUD::OnFirstFrame() {
    usernamesList = SplitNames(usernames);
    group->alpha = 0.0f;
    // An empty list has no index to draw, so the label then keeps its text.
    if (!usernamesList.empty()) txt_username->SetText(usernamesList[Random::Decor().Index(usernamesList.size())]);
    if (!flagPool.empty()) flagHUD->SetSprite(flagPool[Random::Decor().Index(flagPool.size())]);
}

void HeadHUD::OnFrame() {
    if (const Handle<Camera> camera = Camera::Main()) Self().LookAt(camera->Self().Position());
}

}  // namespace Pelvorn
