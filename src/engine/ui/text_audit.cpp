/*
 * Lists the texts that are on show at this moment, and the faults found in them. Both queries go
 * through ShownLabels, which settles the canvases first, because the checks on place and overflow
 * depend on the final rectangles. A label is left out when it is empty, scaled to nothing, faded
 * out or wholly outside a mask or root canvas around it.
 */
#include "engine/ui/text_audit.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/mask.h"
#include "engine/ui/text_label.h"

namespace engine::TextAudit {
namespace {

constexpr float kFaintest = 0.02f;

bool Overlap(const Rect& a, const Rect& b) {
    // Edges that only touch count as overlapping, so a label on the border stays in.
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

bool CutsOff(Object& object, const Rect& worldRect) {
    const Handle<Canvas> canvas = object.Get<Canvas>();
    const Handle<Mask> mask = object.Get<Mask>();
    // A nested canvas does not cut, only the root one; a mask does so only while live.
    const bool cuts = (canvas && &canvas->Root() == canvas.Get()) || (mask && mask->IsLive());
    return cuts && !Overlap(UiRect::Of(object).WorldRect(), worldRect);
}

bool IsShown(const TextLabel& label) {
    if (!label.IsLive() || label.Text().empty() || label.Self().WorldScale().x == 0.0f) return false;
    const Rect place = label.Area().WorldRect();
    float alpha = label.color.a;
    // Starts at the label itself, so its own group and mask count. Fades multiply: 0.2 * 0.3 * 0.3
    // = 0.018 counts as hidden.
    for (Handle<Object> object = label.Self(); object; object = object->Parent()) {
        if (const auto group = object->Get<FadeGroup>()) alpha *= group->alpha;
        if (CutsOff(*object, place)) return false;
    }
    return alpha >= kFaintest;
}

std::vector<Handle<TextLabel>> ShownLabels() {
    Canvas::SettleAll();
    std::vector<Handle<TextLabel>> labels = Scenes::FindAll<TextLabel>();
    std::erase_if(labels, [](Handle<TextLabel> label) { return !IsShown(*label); });
    return labels;
}

bool LacksTranslation(const TextLabel& label) {
    const Handle<LocalizedLabel> localized = label.Self().Get<LocalizedLabel>();
    // A label without a LocalizedLabel, or with one that is not showing its term, is not reported.
    return localized && localized->IsShown() && !Localization::IsTranslated(localized->Term());
}

}  // namespace

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const Handle<TextLabel>& label : ShownLabels()) texts.push_back(label->ShownText());
    return texts;
}

std::vector<std::string> Faults() {
    std::vector<std::string> faults;
    for (const Handle<TextLabel>& label : ShownLabels()) {
        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("{}: \"{}\" {}", label->Self().Path(), label->ShownText(), fault));
        };
        // The checks are independent, so one label can add several entries.
        if (label->Typeset().overflows) report("overflows its box");
        if (LacksTranslation(*label)) report("lacks a translation");
        if (label->Typeset().lacksGlyphs) report("lacks a glyph");
    }
    return faults;
}

}  // namespace engine::TextAudit
