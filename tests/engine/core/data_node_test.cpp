/*
 * Reads fields of one parsed card in wrong ways and checks that each DataError tells the file, the
 * path to the field and the complaint. Three more cases fail before there is a node to read.
 */
#include "engine/core/data_node.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DataNodeTest, BadDataNamesTheFileAndTheField) {
    // The card is copied out of a temporary root, so the node itself has to keep what the messages
    // need: the file name and its path.
    const DataNode card =
        DataNode::Parse(
            R"({"cards": [{}, {"price": 1.5, "big": 3000000000, "at": [1, 2], "tint": "#12345G", "kind": "sock"}]})",
            "deck.json")["cards"]
            .Items()[1];
    // The default given to Get does not excuse a value of the wrong kind. 3000000000 is a whole
    // number but exceeds INT_MAX, and the list is blamed at its first element, at[0], when its
    // items have the wrong type.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { card["name"]; }, "deck.json: cards[1]: lacks the field \"name\""},
        {[&] { card.Get("price", 0); }, "deck.json: cards[1].price: must be a whole number"},
        {[&] { card["big"].As<int>(); }, "cards[1].big: is out of range"},
        {[&] { card["at"].As<Vec3>(); }, "cards[1].at: must be a list of 3 numbers"},
        {[&] { card["at"].As<std::vector<bool>>(); }, "cards[1].at[0]: must be true or false"},
        {[&] { card["tint"].As<Color>(); }, "cards[1].tint: must be a colour"},
        {[&] {
             card["kind"].AsEnum<int>({"hat", "outfit"});
         },
         "cards[1].kind: must be one of hat, outfit"},
        {[] { DataNode::Parse("{", "cut.json"); }, "cut.json: is not valid JSON"},
        {[] { DataNode::Parse(std::string(100000, '['), "deep.json"); }, "deep.json: is nested too deeply"},
        {[] { DataNode::LoadAsset("none.json"); }, "none.json: cannot be read"},
    };
    for (const auto& [read, message] : cases)
        EXPECT_THAT(read, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
}

}  // namespace
}  // namespace engine
