#pragma once

#include <array>
#include <string>
#include <string_view>

#include "kit/enums/rarity.h"

enum class ItemType { Head, Body, Character };

inline constexpr std::array<std::string_view, 3> kItemTypeNames{"Head", "Body", "Character"};

// A piece of the gear that came before the card deck. Profiles still hold it.
struct EquipableItem {
    std::string itemName;
    std::string itemIcon;  // The name of a sprite.
    Volley::Rarity rarity = Volley::Rarity::Common;
    ItemType itemType = ItemType::Head;

    bool operator==(const EquipableItem&) const = default;
};

struct EquipableCharacter : EquipableItem {};
