/*
 * Fills a column of faces at random and slides it until the last one is in view. ResetScrolling
 * must run first, since it collects the images the other methods use.
 */
#include "progression/matchmaking/views/matchmaking_icon_scrolling.h"

#include "app/app.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tween.h"
#include "kit/util/useful_extensions.h"

namespace {

void BecomeOpponentsAvatar(const Image& head) { App::Instance()->GameInfo().opponentInfos.sprite = head.GetSprite(); }

}  // namespace

void MatchmakingIconScrolling::ResetScrolling() {
    _headImages = _headContainer->Self().GetAllInChildren<Image>();
    // A tween still running would go on moving the column away from its start.
    scrollingFacesAnimator.Kill();
    _headContainer->SetAnchoredPosition(Vec2(0.0f));
}

void MatchmakingIconScrolling::StartScrolling(float duration) {
    for (const Handle<Image>& head : _headImages) {
        head->SetSprite(Random::Game().Chance(basicIconProbability) ? basicPlayerIcon
                                                                    : UsefulExtensions::GetRandom(_playerSprites));
    }
    BecomeOpponentsAvatar(*_headImages.back());
    // One height less than the whole column: six faces of 100 travel 500, which leaves the sixth
    // in view.
    const float travel = _headImages.back()->Area().Size().y * static_cast<float>(_headImages.size() - 1);
    scrollingFacesAnimator = UiTween::MoveY(_headContainer, travel, duration).Ease(Ease::OutSine);
}

void MatchmakingIconScrolling::ForceBotIcon(const Sprite& botIcon) {
    _headImages.front()->SetSprite(botIcon);
    BecomeOpponentsAvatar(*_headImages.front());
}
