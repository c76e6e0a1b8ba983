/*
 * Presents one line of loot in a grid cell that is reused from chest to chest. Setup fills the
 * cell and shrinks it to nothing, Show flies it out of the chest at double size, and Skip lands it
 * in the grid. Setup has to come first, as it stores the point where Show begins.
 */
#include "progression/chests/views/chest_loot_visual.h"

#include "kit/ui/view_helpers.h"
#include "progression/deck/deck_manager.h"

namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kPresentedScale = 2.0f;

}  // namespace

void ChestLootVisual::Setup(const ChestLoot::Loot& loot, const Vec3& position) {
    // The cell may still be moving for the last chest.
    _currentTween.Kill();
    if (_currentVisual) _currentVisual->Destroy();
    for (const auto& mark : {ProgressBar, NewParent, UpgradeArrow}) mark->SetActive(false);

    const auto card = DeckManager::Instance()->GetCardInstance(loot.Config->ID);
    _useProgressBar = card.has_value();
    if (card) {
        ShowCard(*card, loot.Amount);
    } else {
        _currentVisual =
            (loot.Config->Name == GemItemConfig::kName ? gemTemplate : goldTemplate).Instantiate(CardParent);
    }
    SetText(TextAmount, fmt::format("{}{}", card ? "x" : "+", loot.Amount));
    _currentVisual->SetSiblingIndex(0);
    _position = position;
    MovingObject->SetLocalScale(0.0f);
}

void ChestLootVisual::ShowCard(const DeckCardInstance& card, int amount) {
    CardItemView& view = cardTemplate.Instantiate(CardParent);
    view.Refresh(card);
    _currentVisual = view.Self();
    const bool full = ShowCardProgress(card, *ProgressText, *ProgressFill, *ProgressFullObject);
    UpgradeArrow->SetActive(full && !card.IsLevelMax());
    // New means that the save holds just what this loot gave: 5 saved and 5 won is new, 8 saved
    // and 5 won is not. The loot must therefore be in the save before Setup runs.
    NewParent->SetActive(!card.IsLevelMax() && card.Save->Level() == 0 && card.Save->Amount() == amount);
}

void ChestLootVisual::Show() {
    MovingObject->SetPosition(_position);
    _currentTween =
        TweenSequence(this)
            .Append(Tween::Scale(MovingObject, kPresentedScale, kMoveSeconds))
            .Join(Tween::LocalMove(MovingObject, MovingObject->LocalPosition() + OutOfChestPosition, kMoveSeconds));
}

void ChestLootVisual::Skip() {
    // Jumps to the end of the flight, so that an early skip still lands from the presented size.
    _currentTween.Complete();
    _currentTween = TweenSequence(this)
                        .Append(Tween::LocalMove(MovingObject, {}, kMoveSeconds))
                        .Join(Tween::Scale(MovingObject, 1.0f, kMoveSeconds))
                        .OnComplete([this] { ProgressBar->SetActive(_useProgressBar); });
}
