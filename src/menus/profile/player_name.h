#pragma once

#include "kit/ui/popup.h"

namespace engine {
class TextField;
}

class RandomPseudoGenerator;

namespace VARNOKGameKit {

// In characters, not bytes.
inline constexpr int kShortestPlayerName = 3;
inline constexpr int kLongestPlayerName = 20;

// Asks for the player's name, and proposes one. Nothing the player does closes it on a name that is too short.
class PopupChangePseudo : public Popup {
public:
    Handle<TextField> txtName;
    Handle<RandomPseudoGenerator> randomPseudoGenerator;
    int minCharacterCount = kShortestPlayerName;
    int maxCharacterCount = kLongestPlayerName;

    void CloseButton_OnClick() override;
    void TriggerOutContextClose() override { CloseButton_OnClick(); }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool IsLongEnough() const;
};

// Lets the player edit the name in place. The change reaches the disk with the next save.
class PlayerNameUpdater : public Component {
public:
    Handle<TextField> txtInputFieldName;

protected:
    void OnCreate() override;
    void OnEnable() override { ShowStoredName(); }

private:
    void OnEndEdit(const std::string& name);
    void ShowStoredName();
};

}  // namespace VARNOKGameKit
