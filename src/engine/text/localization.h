#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

struct Language {
    // The name of its folder of translations: "zh-Hans".
    std::string code;
    // In English: "Chinese (simplified)".
    std::string name;
};

// What fills a translation's {0}, {1}...: a text, or a whole number.
struct TextArgument {
    TextArgument(const char* value) : text(value) {}
    TextArgument(std::string_view value) : text(value) {}
    TextArgument(std::string value) : text(std::move(value)) {}
    TextArgument(std::integral auto value) : text(std::to_string(value)) {}

    bool operator==(const TextArgument&) const = default;

    std::string text;
};

// The translations of terms: every JSON file in assets/translations/<code>/ is an object of terms and their texts.
// The languages are listed in assets/translations/languages.json. A run starts in the first, which also stands in
// for whatever another lacks.
namespace Localization {

// Raised once the new language is in use.
inline Event<> OnLanguageChanged;

std::span<const Language> Languages();
const Language& CurrentLanguage();
// Takes a name or a code, in any case. Returns false, and changes nothing, when there is no such language.
bool SetLanguage(std::string_view nameOrCode);
// Grows with each change of language.
int Revision();

// Whether the current language has a text of its own for the term.
bool IsTranslated(std::string_view term);
// A term that no table has is returned as it is, with a warning the first time.
std::string Translate(std::string_view term, const std::vector<TextArgument>& arguments = {});
// Replaces each {n} that has an argument. Braces inside the arguments are left alone.
std::string Fill(std::string_view pattern, const std::vector<TextArgument>& arguments);

// Reads the tables from another folder for the rest of the run, starting again in its first language.
void UseFolder(const std::string& folder);

}  // namespace Localization
}  // namespace engine
