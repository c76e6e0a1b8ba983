/*
 * Reads the deck rules and the four card files into the catalogue. The stats, rarities and deck
 * come first, because CardReader looks up stats and appends each finished card to the deck. Every
 * card passes through ReadItem and then ReadCard, and a fault at any point throws, so a card joins
 * the deck only when it is complete.
 */
#include "content/catalogue/catalogue_reading.h"

namespace CatalogueReading {
namespace {

// Opponents use cards up to this level, whatever the card's own maximum.
constexpr int kHighestOpponentLevel = 15;
constexpr size_t kMostStatsOnACard = 2;

// The values are matched to the members of CardRarity by position, so their order here must follow
// the struct.
CardRarity ReadRarityColors(const DataNode& node) {
    const auto color = [&](std::string_view key) { return node[key].As<Color>(); };
    return {color("cardColor"),        color("textColor"),   color("textSecondaryColor"), color("outlineColor"),
            color("lootBoxGlowColor"), color("headerColor"), color("headerShadowColor"),  color("footerStatColor")};
}

CardRarities ReadRarities(const DataNode& node) {
    const auto colors = [&](std::string_view key) { return ReadRarityColors(node[key]); };
    return {colors("common"), colors("rare"), colors("epic"), colors("legendary"), colors("character")};
}

DeckGlobalConfig ReadDeckRules(const DataNode& node) {
    DeckGlobalConfig deck;
    deck.CharacterCount = ReadBetween(node["CharacterCount"], 1, kCharacterSlots);
    // Names are required for every slot, even when CharacterCount is lower.
    for (const DataNode& name : node["CharacterNames"].Items(kCharacterSlots))
        deck.CharacterNames.push_back(name.As<std::string>());
    deck.SelectedCharacterColor = node["SelectedCharacterColor"].As<Color>();
    deck.OtherCharacterColor = node["OtherCharacterColor"].As<Color>();
    deck._startLevelPerRarity = ReadTable(node["_startLevelPerRarity"], 1, 1);
    deck.CardsRVReduction = ReadShare(node["CardsRVReduction"]);
    deck.MoneyRVReduction = ReadShare(node["MoneyRVReduction"]);
    return deck;
}

// A card names its price table instead of listing prices. An unknown name is reported at the card,
// not at the tables.
CardUpgradePrice ReadPrices(const DataNode& name, const DataNode& tables) {
    const auto table = tables.Find(name.As<std::string>());
    if (!table) name.Fail(fmt::format("is not among {}", tables.Location()));
    CardUpgradePrice prices;
    // ReadTable insists on at least as many entries as there are costs, so the copy cannot run
    // past the end; extra entries are ignored. The temporary vector lives until the end of this
    // statement.
    std::copy_n(ReadTable(*table, prices.costs.size(), 1).begin(), prices.costs.size(), prices.costs.begin());
    return prices;
}

// Keeps references to the rules and the catalogue, so both must outlive it, and the catalogue's
// deck must exist before the first file is read.
class CardReader {
public:
    CardReader(const DataNode& rules, Catalogue& catalogue) : rules_(rules), catalogue_(catalogue) {}

    // The card's type decides which ReadCard overload runs. Each file needs one card with both
    // starter flags; two cards with one flag each do not count.
    template <class Card>
    void ReadFile(const DataNode& file) const {
        bool hasStarter = false;
        for (const DataNode& node : file["cards"].Items()) {
            const auto card = std::make_shared<Card>();
            // Goes first because ReadCard relies on the rarity and maximum level set here.
            ReadItem(node, *card);
            ReadCard(node, *card);
            hasStarter |= card->IsDefault && card->CanBeUsedByMultipleCharacters;
            catalogue_.deck->_configs.push_back(card);
        }
        if (!hasStarter) file["cards"].Fail("needs a card that IsDefault and CanBeUsedByMultipleCharacters");
    }

private:
    void ReadItem(const DataNode& node, ItemConfig& item) const {
        // The deck already holds the cards of earlier files, so an ID must be unique across all
        // four. The card being read is not in the deck yet and cannot clash with itself.
        item.ID = ReadNewName(node["ID"], catalogue_.deck->_configs, &ItemConfig::ID);
        item.Name = node["Name"].As<std::string>();
        node.Read("Description", item.Description);
        item.Icon = ReadIcon(node["Icon"]);
        item.Rarity = ReadRarity(node["Rarity"]);
        node.Read("RemoveFromChests", item.RemoveFromChests);
        item.MinSeasonRequired = ReadCount(node["MinSeasonRequired"]);
        node.Read("_ABSeasonRequired", item.ABSeasonRequired);
        item.maxLevel = ReadCount(node["maxLevel"], 1);
    }

