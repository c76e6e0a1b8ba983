#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "kit/prelude.h"

// A balance in plain digits, and the place that the icons of a purchase fly to.
class CurrencyCounter : public Component {
public:
    // Absent where something else writes the balance.
    Handle<TextLabel> QuantityText;
    bool RegisterAnim = false;
    Handle<Image> AnimDestination;

    void Refresh();

protected:
    CurrencyCounter(int (*balance)(), Event<>& onUpdated, Event<int>& onAnim)
        : balance(balance), onUpdated(onUpdated), onAnim(onAnim) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { onAnim.UnsubscribeAll(this); }

private:
    void Fly(int icons);

    int (*balance)();
    Event<>& onUpdated;
    Event<int>& onAnim;
};

class GemCounter final : public CurrencyCounter {
public:
    GemCounter();
};

class MoneyCounter final : public CurrencyCounter {
public:
    MoneyCounter();
};
