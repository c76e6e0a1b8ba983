/*
 * Keeps text records in the save file, through Storage, and pictures as separate files in the data
 * directory. A record changes in memory first and reaches the disk when Storage commits; a picture
 * goes straight to its file and takes no part in that transaction.
 */
#include "engine/storage/save_store.h"

#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/storage.h"

namespace engine::SaveStore {

std::optional<std::string> Read(std::string_view key) {
    const auto& records = Storage::Current().Contents().records;
    const auto record = records.find(key);
    return record == records.end() ? std::nullopt : std::optional(record->second);
}

bool Write(const std::string& key, std::string text) {
    Storage::Current().SetRecord(key, std::move(text));
    return Storage::Current().Commit();
}

void KeepAside(const std::string& key) {
    const auto text = Read(key);
    if (!text) return;
    const auto asideKey = [&](int number) { return fmt::format("{}.unreadable-{}", key, number); };
    // The first free number is taken, so earlier copies survive: with `a.unreadable-1` in use, key
    // `a` goes to `a.unreadable-2`.
    int number = 1;
    while (Read(asideKey(number))) ++number;
    // Not committed here: the copy waits in memory and goes out in the same transaction as the
    // next write.
    Storage::Current().SetRecord(asideKey(number), *text);
}

std::optional<Bitmap> ReadImage(std::string_view fileName) {
    const auto file = Storage::Current().Directory() / fileName;
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return std::nullopt;
    auto image = Bitmap::Load(file);
    if (!image) Log::Error("Could not read the picture {}", file.string());
    return image;
}

bool WriteImage(std::string_view fileName, const Bitmap& image) {
    const auto png = image.EncodePng();
    if (png.empty()) Log::Error("Could not encode the picture {}", fileName);
    return !png.empty() && ReplaceFile(Storage::Current().Directory() / fileName, png);
}

}  // namespace engine::SaveStore