    void ReadCard(const DataNode& node, DeckCardGenericConfig& card) const {
        // Comparing the two tests catches both mistakes: a character with another rarity, and
        // another card with the Character rarity.
        if ((card.Rarity == Rarity::Character) != (card.Class() == CardClass::Character)) {
            node["Rarity"].Fail("must be Character for characters, and for nothing else");
        }
        node.Read("CanBeUsedByMultipleCharacters", card.CanBeUsedByMultipleCharacters);
        node.Read("IsDefault", card.IsDefault);
        card.cardUpgradePriceInCards = ReadPrices(node["cardUpgradePriceInCards"], rules_["pricesInCards"]);
        card.cardUpgradePriceInGolds = ReadPrices(node["cardUpgradePriceInGolds"], rules_["pricesInGolds"]);
        for (const DataNode& stat : node["_statsInfos"].Items(1))
            card._statsInfos.push_back(ReadStat(stat, card.maxLevel));
        if (card._statsInfos.size() > kMostStatsOnACard) node["_statsInfos"].Fail("must have one or two entries");
    }

    void ReadCard(const DataNode& node, CharacterCardConfig& card) const {
        // Without the cast this overload would call itself for ever.
        ReadCard(node, static_cast<DeckCardGenericConfig&>(card));
        card.gradientColor1 = node["gradientColor1"].As<Color>();
        card.gradientColor2 = node["gradientColor2"].As<Color>();
        card.footerColor = node["footerColor"].As<Color>();
        card.footerShadowColor = node["footerShadowColor"].As<Color>();
    }

    // A table must cover both the card's own levels and those opponents use: a maximum of 10 still
    // needs 15 values, and a maximum of 20 needs 20.
    DeckCardGenericConfig::StatInfo ReadStat(const DataNode& node, int maxLevel) const {
        return {catalogue_.stats.at(node["stat"].AsEnum<size_t>(kStatNames)),
                ReadTable(node["levelsValues"], std::max(maxLevel, kHighestOpponentLevel))};
    }

    const DataNode& rules_;
    Catalogue& catalogue_;
};

}  // namespace

void ReadCards(const Files& files, Catalogue& catalogue) {
    const DataNode rules = files.Json("deck.json");
    // Stats are stored at the index of their name, which is how ReadStat finds them, so kStatNames
    // and StatType must keep the same order.
    for (size_t stat = 0; stat < kStatNames.size(); ++stat) {
        catalogue.stats[stat] = {static_cast<StatType>(stat), ReadIcon(rules["stats"][kStatNames[stat]])};
    }
    catalogue.rarities = ReadRarities(rules["rarities"]);
    catalogue.deck = std::make_shared<DeckGlobalConfig>(ReadDeckRules(rules));

    const CardReader reader(rules, catalogue);
    // The order of these calls is the order of the cards in the deck: characters, hats, outfits,
    // workouts.
    reader.ReadFile<CharacterCardConfig>(files.Json("characters.json"));
    reader.ReadFile<HatCardConfig>(files.Json("hats.json"));
    reader.ReadFile<OutfitCardConfig>(files.Json("outfits.json"));
    reader.ReadFile<WorkoutCardConfig>(files.Json("workouts.json"));
}

}  // namespace CatalogueReading
