/*
 * Gathers the JSON files directly inside a folder into one table of terms. The files are read in
 * the order of their paths, so a clash between two of them is reported at the same place on each
 * run, whatever order the file system lists them in.
 */
#include "engine/text/translation_table.h"

#include <set>

#include "engine/core/data_node.h"

namespace engine {
namespace {

std::set<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    std::error_code missing;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (entry.path().extension() == ".json") files.insert(entry.path());
    }
    return files;
}

}  // namespace

TranslationTable LoadTranslationTable(const std::filesystem::path& folder) {
    TranslationTable table;
    for (const std::filesystem::path& file : JsonFilesIn(folder)) {
        for (const DataNode& term : DataNode::LoadFile(file).Members()) {
            const auto text = term.As<std::string>();
            // try_emplace keeps an earlier text and returns its entry, so repeating a term with
            // the same text is accepted.
            if (table.try_emplace(term.Key(), text).first->second != text)
                term.Fail("another file has another text for it");
        }
    }
    return table;
}

}  // namespace engine
