#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Bitmap;

// Records and pictures that outlive the run. A write that the disk refuses is logged and returns false.
namespace SaveStore {

std::optional<std::string> Read(std::string_view key);
// Stores the record and every changed preference in one transaction.
bool Write(const std::string& key, std::string text);
// Copies a record that its reader cannot use to a key of its own, so that the next write does not destroy it.
void KeepAside(const std::string& key);

// None when there is no such picture; one that cannot be decoded is logged as well.
std::optional<Bitmap> ReadImage(std::string_view fileName);
// As a PNG file in the data directory, replaced whole or not at all.
bool WriteImage(std::string_view fileName, const Bitmap& image);

}  // namespace SaveStore
}  // namespace engine
