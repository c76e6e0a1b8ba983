#pragma once

#include <string>

#include "app/analytics/transaction_terms.h"
#include "kit/singleton.h"

namespace VARNOKGameKit {

// The makers' shortcuts. While it exists, the keys E and F win and lose the running match.
class Cheatcode : public Singleton<Cheatcode> {
public:
    std::string freeChestID = "freebag";
    std::string classicChestID = "classicbag";
    std::string mediumChestID = "mediumbag";
    std::string bigChestID = "bigbag";
    std::string kingChestID = "kingbag";

    void OpenFreeLootbox() { Open(freeChestID, TransactionPlacement::lootbox_free); }
    void OpenClassicLootbox() { Open(classicChestID); }
    void OpenMediumLootbox() { Open(mediumChestID); }
    void OpenBigLootbox() { Open(bigChestID); }
    void OpenKingLootbox() { Open(kingChestID); }
    void OpenDefaultLootbox();
    void AddRandomTimedChest();
    void ClearAllRandomTimedChests();

    // These save the profile.
    void AddMoney();
    void AddGem();
    void AddTrophies(int count);
    void ResetConsumabeTutorial();

    void StartConsumableTutorial();
    void EnableTimeScale() { Time::SetScale(1.0f); }

    // The rewards of a win in the highest league, with half its gold.
    void SimulateVictory();
    // Dresses the player's team as an opponent of that league would be.
    void GetEquipmentFromLeague(int leagueIndex);

    // Nothing happens outside a running match.
    void ForceWin();
    void ForceLoose();

private:
    void OnFrame() override;
    static void Open(const std::string& chestID,
                     TransactionPlacement placement = TransactionPlacement::lootbox_end_of_level);
};

}  // namespace VARNOKGameKit
