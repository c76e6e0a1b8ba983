/*
 * Holds the list of languages and the translations of the current one, and fills arguments into
 * the translated patterns. A term is looked up in the current language, then in the first listed
 * one, and otherwise stands for itself. Changing the language or the folder raises a revision
 * number and an event, so that others can drop what they derived from the old texts.
 */
#include "engine/text/localization.h"

#include <set>

#include "engine/core/assets.h"
#include "engine/core/data_node.h"
#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/text/translation_table.h"
#include "engine/text/utf8.h"

namespace engine::Localization {
namespace {

struct Tables {
    explicit Tables(const std::filesystem::path& root = Assets::Path("translations")) : folder(root) {
        const DataNode list = DataNode::LoadFile(folder / "languages.json");
        for (const DataNode& entry : list.Members()) languages.push_back({entry.Key(), entry.As<std::string>()});
        if (languages.empty()) list.Fail("lists no language");
        // The first listed language is both the one the run starts in and the fallback for the
        // others.
        own = fallback = LoadTranslationTable(folder / languages.front().code);
    }

    std::filesystem::path folder;
    std::vector<Language> languages;
    size_t current = 0;
    TranslationTable own;
    TranslationTable fallback;
    std::set<std::string, std::less<>> warnedOf;
};

RunStatic<Tables> tables;
// Kept apart from Tables, so that UseFolder, which replaces those, does not set the count back and
// let a cache mistake new texts for old ones.
RunStatic<int> revision;

void AnnounceChange() {
    // Counted before the event, so that a listener that compares revisions already sees the new
    // one.
    ++*revision;
    OnLanguageChanged.Raise();
}

std::string_view PatternOf(std::string_view term) {
    for (const TranslationTable* table : {&tables->own, &tables->fallback}) {
        if (const auto entry = table->find(term); entry != table->end()) return entry->second;
    }
    // `emplace` reports whether the term is new to the set, which limits the warning to once a
    // term. An empty term passes silently.
    if (!term.empty() && tables->warnedOf.emplace(term).second) Log::Warning("No translation of \"{}\"", term);
    return term;
}

}  // namespace

std::span<const Language> Languages() { return tables->languages; }

const Language& CurrentLanguage() { return tables->languages[tables->current]; }

bool SetLanguage(std::string_view nameOrCode) {
    const auto language = std::ranges::find_if(Languages(), [wanted = utf8::ToUpper(nameOrCode)](const Language& each) {
        return utf8::ToUpper(each.name) == wanted || utf8::ToUpper(each.code) == wanted;
    });
    if (language == Languages().end()) return false;
    // Choosing the language already in use counts as success but announces nothing.
    if (&*language == &CurrentLanguage()) return true;
    // Loaded before `current` moves, so that an exception here would leave both as they were.
    tables->own = LoadTranslationTable(tables->folder / language->code);
    tables->current = static_cast<size_t>(language - Languages().begin());
    AnnounceChange();
    return true;
}

int Revision() { return *revision; }

// Looks at the current language alone, so a term that only the fallback has counts as
// untranslated.
bool IsTranslated(std::string_view term) { return tables->own.contains(term); }

std::string Translate(std::string_view term, const std::vector<TextArgument>& arguments) {
    return Fill(PatternOf(term), arguments);
}

// Replaces `{0}`, `{1}` and so on by the argument of that number. With the single argument `3`,
// `{0} of {1}` becomes `3 of {1}`: a placeholder without an argument stays as written. Inserted
// text is not searched for placeholders.
std::string Fill(std::string_view pattern, const std::vector<TextArgument>& arguments) {
    constexpr size_t kPlaceholderLength = 3;
    std::string filled;
    while (!pattern.empty()) {
        const bool isPlaceholder = pattern.size() >= kPlaceholderLength && pattern[0] == '{' && pattern[2] == '}';
        // A character below `0` wraps round to a huge index, which the range check then turns
        // down.
        const size_t index = isPlaceholder ? static_cast<size_t>(pattern[1] - '0') : arguments.size();
        const bool isFilled = index < arguments.size();
        filled += isFilled ? std::string_view(arguments[index].text) : pattern.substr(0, 1);
        // Otherwise one byte is copied and the scan goes on, so a lone brace is ordinary text.
        pattern.remove_prefix(isFilled ? kPlaceholderLength : 1);
    }
    return filled;
}

void UseFolder(const std::string& folder) {
    *tables = Tables(folder);
    // The new tables start at their first language, whichever was in use before.
    AnnounceChange();
}

}  // namespace engine::Localization
