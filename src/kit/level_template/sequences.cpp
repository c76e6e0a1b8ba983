/*
 * Changes the shot of a level by switching one virtual camera off and another on, at the level's
 * start and at a respawn.
 */
#include "kit/level_template/sequences.h"

#include "match/referee/level_manager.h"

namespace VARNOKGameKit {

void SequenceStart::OnFirstFrame() {
    LevelManager::Instance()->OnLevelStart.Subscribe(this, [this] {
        vCamStart->Self().SetActive(false);
        vCamMain->Self().SetActive(true);
        StopSequence();
    });
}

void SequenceRespawn::StartSequence() {
    vCamStart->Self().SetActive(true);
    vCamDeath->Self().SetActive(false);
    StopSequence();
}

}  // namespace VARNOKGameKit
