/*
 * Checks the mapping between C++ values and JSON text in both directions. RecordJson converts a
 * value to and from a document, using the Fields tuple of a record and the EnumNames of an
 * enumeration, and SerializerJsonConverter converts documents to and from text. The Text and Parse
 * helpers chain these two steps, so each test sees the whole path. The cases fix the exact text,
 * the values taken for missing members, and the std::runtime_error raised for whatever does not
 * fit.
 */
#include "framework/core/record_json.h"

#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/serializer_json_converter.h"

namespace brenvik::testing_records {

enum class Power { Fire = 0, Bomb = 1, Skate = 4 };
// The parameter has no name because only its type counts: it lets each enumeration have its own
// overload of EnumNames.
constexpr auto EnumNames(Power) {
    return std::array{EnumName{Power::Fire, "Fire"}, EnumName{Power::Bomb, "Bomb"},
                      EnumName{Power::Skate, "Skate"}};
}

struct Settings {
    bool music_enabled = true;
    bool sound_enabled = true;
    float music_volume = 1.0f;
    float sound_volume = 1.0f;
    // The strings are the names used in the stored text, so renaming one makes older text lose
    // that member to its initial value. The entries follow the declaration order, which is also
    // the order of the text.
    static constexpr auto Fields = std::tuple{
        Field{"music_enabled", &Settings::music_enabled}, Field{"sound_enabled", &Settings::sound_enabled},
        Field{"music_volume", &Settings::music_volume}, Field{"sound_volume", &Settings::sound_volume}};
    bool operator==(const Settings&) const = default;
};

struct Inventory {
    std::map<Power, int32_t> boosters;
    std::vector<Power> owned;
    Power current = Power::Bomb;
    std::map<std::string, int32_t> balances;
    std::string label;
    static constexpr auto Fields =
        std::tuple{Field{"boosters", &Inventory::boosters}, Field{"owned", &Inventory::owned},
                   Field{"current", &Inventory::current}, Field{"balances", &Inventory::balances},
                   Field{"label", &Inventory::label}};
    bool operator==(const Inventory&) const = default;
};

}  // namespace brenvik::testing_records

