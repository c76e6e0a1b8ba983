/*
 * Picks the point that the computer aims at. A scripted point wins; otherwise a chance of the
 * improved AI sends the ball to a corner away from the defenders, and the remaining shots combine
 * a random sideways distance with a depth around the middle of the half.
 */
#include <algorithm>

#include "app/app.h"
#include "match/court/court.h"
#include "match/court/court_side.h"
#include "match/input/ai_input.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"
#include "progression/leagues/difficulty_settings.h"

// Where the computer aims. Points are (x, depth into the receiving half).
namespace Volley {
namespace {

constexpr Vec2 kBeyondTheSideline{0.5f, 2.0f};
constexpr float kDropShotRange = 3.0f;  // from the net
constexpr float kDropShotChance = 0.6f;

// Shares of the half court that count as its corners.
constexpr Vec2 kCornerWidth{0.5f, 1.0f};
constexpr Vec2 kNetCornerDepth{0.0f, 0.25f};
constexpr Vec2 kBaselineCornerDepth{0.75f, 1.0f};

float EitherSide() { return Random::Game().Value() > 0.5f ? 1.0f : -1.0f; }

// The exact comparison holds because UnguardedCorners writes these depths as a literal zero.
bool IsAtTheNet(Vec2 corner) { return corner.y == 0.0f; }

std::array<Vec2, 2> Defenders() {
    const auto players = GameManager::Instance()->BottomSide().Players();
    // Drops the sign of z, so that defenders and corners are measured in the same coordinates.
    const auto place = [](Vec3 position) { return Vec2(position.x, std::abs(position.z)); };
    return {place(players[0]->Position()), place(players[1]->Position())};
}

std::vector<Vec2> UnguardedCorners(const std::array<Vec2, 2>& defenders) {
    const Vec2 half = Court::Instance()->HalfSize();
    const std::vector<Vec2> corners{{-half.x, 0.0f}, {half.x, 0.0f}, {-half.x, half.y}, {half.x, half.y}};
    std::vector<Vec2> unguarded = corners;
    // Each defender takes away the nearest of all four corners. Two defenders near the same one
    // remove it once, so two or three corners remain and the list is never empty.
    for (const Vec2& defender : defenders) {
        std::erase(unguarded,
                   std::ranges::min(corners, {}, [&](Vec2 corner) { return glm::distance(corner, defender); }));
    }
    return unguarded;
}

}  // namespace

Vec3 AIInput::CalculateAttackPosition() {
    // A scripted aim serves one shot, as reading it clears the flag.
    if (std::exchange(_scripted, false)) return Flat(_scriptedInput);
    const float x = SidewaysAim();
    if (App::Instance()->ImprovedAI && Random::Game().Chance(Difficulty().cornerAimProbability)) return CornerAim();
    const float middle = 0.5f * Court::Instance()->HalfSize().y;
    // With a half 8 m deep and a range of 0.5, the depth lies between 2 and 6 m.
    const float spread = middle * Difficulty().courtZRange;
    return {x, 0.0f, Draw({middle - spread, middle + spread})};
}

float AIInput::SidewaysAim() {
    const float sideline = Court::Instance()->HalfSize().x;
    const bool out = _oobCount < Difficulty().maxOobShots && Random::Game().Chance(Difficulty().oobChance);
    if (out) ++_oobCount;
    // With the sideline at 4 m, a shot meant to go out lands 4.5 to 6 m from the centre line. With
    // a range of 0.75, other shots stay within 3 m.
    const float distance = Draw(out ? sideline + kBeyondTheSideline : Vec2(0.0f, sideline * Difficulty().courtXRange));
    return distance * EitherSide();
}

Vec3 AIInput::CornerAim() const {
    const std::array<Vec2, 2> defenders = Defenders();
    std::vector<Vec2> corners = UnguardedCorners(defenders);
    const bool dropShot = std::ranges::any_of(corners, IsAtTheNet) && _character->Position().z < kDropShotRange &&
                          Random::Game().Chance(kDropShotChance) && _launchData &&
                          _launchData->type == LaunchType::Pass;
    // Leaves at least one corner, since a drop shot requires one at the net, and the maximum below
    // needs a list that is not empty.
    if (dropShot) std::erase_if(corners, std::not_fn(IsAtTheNet));
    const Vec2 corner = std::ranges::max(corners, {}, [&](Vec2 candidate) {
        return std::max(glm::distance(candidate, defenders[0]), glm::distance(candidate, defenders[1]));
    });
    const float length = Court::Instance()->HalfSize().y;
    // On a half of 4 by 8 m, a baseline corner means 2 to 4 m sideways and 6 to 8 m deep, a net
    // corner 0 to 2 m deep.
    return {corner.x * Draw(kCornerWidth), 0.0f,
            length * Draw(IsAtTheNet(corner) ? kNetCornerDepth : kBaselineCornerDepth)};
}

}  // namespace Volley
