#pragma once

#include "engine/scene/template.h"
#include "engine/ui/ui_particles.h"
#include "kit/ui/popup.h"
#include "progression/chests/views/popup_lootbox_animation_manager.h"

namespace VARNOKGameKit {

// Presents loot that has been given already, one line for each tap.
class PopupLootbox : public Popup {
public:
    Template<UICard> deckCard;
    Template<UICard> resourceCard;
    Handle<Object> uiCardEmplacement;
    // By chest ID.
    std::map<std::string, Handle<LootboxAnimator>, std::less<>> lootBoxesAnimators;
    Handle<PopupLootboxAnimationManager> popupLootboxAnimationManager;
    Handle<TextLabel> txtTapToOpen;
    Handle<UiParticles> FX_sandAnimator;
    float FX_sandDelay = 0.15f;
    Handle<Image> IMG_bagShadow;
    Handle<UiParticles> FX_openingStars;
    float FX_starsDelay = 0.15f;

    // A bag falls, and waits to be tapped.
    void Init(const ChestLoot& chestLoot);
    // No bag; the first line comes at once.
    void InitAutoOpenLootbox(const ChestLoot& chestLoot);
    void OnTap();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Begin(const ChestLoot& chestLoot);
    void ShowPrompt(bool show);
    void ShakeBag();
    UICard& MakeCard(const ChestLoot::Loot& line) const;

    Handle<LootboxAnimator> currentLootboxAnimator;
    ChestLoot currentChestLoot;
    size_t clickCount = 0;
    double lastClickTime = 0.0;
    bool isPrompting = false;
};

}  // namespace VARNOKGameKit
