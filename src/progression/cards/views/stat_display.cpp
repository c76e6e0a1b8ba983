/*
 * Draws stats as bars that share one scale. SetValues stores the number and fills the bar, and the
 * upgrade and maximum previews are separate displays laid over that. StatList then finds a cap
 * that fits its highest value and gives it to each bar, so it has to run after the values are set.
 */
#include "progression/cards/views/stat_display.h"

#include "kit/ui/view_helpers.h"

namespace Volley {
namespace {

constexpr float kUpgradeDelay = 0.6f;
constexpr float kUpgradeSeconds = 0.2f;
// Indexed by StatType, so the order must match that enum.
constexpr std::array<const char*, kStatCount> kStatTerms{"power", "speed", "stamina", "blocking", "service"};

}  // namespace

void StatDisplay::OnCreate() {
    // HideMax puts this colour back, so it is made opaque even if the label starts out faded.
    _baseColor = statValue->color.WithAlpha(1.0f);
    InitTextAndIcon();
}

void StatDisplay::InitTextAndIcon() {
    if (!statConfig.icon) return;
    statImage->SetSprite(statConfig.icon);
    SetTerm(statTxt, kStatTerms.at(static_cast<size_t>(statConfig.type)));
}

void StatDisplay::SetValues(int value, int statCap) {
    SetText(statValue, value);
    currentValue = value;
    // A value above the cap widens the range: 60 with a cap of 50 gives a bar from 0 to 60, and
    // full.
    slider->SetRange(0.0f, static_cast<float>(std::max(statCap, value)));
    slider->SetValue(static_cast<float>(value));
}

void StatDisplay::SetValues(int value, int statCap, float /*transitionTime*/) {
    SetValues(value, statCap);
    HideUpgrade();
}

void StatDisplay::SetUpgradeValues(int upgradeValue, int finalValue, int statCap) {
    upgradeDisplay->SetValues(upgradeValue, finalValue, statCap, kUpgradeDelay, kUpgradeSeconds);
}

// A slider forgets what lay above its maximum, so the value is given again.
void StatDisplay::SetCap(int cap) {
    // Unlike SetValues, this does not widen the range, so the cap should be no lower than the
    // value.
    slider->SetMax(static_cast<float>(cap));
    slider->SetValue(static_cast<float>(currentValue));
    if (upgradeDisplay) upgradeDisplay->Slider()->SetMax(static_cast<float>(cap));
}

void StatDisplay::HideUpgrade() {
    if (upgradeDisplay) upgradeDisplay->Hide();
}

void StatDisplay::ShowMax(int finalValue, int statCap) {
    maxDisplay->SetValues(finalValue, statCap);
    HideUpgrade();
}

void StatDisplay::HideMax() {
    maxDisplay->Hide();
    SetText(statValue, currentValue);
    statValue->color = _baseColor;
}

void StatDisplay::ResetValue() {
    slider->SetValue(0.0f);
    currentValue = 0;
    if (upgradeDisplay) upgradeDisplay->ResetValue();
}

Handle<StatDisplay> StatList::GetStatDisplay(StatType type) const {
    const auto found =
        std::ranges::find_if(statDisplays, [type](const auto& bar) { return bar->statConfig.type == type; });
    return found == statDisplays.end() ? nullptr : *found;
}

int StatList::GetStatCap() const {
    // Values of 40 and 80 take the cap from 50 through 75 to 100; a value of exactly 75 stops at
    // 75.
    int cap = BASE_CAP;
    for (const auto& bar : statDisplays) {
        while (cap < bar->CurrentValue()) cap += CAP_INCREASE;
    }
    return cap;
}

void StatList::SetCap(int cap) {
    for (const auto& bar : statDisplays) bar->SetCap(cap);
}

}  // namespace Volley
