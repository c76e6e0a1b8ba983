/*
 * Keeps the chests that wait in the current save, from earning one to taking it out again. A new
 * chest goes into a timer slot or, when all are taken, to the listeners of OnChestDidNotFit.
 * OpenWaitingChest opens it, takes the payment and frees the slot, in that order. Changes to the
 * timer slots end in SaveAndAnnounce, so the slots are stored before any listener redraws them.
 * The free chest has a place of its own beside the timer slots.
 */
#include "app/analytics/analytics_helper.h"
#include "kit/save/save_manager.h"
#include "progression/chests/chest_events.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/locked_chest.h"

namespace {

// The level that the medium chests are counted from.
constexpr int kMediumChestOffset = 4;

void SaveAndAnnounce() {
    SaveManager::SaveGame();
    ChestsManager::UpdateChestSlots();
}

}  // namespace

void ChestsManager::CollectTimerChest(const ChestConfig& chest) {
    auto waiting = std::make_shared<LockedChest>(chest.ID);
    // Sent before looking for space, so a chest that finds no slot is counted too.
    AnalyticsHelper::SendItemTransactionEvent(TransactionItemType::chest, 1, 0, TransactionType::In,
                                              TransactionCurrency::free, TransactionPlacement::lootbox_end_of_level,
                                              GetLastLeagueUnlocked());
    if (HasSpaceForAnotherChest()) {
        SaveManager::currentSave->TimerChests.push_back(std::move(waiting));
    } else {
        ChestEvents::OnChestDidNotFit.Raise(std::move(waiting));
    }
    SaveAndAnnounce();
}

const ChestConfig& ChestsManager::CollectVictoryTimerChest() {
    // With a delay of 10 the medium chests come at levels 4, 14, 24 and so on. The delay must not
    // be 0, since it divides.
    const bool medium = (GetCurrentGameplayLevel() - kMediumChestOffset) % Config().MediumChestDelay() == 0;
    const ChestConfig* chest = GetChestConfigFromID(medium ? kMediumChestID : kClassicChestID);
    ENSURE(chest, "every set of chests has the two victory chests");
    CollectTimerChest(*chest);
    return *chest;
}

const ChestConfig& ChestsManager::CollectFirstChest() {
    Log::Info("Collect first chest");
    CollectTimerChest(*Config().FirstChest());
    SaveManager::currentSave->firstLootboxObtained = true;
    return *Config().FirstChest();
}

void ChestsManager::ClearAllRandomTimerChests() {
    SaveManager::currentSave->TimerChests.clear();
    SaveAndAnnounce();
}

// `data` is taken by value, so the chest lives on here after its slot lets go of it.
void ChestsManager::OpenWaitingChest(std::shared_ptr<LockedChest> data, TransactionPlacement placement,
                                     const Callback& pay) {
    // An unknown ID or a refused opening ends here, with nothing paid and the slot untouched.
    if (!data->Chest() || !OpenChest(*data->Chest(), placement)) return;
    // Paying comes before the save below, so price, loot and freed slot are stored together.
    if (pay) pay();
    // A chest that found no slot must not take one like it out of its own.
    const GameSaveData& save = *SaveManager::currentSave;
    // Compares pointers, not contents: two chests of one kind without timers are equal under
    // Equals, and only identity tells whether this very one sits in a slot.
    const bool hasSlot = data == save.FreeChest || std::ranges::count(save.TimerChests, data) > 0;
    hasSlot ? TimerChestOpened(*data) : SaveAndAnnounce();
}

void ChestsManager::TimerChestOpened(const LockedChest& data) {
    GameSaveData& save = *SaveManager::currentSave;
    // Asked first, because `data` may die with its slot.
    const bool isFreeChest = data.Chest() == Config().FreeChest();
    // Takes the first equal chest. Among unstarted chests of the same kind it makes no difference
    // which one goes.
    const auto slot = std::ranges::find_if(save.TimerChests, [&](const auto& chest) { return chest->Equals(data); });
    if (slot != save.TimerChests.end()) save.TimerChests.erase(slot);
    if (isFreeChest) save.FreeChest = nullptr;
    SaveAndAnnounce();
}

void ChestsManager::CreateFirstFreeChest() {
    GameSaveData& save = *SaveManager::currentSave;
    if (save.FreeChest) return;
    save.FreeChest = std::make_shared<FreeChest>(Config().FreeChest()->ID);
    save.finishEquipTutorialTimestamp = WallClock::Now().time_since_epoch().count();
    // The free chest starts counting at once, so it never waits for the player to start it.
    save.FreeChest->StartTimer();
    ChestEvents::OnFreeChestCreated.Raise();
}

void ChestsManager::UpdateChestSlots() { ChestEvents::OnTimerChestsUpdated.Raise(); }

bool ChestsManager::IsAnyChestOpeningExceptFreebag() const {
    // Only a running countdown counts; chests not yet started or already finished do not block
    // another.
    return std::ranges::any_of(SaveManager::currentSave->TimerChests, [this](const auto& chest) {
        return chest->ChestID != Config().FreeChest()->ID && chest->GetOpenState() == LockedChest::OpenState::OPENING;
    });
}

bool ChestsManager::HasSpaceForAnotherChest() const {
    // With a maximum of 5, the fifth chest still fits and the sixth does not.
    return std::ssize(SaveManager::currentSave->TimerChests) < Config().MaxTimerChests;
}

bool ChestsManager::ChestAvailable() const {
    // A delay below 2 means every win, and testing it first keeps 0 out of the remainder. A delay
    // of 3 gives chests at levels 3, 6, 9.
    return Config().ChestDelay() < 2 || GetCurrentGameplayLevel() % Config().ChestDelay() == 0;
}
