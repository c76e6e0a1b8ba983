#pragma once

#include "kit/singleton.h"
#include "progression/cards/card_class.h"

namespace engine {
class Camera;
class ParticleEmitter;
}  // namespace engine

namespace Volley {

class CharacterSkin;

// The beach behind the menus: one camera for each place, and the two characters dressed as the deck says.
class MainMenuSceneManager : public Singleton<MainMenuSceneManager> {
public:
    // The objects of the virtual cameras.
    Handle<Object> vCamStore;
    Handle<Object> vCamMain;
    Handle<Object> vCamPlay;
    Handle<Object> vCamLineup;
    Handle<Object> vCamZoomCharacter1;
    Handle<Object> vCamZoomCharacter2;
    Handle<Camera> _mainMenuCamera;
    Handle<CharacterSkin> characterSkin1;
    Handle<CharacterSkin> characterSkin2;
    Handle<ParticleEmitter> upgradeFX1;
    Handle<ParticleEmitter> upgradeFX2;

    Handle<Camera> MainMenuCamera() const { return _mainMenuCamera; }

    void NotifyClickMainTab() { ShowOnly(vCamMain); }
    void NotifyClickPlayBack() { ShowOnly(vCamMain); }
    void NotifyClickPlay() { ShowOnly(vCamPlay); }
    void NotifyClickStoreTab() { ShowOnly(vCamStore); }
    void NotifyClickLineupTab() { ShowOnly(vCamLineup); }
    void NotifyClickSubCollectionCharacter1() { ShowOnly(vCamZoomCharacter1); }
    void NotifyClickSubCollectionCharacter2() { ShowOnly(vCamZoomCharacter2); }

    // Both cheer, the second a moment after the first.
    void NotifyUpgradePlayer();

protected:
    void OnFirstFrame() override;

private:
    void ShowOnly(Handle<Object> camera);
    void OnDeckSelectionChanged_UpdateSkin(CardClass cardClass, int slot);
};

}  // namespace Volley
