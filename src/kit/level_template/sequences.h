#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/scene/template.h"
#include "kit/behaviours/followers.h"

namespace VARNOKGameKit {

class MainCharacter;

// A staged moment of a level.
class Sequence : public Component {
public:
    bool IsSequenceStarted() const { return started; }
    virtual void StartSequence() { started = true; }
    virtual void StopSequence() { started = false; }

private:
    bool started = false;
};

// Goes from the opening shot to the main one when the level starts.
class SequenceStart : public Sequence {
public:
    Handle<VirtualCamera> vCamStart;
    Handle<VirtualCamera> vCamMain;

private:
    void OnFirstFrame() override;
};

// Goes from the shot of a death back to the opening one.
class SequenceRespawn : public Sequence {
public:
    static inline Handle<SequenceRespawn> Instance;

    Handle<VirtualCamera> vCamDeath;
    Handle<VirtualCamera> vCamStart;
    Template<MainCharacter> playerTemplate;
    Handle<Object> playerSpawnPoint;
    Handle<FollowTarget> mainFollowTarget;
    Handle<FollowTarget> deathFollowTarget;

    void StartSequence() override;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace VARNOKGameKit
