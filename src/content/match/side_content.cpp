/*
 * Builds one half of the court: the root with its CourtSide, two players, the spots they stand on,
 * the pass settings, the input and the serve. The steps in BuildCourtSide feed each other. The
 * players come first because the dig settings are taken from one of them, the pass settings come
 * before the computer's input, which takes its spike from them, and the input comes before the
 * serve, which keeps it.
 */
#include "content/match/side_content.h"

#include "content/match/player_content.h"
#include "engine/core/data_node.h"
#include "match/input/ai_input.h"
#include "match/input/player_input.h"
#include "match/player/auto_movement.h"
#include "match/serve/service.h"

namespace {

Object& AddSpot(CourtSide& side, const DataNode& depth) {
    // The sign carries a positive depth into the side's own half: a depth of 4 with a sign of -1
    // lands at -4 along the court.
    return side.Self().AddChild(depth.Key(), kForward * (side.SideSign() * depth.As<float>()));
}

// Returned as the base type, so that both branches of the choice in BuildCourtSide have one type.
CharacterInput& AddPlayerInput(CourtSide& side, const DataNode& tuning) {
    auto& input = side.Self().Add<PlayerInput>();
    tuning.Read("maxSwipeDuration", input.maxSwipeDuration);
    tuning.Read("swipeSensitivity", input.swipeSensitivity);
    tuning.Read("minSwipeForce", input.minSwipeForce);
    tuning.Read("maxSwipeZForce", input.maxSwipeZForce);
    tuning.Read("maxSwipeXForce", input.maxSwipeXForce);
    input.horizontalMultiplierCurve = Curve::Read(tuning["horizontalMultiplierCurve"]);
    return input;
}

CharacterInput& AddComputerInput(CourtSide& side) {
    auto& input = side.Self().Add<AIInput>();
    // Needs side.passSettings to have its ranges by now.
    input._spikeSettings = side.passSettings.Spike();
    return input;
}

Service& AddService(CourtSide& side) {
    const DataNode tuning = DataNode::LoadAsset("match/serve.json");
    auto& service = side.Self().Add<Service>();
    service._serviceSettings = ServiceSettings::Read(tuning);
    service._input = side._catchInput;
    service.servePosition = AddSpot(side, tuning["serverDepth"]);
    service.SetEnabled(false);
    return service;
}

}  // namespace

CourtSide& BuildCourtSide(Side half) {
    const DataNode tuning = DataNode::LoadAsset("match/sides.json");
    Object& root = Object::Create(half == Side::Bottom ? "BottomSide" : "TopSide");
    auto& side = root.Add<CourtSide>();
    side.side = half;
    side._players = {AddPlayer(root, half, 0), AddPlayer(root, half, 1)};
    side.frontPosition = AddSpot(side, tuning["frontDepth"]);
    side.backPosition = AddSpot(side, tuning["backDepth"]);
    tuning.Read("numberOfPasses", side.numberOfPasses);

    // Both players read the same file, so the front one's dig settings stand for the back one's
    // too.
    side.passSettings.digSettings = side._players[0]->Movement()._digSettings;
    side.passSettings.Read(tuning["ranges"]);
    // The tutorial starts from a full copy, dig settings included, and then reads its own ranges
    // over it. Later changes to passSettings don't reach it.
    side.tutorialPassSettings = side.passSettings;
    side.tutorialPassSettings.Read(tuning["tutorialRanges"]);

    side._catchInput = half == Side::Bottom ? AddPlayerInput(side, tuning["input"]) : AddComputerInput(side);
    side._catchInput->SetEnabled(false);
    side.service = AddService(side);
    return side;
}
