#include "game/level/json_reader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

// Nested readers share the document they were read from, so they stay good after the reader (and
// the text) they came from are gone, and still name their place in the file when a field is wrong.
TEST(JsonReaderTest, NestedReadersOutliveTheirParentAndNameTheirPlace) {
    std::vector<JsonReader> monsters;
    JsonReader body = [&] {
        std::string text = R"({"body": {"type": "Static"}, "monsters": [{"count": 2}, {"count": "many"}]})";
        const JsonReader level = JsonReader::Parse(text, "Levels/test");
        monsters = level.ObjectArray("monsters");
        return level.Object("body");
    }();

    EXPECT_EQ(body.String("type"), "Static");
    EXPECT_EQ(body.Source(), "Levels/test");
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters[0].Int("count"), 2);
    try {
        monsters[1].Int("count");
        FAIL() << "a text is no count";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Levels/test: field \"monsters[1].count\" must be a whole number");
    }
    const JsonReader copy = monsters[0];
    monsters.clear();
    EXPECT_EQ(copy.Int("count"), 2);
}

}  // namespace
}  // namespace game
