/*
 * Gives an ability a started state and runs its update on one chosen loop while it is started.
 * Movement and skill abilities announce themselves to their owner, which stops the one that held
 * the slot; always-updating ones start themselves on the first frame. Derived classes override
 * UpdateAbility for their work.
 */
#pragma once

#include "kit/character/character_component.h"

namespace VARNOKGameKit {

class IAbility {
public:
    virtual ~IAbility() = default;

    virtual void StartAbility() = 0;
    virtual void UpdateAbility() = 0;
    virtual void StopAbility() = 0;
};

// A character runs at most one movement and one skill at a time, beside those that always update.
enum class AbilityType { AlwaysUpdate, Movement, Skill };

template <class T>
class CharacterAbility : public CharacterComponent<T>, public IAbility {
public:
    enum class UpdateMode { PerFrame, PerPhysicsStep, LatePerFrame };

    AbilityType _type = AbilityType::AlwaysUpdate;
    UpdateMode updateMode = UpdateMode::PerFrame;
    Event<> OnAbilityStarted;
    Event<> OnAbilityEnded;

    AbilityType Type() const { return _type; }
    bool IsAbilityStarted() const { return started; }

    void StartAbility() override {
        if (started) return;
        // The owner is told before the state changes, so the ability being replaced has ended by
        // the time this one raises OnAbilityStarted.
        if (_type == AbilityType::Skill) this->Owner()->NotifySkillAbilityStart(*this);
        if (_type == AbilityType::Movement) this->Owner()->NotifyMovementAbilityStart(*this);
        started = true;
        OnAbilityStarted.Raise();
    }

    void UpdateAbility() override {}

    void StopAbility() override {
        if (!started) return;
        // Cleared before the event, so a listener that calls StopAbility again returns early.
        started = false;
        OnAbilityEnded.Raise();
    }

protected:
    void OnFirstFrame() override {
        if (_type == AbilityType::AlwaysUpdate) StartAbility();
    }
    void OnFrame() override { UpdateOn(UpdateMode::PerFrame); }
    void OnPhysicsStep() override { UpdateOn(UpdateMode::PerPhysicsStep); }
    void OnLateFrame() override { UpdateOn(UpdateMode::LatePerFrame); }

private:
    void UpdateOn(UpdateMode loop) {
        if (started && updateMode == loop) UpdateAbility();
    }

    bool started = false;
};

}  // namespace VARNOKGameKit
