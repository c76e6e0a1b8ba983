#pragma once

#include "engine/ui/localized_label.h"
#include "engine/ui/text_label.h"
#include "kit/prelude.h"

// Short ways to fill in a view. Each skips a part that the view does not have.
namespace VARNOKGameKit {

inline void SetText(Handle<TextLabel> label, const TextArgument& text) {
    if (label) label->SetText(text.text);
}

inline void SetTerm(Handle<TextLabel> label, std::string term, std::vector<TextArgument> arguments = {},
                    std::string suffix = {}) {
    if (label) LocalizedLabel::Of(*label).SetTerm(std::move(term), std::move(arguments), std::move(suffix));
}

inline void SetColor(Handle<Graphic> graphic, Color color) {
    if (graphic) graphic->color = color;
}

inline void SetShown(Handle<Object> object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetShown(Handle<Component> component, bool shown) {
    if (component) component->Self().SetActive(shown);
}

}  // namespace VARNOKGameKit
