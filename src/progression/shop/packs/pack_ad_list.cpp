/*
 * Puts the first listed advertisement under this object and starts its looping animation, from
 * level 11 on and only if the list has an entry.
 */
#include "progression/shop/packs/pack_ad_list.h"

#include "kit/save/save_manager.h"
#include "progression/shop/packs/pack_billboard.h"

void PackAdList::OnFirstFrame() {
    constexpr int kLastLevelWithoutAds = 10;
    if (packAds.empty() || SaveManager::currentSave->currentLevel <= kLastLevelWithoutAds) return;
    currentObject = packAds.front().ButtonObject.Instantiate();
    currentObject->SetParent(Self(), Keep::LocalPlace);
    AnimateBillboard(UiRect::Of(*currentObject));
}
