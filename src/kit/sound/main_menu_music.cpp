/*
 * Hands the menu's sound position to the SoundManager, which must already exist by the first
 * frame.
 */
#include "kit/sound/main_menu_music.h"

#include "kit/sound/sound_manager.h"

namespace Volley {

void MainMenuMusic::OnFirstFrame() {
    SoundManager::Instance()->cameraTransform = soundPosition;
    SoundManager::Instance()->StopAmbient();
}

}  // namespace Volley
