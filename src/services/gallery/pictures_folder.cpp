/*
 * Finds the user's pictures directory and lists the most recent images in it. The directory comes
 * from the environment, else from the desktop's user-dirs.dirs file, else from a default under the
 * home directory. The listing walks the tree with error codes, so a missing folder gives an empty
 * list and a failure midway ends the walk with what was found.
 */
#include "services/gallery/pictures_folder.h"

#include <cstdlib>
#include <fstream>

#include "engine/text/utf8.h"

namespace services {
namespace {

namespace fs = std::filesystem;

// Entries directly in the folder have depth 0, so a/b/x.png, at depth 2, is still found, while
// a/b/c is not entered.
constexpr int kDeepestLevel = 2;
// Keeps the picker quick to open on a huge collection.
constexpr int kMostEntriesRead = 20'000;

// A variable that is set but empty counts as unset.
std::string Variable(const char* name, std::string fallback = {}) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// The line reads XDG_PICTURES_DIR="$HOME/Images".
std::string DesktopsChoice(const std::string& home) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME";
    std::ifstream file(Variable("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(kKey)) continue;
        // For the line above, the last quote is at 30 and the key is 18 long, which leaves 12
        // characters: $HOME/Images. Without a closing quote the subtraction wraps to npos, and the
        // rest of the line is taken.
        const std::string value = line.substr(kKey.size(), line.rfind('"') - kKey.size());
        return value.starts_with(kHome) ? home + value.substr(kHome.size()) : value;
    }
    return home + "/Pictures";
}

bool IsPicture(const fs::directory_entry& entry) {
    const std::string extension = engine::utf8::ToUpper(entry.path().extension().string());
    std::error_code ignored;
    return (extension == ".PNG" || extension == ".JPG" || extension == ".JPEG") && entry.is_regular_file(ignored);
}

}  // namespace

fs::path UserPicturesFolder() { return Variable("XDG_PICTURES_DIR", DesktopsChoice(Variable("HOME"))); }

std::vector<fs::path> NewestPictures(const fs::path& folder, size_t limit) {
    std::vector<std::pair<fs::file_time_type, fs::path>> dated;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    // Everything met counts towards the limit, folders and other files included.
    for (int read = 0; !error && entry != fs::end(entry) && read < kMostEntriesRead; entry.increment(error), ++read) {
        const bool hidden = entry->path().filename().string().starts_with('.');
        if (hidden || entry.depth() >= kDeepestLevel) entry.disable_recursion_pending();
        std::error_code ignored;
        if (!hidden && IsPicture(*entry)) dated.emplace_back(entry->last_write_time(ignored), entry->path());
    }
    // Pairs compare by time first, then by path. A file whose time cannot be read gets the
    // earliest time and sorts last.
    std::ranges::sort(dated, std::greater());

    std::vector<fs::path> newest;
    for (size_t i = 0; i < std::min(limit, dated.size()); ++i) newest.push_back(dated[i].second);
    return newest;
}

}  // namespace services
