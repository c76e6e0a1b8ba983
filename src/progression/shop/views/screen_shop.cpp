#include "progression/shop/views/screen_shop.h"

#include "app/app.h"
#include "kit/sound/sound_manager.h"
#include "menus/navigation/ui_manager.h"
#include "progression/shop/packs/league_offers.h"

namespace VARNOKGameKit {

// The main tab's road, since the way here may have moved the menu's camera as the store tab does.
void Screen_Shop::OnCreate() {
    GameScreen::OnCreate();
    btn_close->OnClick.Subscribe(this, [] { UIManager::Instance()->NotifyClickMainTab(); });
}

void Screen_Shop::Display() {
    GameScreen::Display();
    SoundManager::Instance()->PlayShopMusic();
    btn_close->Self().SetActive(!App::Instance()->MetaEnabled);
    LeagueOffers->Refresh();
}

}  // namespace VARNOKGameKit
