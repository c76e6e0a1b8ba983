#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

// The player's pictures, which on a desktop are the PNG and JPEG files in the user's pictures folder.
namespace services::Gallery {

enum class Permission { Denied, Granted, ShouldAsk };

std::string_view NameOf(Permission permission);

Permission CheckPermission();
// Asks the player; the answer shows in CheckPermission, and is stored with the next save.
void RequestPermission();

// The question or the picker is on screen.
bool IsBusy();

// Answers once, with no path when the player cancels. The file may still turn out to be no picture.
void PickImage(std::function<void(const std::optional<std::filesystem::path>&)> onPicked);

// For the rest of the run, in place of the user's own.
void UseFolder(const std::filesystem::path& folder);

}  // namespace services::Gallery