namespace brenvik {
namespace {

using testing_records::Inventory;
using testing_records::Power;
using testing_records::Settings;

template <class T>
std::string Text(const T& value) {
    SerializerJsonConverter converter;
    return converter.Serialize(RecordJson::ToDocument(value));
}

// Bad syntax fails in Deserialize and a misfit in FromDocument; the tests expect
// std::runtime_error from both.
template <class T>
T Parse(const std::string& text) {
    SerializerJsonConverter converter;
    return RecordJson::FromDocument<T>(converter.Deserialize(text));
}

TEST(RecordJsonTest, WritesCompactTextInDeclarationOrderWithFloatsAsShortestDecimals) {
    EXPECT_EQ(Text(Settings{}),
              R"({"music_enabled":true,"sound_enabled":true,"music_volume":1.0,"sound_volume":1.0})");
    // 0.3f is really about 0.300000012, but 0.3 is the shortest decimal that reads back as the
    // same float.
    EXPECT_EQ(Text(Settings{
                  .music_enabled = false, .sound_enabled = true, .music_volume = 0.3f, .sound_volume = 0.5f}),
              R"({"music_enabled":false,"sound_enabled":true,"music_volume":0.3,"sound_volume":0.5})");
}

TEST(RecordJsonTest, FloatTextAlwaysHasADecimalPointAndReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole numbers keep ".0", in the exponent form too: 1e20f becomes 1.0e+20.
    for (const Case& c : {Case{1.0f, "1.0"}, Case{0.0f, "0.0"}, Case{-2.0f, "-2.0"}, Case{0.1f, "0.1"},
                          Case{123456.0f, "123456.0"}, Case{1e20f, "1.0e+20"}, Case{0.7f, "0.7"}}) {
        const std::string text = Text(c.value);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(std::stof(text), c.value) << text;
    }
}

TEST(RecordJsonTest, DoublesKeepEveryDigitEvenWhenTheyEqualAFloat) {
    // -2^64 and the double of 0.3f are floats too; written in a float's shortest form they would
    // read back as other doubles.
    for (const double value : {-18446744073709551616.0, static_cast<double>(0.3f), 0.1, 1e-300, 2.5}) {
        const std::string text = Text(value);
        EXPECT_EQ(Parse<double>(text), value) << text;
    }
    EXPECT_EQ(Text(-18446744073709551616.0), "-18446744073709551616.0");
}

TEST(RecordJsonTest, EnumerationsAreIntegersExceptAsMapKeysWhereTheyAreNames) {
    // Skate appears as "Skate" where it is a key in boosters and as 4 in owned and current. Keys
    // come out in the order of std::map, by enumerator value, so Fire precedes Skate.
    const Inventory inventory{.boosters = {{Power::Fire, 2}, {Power::Skate, 1}},
                              .owned = {Power::Skate, Power::Fire},
                              .current = Power::Skate,
                              .balances = {{"gem", 40}, {"gold", -5}},
                              .label = "say \"hi\""};
    const std::string text = Text(inventory);
    EXPECT_EQ(text, R"({"boosters":{"Fire":2,"Skate":1},"owned":[4,0],"current":4,)"
                    R"("balances":{"gem":40,"gold":-5},"label":"say \"hi\""})");
    EXPECT_EQ(Parse<Inventory>(text), inventory);
}

TEST(RecordJsonTest, MissingMembersTakeTheTypesOwnInitialValuesAndUnknownOnesAreIgnored) {
    const Settings settings = Parse<Settings>(R"({"sound_enabled":false,"extra":[1,2],"music_volume":0.25})");
    // sound_volume is left out on both sides, so it must be 1.0 from the initializer in Settings.
    EXPECT_EQ(settings, (Settings{.music_enabled = true, .sound_enabled = false, .music_volume = 0.25f}));
    EXPECT_EQ(Parse<Inventory>("{}"), Inventory{});
}

TEST(RecordJsonTest, TextsThatDoNotFitTheRecordFailNamingTheMember) {
    struct Case {
        const char* text;
        const char* member;
    };
    // The expected text is the path to the bad value: owned[1] because 0 is a Power and 7 is not,
    // boosters.Fire because 1.5 is not cut to 1, balances.gold because 4294967296 is 2^32 and
    // exceeds int32_t. An unknown key such as "Ice" is reported under the map itself. A name is
    // refused for current, since names serve only as keys.
    for (const Case& c : {
             Case{R"([])", "record"},
             Case{R"({"owned":[0,7]})", "owned[1]"},
             Case{R"({"current":"Fire"})", "current"},
             Case{R"({"boosters":{"Ice":1}})", "boosters"},
             Case{R"({"boosters":{"Fire":1.5}})", "boosters.Fire"},
             Case{R"({"balances":{"gold":4294967296}})", "balances.gold"},
             Case{R"({"label":null})", "label"},
         }) {
        try {
            Parse<Inventory>(c.text);
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << c.text << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.member), std::string::npos) << error.what();
        }
    }
    // Numbers are not taken as booleans, not even 1.
    EXPECT_THROW(Parse<Settings>(R"({"music_enabled":1})"), std::runtime_error);
    // 1e300 fits a double but is beyond the range of a float.
    EXPECT_THROW(Parse<Settings>(R"({"music_volume":1e300})"), std::runtime_error);
    // The largest float, as it is written, reads back; beyond what rounds to it is refused.
    EXPECT_EQ(Parse<Settings>(R"({"music_volume":3.4028235e+38})").music_volume,
              std::numeric_limits<float>::max());
    // The limit is near 3.40282357e+38, halfway between the largest float and 2^128. 3.4028235e+38
    // lies below it and rounds to the largest float; 3.4028236e+38 lies above it.
    EXPECT_THROW(Parse<Settings>(R"({"music_volume":-3.4028236e+38})"), std::runtime_error);
    EXPECT_THROW(Parse<Settings>(R"({"music_enabled":tru)"), std::runtime_error);
    // A number too large for any double is the JSON library's out_of_range, not a parse error.
    EXPECT_THROW(Parse<Settings>(R"({"music_volume":1e400})"), std::runtime_error);
}

TEST(RecordJsonTest, ValuesThatCannotBeStoredFailToWrite) {
    Settings settings;
    // JSON has no notation for NaN.
    settings.music_volume = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(Text(settings), std::runtime_error);
    Inventory inventory;
    // 9 has no entry in EnumNames, and a map key can only be written as a name.
    inventory.boosters[static_cast<Power>(9)] = 1;
    EXPECT_THROW(Text(inventory), std::runtime_error);
}

}  // namespace
}  // namespace brenvik
