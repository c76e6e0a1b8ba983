/*
 * Reports the game's present condition as one JSON answer and lets a single profile field be set.
 * Reading the state steps no frames, so the screen, popups, buttons and texts all belong to the
 * same moment. The helpers return null or an empty list where there is nothing to report, so the
 * answer keeps the same fields in a menu and in a match.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text_audit.h"
#include "kit/save/profile_json.h"
#include "kit/ui/game_screen.h"
#include "kit/ui/popup.h"
#include "match/referee/game_manager.h"
#include "menus/navigation/ui_manager.h"
#include "playtest/commands/commands.h"
#include "playtest/profile_access.h"
#include "playtest/screen_probe.h"

namespace playtest {
namespace {

// Null once the current screen has been hidden with none to follow it.
Answer ScreenName() {
    const Handle<UIManager> ui = UIManager::Instance();
    if (!ui || !ui->CurrentScreen || !ui->CurrentScreen->Self().IsActiveInHierarchy()) return nullptr;
    return ui->CurrentScreen->Self().name;
}

Answer Score() {
    const Handle<GameManager> referee = GameManager::Instance();
    // Outside a match there may be no referee, or one without teams yet; both give null rather
    // than a score of 0 to 0.
    if (!referee || !referee->BotTeam()) return nullptr;
    return {referee->BotTeam()->score, referee->TopTeam()->score};
}

std::vector<std::string> PopupNames() {
    std::vector<std::string> names;
    for (const Handle<Popup>& popup : Scenes::FindAll<Popup>()) {
        // Both tests are needed: a popup can count as displayed while a parent object is switched
        // off.
        if (popup->IsDisplayed() && popup->Self().IsActiveInHierarchy()) names.push_back(popup->Self().name);
    }
    return names;
}

Answer PreferencesAsJson() {
    // Starts as an object so that having no preferences gives {} and not null.
    Answer preferences = Answer::object();
    for (const auto& [key, stored] : Preferences::All()) {
        // The visit stores each value with its own type, so numbers stay numbers in the answer.
        std::visit([&, &key = key](const auto& value) { preferences[key] = value; }, stored);
    }
    return preferences;
}

std::vector<std::string> ButtonNames() {
    std::vector<std::string> names;
    // Names are not made unique: two buttons with one name appear twice.
    for (const ReachableButton& button : ReachableButtons()) names.push_back(button.object->name);
    return names;
}

void State(Driver& driver, Arguments& arguments, Answer& answer) {
    arguments.Finish();
    answer["screen"] = ScreenName();
    answer["popups"] = PopupNames();
    answer["score"] = Score();
    // The written profile is parsed again so that it nests as an object instead of a quoted
    // string.
    answer["profile"] = Answer::parse(ProfileJson::Write(Profile()));
    answer["preferences"] = PreferencesAsJson();
    answer["buttons"] = ButtonNames();
    answer["texts"] = TextAudit::ShownTexts();
    answer["text_faults"] = TextAudit::Faults();
    answer["objects"] = World::Current().ObjectCount();
    answer["errors"] = driver.ErrorsLogged();
}

void SetProfileField(Driver&, Arguments& arguments, Answer&) {
    const std::string field = arguments.Word("FIELD");
    // The field must be read first, as Rest takes all that remains; the JSON may therefore contain
    // spaces.
    const DataNode value = DataNode::Parse(arguments.Rest("JSON"), field);
    EditProfile([&](GameSaveData& profile) { ProfileJson::SetField(profile, field, value); });
}

}  // namespace

void AddStateCommands(CommandTable& table) {
    table.Add("state", State);
    table.Add("profile", SetProfileField);
}

}  // namespace playtest
