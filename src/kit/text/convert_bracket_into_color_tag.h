#pragma once

#include "engine/ui/localized_label.h"
#include "kit/prelude.h"
#include "kit/text/localization_helper.h"

namespace Volley {

// Highlights the bracketed part of whatever the localised label on the same object shows.
class ConvertBracketIntoColorTag : public Component {
public:
    // Hooked up before the label makes its first translation.
    static constexpr int kCallOrder = -1;

    void Convert(std::string& translation) { translation = LocalizationHelper::FormatTextWithColorTag(translation); }

private:
    void OnCreate() override {
        Self().Get<LocalizedLabel>()->OnTranslated.Subscribe(this, &ConvertBracketIntoColorTag::Convert);
    }
};

}  // namespace Volley
