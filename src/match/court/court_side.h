#pragma once

#include <array>
#include <span>

#include "kit/enums/side.h"
#include "match/court/ball_pass_ranges.h"
#include "match/flight/launch_data.h"

namespace Volley {

class CharacterInput;
class Service;

// One team's part in a rally: who goes to the ball, when the input counts, and what each touch does.
//
// A possession runs defence, receptions, set, attack. Each input starts the active player's clip and subscribes what
// its touch will do; if the ball is not in the zone, nothing more happens.
class CourtSide : public Component {
public:
    std::array<Handle<VolleyCharacter>, 2> _players;  // front, then back
    Handle<CharacterInput> _catchInput;
    Volley::Side side = Volley::Side::None;
    int numberOfPasses = 1;  // touches before the attack, the last being the set
    Handle<Object> backPosition;
    Handle<Object> frontPosition;
    BallPassRanges passSettings;
    BallPassRanges tutorialPassSettings;
    Handle<Volley::Service> service;
    Vec2 randomXPositionRange{-2.0f, 2.0f};
    bool isAI = false;

    Event<LaunchPtr> OnSmash;                                        // after every attack and block
    Event<VolleyCharacter&, LaunchPtr, Vec3> OnPreparingToReceive;   // who plays next, and its timing offset
    Event<VolleyCharacter&, VolleyCharacter&, LaunchPtr> OnReceive;  // the hitter and its teammate
    Event<VolleyCharacter&, LaunchPtr> OnPreparingToSmash;           // the attacker jumps for this set

    Volley::Side Side() const { return side; }
    float SideSign() const { return side == Volley::Side::Bottom ? -1.0f : 1.0f; }  // of z on its own half
    std::span<const Handle<VolleyCharacter>> Players() const { return _players; }
    VolleyCharacter& ActivePlayer() const;
    VolleyCharacter& GetPartner(VolleyCharacter& character) const;
    CharacterInput& Input() const;
    Volley::Service& Service() const;
    const BallPassRanges& PassSettings() const { return _isTutorial ? tutorialPassSettings : passSettings; }
    bool IsTutorial() const { return _isTutorial; }
    int ReceiveCount() const { return std::max(_receiveCount, 0); }  // earlier defences in this rally
    int TotalPassCount() const { return _totalPassCount; }
    int TotalReceiveCount() const { return _totalReceiveCount; }

    void Serve(bool firstService);
    void Defend(const LaunchPtr& launchData);
    void Idle();
    void Win();
    void Lose();

    void ResetPositions();
    void ResetPositionsRandom();
    void SetPositions(Vec3 front, Vec3 back);
    void ResetState();
    void PlayersGoBackToTheirPositions();

    void StartBlockOpportunity(Object& target1, Object& target2, const LaunchPtr& launchData);
    void UpdateBlockTargets(Object& target1, Object& target2);
    void EndBlockOpportunity();

    // Guided play stops time before every touch; the dig tutorial only before the defence. A guided computer side
    // plays with its back player alone.
    void SetTutorial(bool value);
    void SetDigTutorial() { _isDigTutorial = true; }

    // These do nothing on the computer's side.
    void FocusBothPlayers() const { Focus(1.0f, true); }
    void ChangePlayerFocus() const { Focus(_activePlayerIndex == 1 ? 0.0f : 1.0f, false); }
    void ForcePlayerFocus() const { Focus(1.0f, false); }
    void PlaySimpleHaptic() const;
    void PlaySuccessHaptic() const;

    // Pulls an aim beyond a sideline back towards it.
    float CheckOutOfBoundsAndApplyProtection(float xPosition) const;
    Vec3 CalculateAttackTargetPosition(Vec3 swipeForce) const;
    // How far good timing lifts the ball.
    float GetElevation(float maxHeight) const;

private:
    using TouchHandler = void (CourtSide::*)(VolleyCharacter&);

    void OnCreate() override;

    void PlaceAtHome(float backOffset);
    void Focus(float weight, bool instantaneous) const;
    int FastestPlayerTo(Vec3 point) const;
    void OpenDefenceInput(const LaunchPtr& launchData);
    void StopDefending();

    void Input_Receive(Vec3 force);
    void Input_Pass(Vec3 force);
    void Input_Attack(Vec3 force);
    float TouchDistance() const;
    void Player_Dig(VolleyCharacter& player, float distance) const;
    void AwaitTouch(TouchHandler handler);
    void ForgetTouches(VolleyCharacter& player);
    void ShowTimingWord() const;

    void Pass(VolleyCharacter& player);
    LaunchPtr PlayReception(VolleyCharacter& hitter, VolleyCharacter& teammate, bool goodTiming);
    LaunchPtr PlaySet(VolleyCharacter& hitter, VolleyCharacter& teammate, bool goodTiming);
    Vec3 CalculateReceiveRandomPosition(Vec3 originPosition, bool goodTiming) const;
    Vec3 CalculatePassRandomPosition(Vec3 targetPosition, bool goodTiming) const;
    void PrepareToSpike(VolleyCharacter& player, Vec3 passPosition) const;
    int NextPlayerIndex() const { return (_activePlayerIndex + 1) % _playerCount; }

    void Attack(VolleyCharacter& player);
    void Smash(VolleyCharacter& player);
    Vec3 Aim() const;
    Vec3 AtLeastAsDeep(Vec3 target, float z) const;
    bool CanSpikeStraight(const VolleyCharacter& player, Vec3 target) const;
    LaunchPtr SpikeStraight(VolleyCharacter& player, Vec3 target);
    LaunchPtr SmashOnAnArc(VolleyCharacter& player, Vec3 target);
    void EndPossession(const LaunchPtr& launch);

    void CounterBlock(VolleyCharacter& player, Vec3 target);
    void PartialBlock(VolleyCharacter& player, Vec3 target);
    void AnnounceBlock(const LaunchPtr& launch);

    void PauseBefore(const LaunchData& flight, float lead, void (CourtSide::*pause)());
    void Tutorial_Receive();
    void Tutorial_Pass();
    void Tutorial_Attack();
    void Input_Receive_Tutorial(Vec3 force);
    void Input_Pass_Tutorial(Vec3 force);
    void Input_Smash_Tutorial(Vec3 force);
    void Tutorial_OnInput();

    // Game seconds before the best moment of a touch at which guided play begins to stop time.
    static constexpr float kPauseLead = 0.18f;
    static constexpr float kSpikePauseLead = 0.21f;

    bool _isTutorial = false;
    bool _isDigTutorial = false;
    int _playerCount = 2;
    int _activePlayerIndex = 0;
    int _passCount = 0;
    int _receiveCount = -1;
    RoutineHandle _defenseRoutine;
    RoutineHandle _tutorialPause;
    int _totalPassCount = 0;
    int _totalReceiveCount = 0;
    LaunchPtr _currentLaunchData;
};

}  // namespace Volley
