/*
 * Bakes the sounds of a recipe file into WAV files. Bake loads the instruments and chords, turns
 * each member of the file into recipes, and mixes and writes these one by one. Errors travel as
 * exceptions up to main, which prints them.
 */
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

#include "mixdown.h"
#include "recipe_reader.h"

namespace {

namespace fs = std::filesystem;
using engine::DataNode;

void Write(const baker::Stereo& sound, const fs::path& file) {
    std::vector<engine::SoundFrame> frames(sound.Size());
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i] = engine::SoundFrame::FromLevels(sound.left[i], sound.right[i]);
    if (!engine::WaveFile::Write(file, frames)) throw std::runtime_error(file.string() + ": cannot be written");
}

void Bake(const fs::path& libraryFolder, const fs::path& recipeFile, const fs::path& outputFolder) {
    const baker::Library library = {DataNode::LoadFile(libraryFolder / "instruments.json"),
                                    DataNode::LoadFile(libraryFolder / "chords.json")};
    fs::create_directories(outputFolder);
    for (const DataNode& sound : DataNode::LoadFile(recipeFile).Members()) {
        for (const baker::Recipe& recipe : baker::ReadRecipes(sound, library)) {
            // Written as soon as it is mixed, so the sounds finished before an error stay in the
            // folder.
            Write(baker::MixDown(recipe), outputFolder / (recipe.name + ".wav"));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own name counts as one of the 4. A wrong call returns 2, a failed bake 1.
    if (argc != 4) {
        fmt::print(stderr, "usage: sound_baker LIBRARY_FOLDER RECIPE_FILE OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        Bake(argv[1], argv[2], argv[3]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
