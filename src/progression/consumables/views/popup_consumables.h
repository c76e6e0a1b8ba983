#pragma once

#include "engine/ui/text_label.h"
#include "kit/ui/popup.h"

namespace VARNOKGameKit {

// The boosters held and on offer. Getting the first ones here ends their tutorial.
class PopupConsumables : public Popup {
public:
    Handle<TextLabel> _txtTotalCount;
    Handle<Object> tutoBottomContainer;
    Handle<Object> normalBottomContainer;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnCountChanged();
    void Refresh();
};

}  // namespace VARNOKGameKit
