#pragma once

#include "kit/ui/popup.h"

namespace VARNOKGameKit {

class ToggleButton;

// Sound, music and vibration switches, the privacy settings and the restore of purchases.
class PopupSettings : public Popup {
public:
    Handle<ToggleButton> toggleSFX;
    Handle<ToggleButton> toggleBGM;
    Handle<ToggleButton> toggleVibrations;
    Handle<UIButton> btnPrivacyPolicy;
    Handle<UIButton> btnRestorePurchases;
    // The restore button's two labels.
    Handle<Object> purchaseRestore_normal;
    Handle<Object> purchaseRestore_restoring;

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void ShowSwitches();
    void SwitchSounds(bool on);
    void SwitchMusic(bool on);
    void SwitchVibrations(bool on);
    void RestorePurchases();
    void OnRestoreAnswered(bool succeeded);
    void ShowRestoring(bool restoring);
};

}  // namespace VARNOKGameKit
