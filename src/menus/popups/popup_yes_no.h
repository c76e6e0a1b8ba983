#pragma once

#include <functional>
#include <string>

#include "kit/ui/popup.h"

namespace engine {
class LocalizedLabel;
}

namespace VARNOKGameKit {

// A question. Either answer runs its action and closes it.
class PopupYesNo : public Popup {
public:
    using Callback = std::function<void()>;

    Handle<LocalizedLabel> text_title;
    Handle<LocalizedLabel> text_info;
    Handle<UIButton> yesButton;
    Handle<UIButton> noButton;

    // The title and message are terms. Without an action for yes, neither button answers.
    void Init(const std::string& title, const std::string& message, Callback onYes, Callback onNo);
    // The argument takes the place of the message's {0}.
    void Init(const std::string& title, const std::string& message, const std::string& formatArgument, Callback onYes,
              Callback onNo);

    void HidePopup() override;

private:
    void YesButton_OnClick() { Answer(onYesAction); }
    void NoButton_OnClick() { Answer(onNoAction); }
    void Answer(Callback action);
    void UnhookButtons();

    Callback onYesAction;
    Callback onNoAction;
};

}  // namespace VARNOKGameKit
