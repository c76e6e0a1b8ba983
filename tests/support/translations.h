/*
 * Writes the tables into a temporary folder first and then points the localization at it.
 */
#pragma once

#include <fstream>
#include <string>

#include "engine/core/temporary_folder.h"
#include "engine/text/localization.h"

// Small English and French tables in place of the game's, until the run ends.
class SampleTranslations {
public:
    SampleTranslations() {
        Write("languages.json", R"({"en": "English", "fr": "French"})");
        Write("en/menu.json", R"({"play": "Play", "shop": "Shop"})");
        Write("en/match.json", R"({"beats": "{0} beats {1}"})");
        // The arguments come in the opposite order to the English, and "shop" has no French entry.
        Write("fr/all.json", R"({"play": "Jouer", "beats": "{1} perd contre {0}"})");
        engine::Localization::UseFolder(folder_.Path());
    }

    void Write(const std::string& name, const std::string& json) const {
        // An output stream does not create folders, which a name like "en/menu.json" needs.
        std::filesystem::create_directories((folder_.Path() / name).parent_path());
        std::ofstream(folder_.Path() / name) << json;
    }

private:
    engine::TemporaryFolder folder_;
};
