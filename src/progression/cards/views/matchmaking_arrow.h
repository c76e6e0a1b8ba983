/*
 * Compares two numbers and shows the result as one of three arrows. StatArrowDisplayer does this
 * for both sides of a stat, with a MatchmakingArrow on each.
 */
#pragma once

#include "kit/prelude.h"

namespace Volley {

// Shows how a stat compares with the other side's.
class MatchmakingArrow : public Component {
public:
    enum class MatchmakingArrowState { Equals, Stronger, Weaker };

    Handle<Object> equalsArrow;
    Handle<Object> strongerArrow;
    Handle<Object> weakerArrow;

    static MatchmakingArrowState Compare(int own, int other) {
        using enum MatchmakingArrowState;
        return own > other ? Stronger : own < other ? Weaker : Equals;
    }

    // Sets all three objects each time, so the arrow of an earlier state cannot stay on beside the
    // new one.
    void SetState(MatchmakingArrowState state) {
        equalsArrow->SetActive(state == MatchmakingArrowState::Equals);
        strongerArrow->SetActive(state == MatchmakingArrowState::Stronger);
        weakerArrow->SetActive(state == MatchmakingArrowState::Weaker);
    }
};

class StatArrowDisplayer : public Component {
public:
    Handle<MatchmakingArrow> matchmakingArrowLeft;
    Handle<MatchmakingArrow> matchmakingArrowRight;

    void InitArrows(int leftStat, int rightStat) {
        matchmakingArrowLeft->SetState(MatchmakingArrow::Compare(leftStat, rightStat));
        // The arguments are swapped, so the arrows mirror each other: 30 against 20 gives Stronger
        // on the left and Weaker on the right.
        matchmakingArrowRight->SetState(MatchmakingArrow::Compare(rightStat, leftStat));
    }
};

}  // namespace Volley
