/*
 * Turns asset names into paths under an authored and a baked root folder, and reads whole files as
 * bytes. The roots are worked out once, at first use, and lookups by name start from them. Where
 * both hold the same name, the baked file wins.
 */
#include "engine/core/assets.h"

#include <array>
#include <fstream>
#include <set>

#include "engine/core/data_error.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The authored assets, then the baked ones.
const std::array<fs::path, 2>& Roots() {
    static const std::array<fs::path, 2> roots = [] {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
        // A program in /usr/bin with no assets folder beside it looks in /usr/share/sandspike.
        const fs::path home = fs::exists(program / "assets") ? program : program.parent_path() / "share/sandspike";
        return std::array{home / "assets", home / "baked"};
    }();
    return roots;
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    std::error_code failure;
    const auto size = fs::file_size(file, failure);
    // A failed size query returns the largest possible number, which must not size the string.
    std::string bytes(failure ? 0 : size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (failure || !stream.read(bytes.data(), std::ssize(bytes))) throw DataError(file.string() + ": cannot be read");
    return bytes;
}

fs::path Assets::Path(std::string_view name) {
    std::error_code ignored;
    const auto& [authored, baked] = Roots();
    return fs::exists(baked / name, ignored) ? baked / name : authored / name;
}

bool Assets::Exists(std::string_view name) {
    std::error_code ignored;
    return fs::exists(Path(name), ignored);
}

std::string Assets::Read(std::string_view name) { return ReadFile(Path(name)); }

std::vector<std::string> Assets::List(std::string_view folder) {
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::path& root : Roots()) {
        // A root without this folder adds nothing, and the set merges names that both roots have.
        for (const auto& entry : fs::directory_iterator(root / folder, ignored)) names.insert(entry.path().filename());
    }
    return {names.begin(), names.end()};
}

}  // namespace engine
