/*
 * Exercises DefaultDataManager over an in-memory preference store: Set writes a record as JSON
 * text under a key, and Get reads it back or gives the caller's default when the text is absent,
 * empty or unreadable. The fixture shares one MemoryPreferences between test and store, so a test
 * can plant raw text or inspect what was written. It initializes the store before each test body,
 * because Set is refused until then. The last test builds its own stores for a throwing backend
 * and for use before Initialize.
 */
#include "framework/core/data_manager.h"

#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/log/log_capture.h"
#include "platform/engine/prefs/memory_preferences.h"

namespace brenvik::data_manager_records {

// The gap between 0 and 3 matters: Ninja is stored as 3, not as its position 1, and 7 is no
// enumerator at all.
enum class Skin { Classic = 0, Ninja = 3 };
constexpr auto EnumNames(Skin) {
    return std::array{EnumName{Skin::Classic, "Classic"}, EnumName{Skin::Ninja, "Ninja"}};
}

// The initial values of speed and owned differ from zero and empty, so a member filled from here
// can be told from a zeroed one.
struct Progress {
    int32_t level = 0;
    float speed = 1.5f;
    std::map<Skin, int32_t> counts;
    std::vector<Skin> owned{Skin::Classic};
    static constexpr auto Fields =
        std::tuple{Field{"level", &Progress::level}, Field{"speed", &Progress::speed},
                   Field{"counts", &Progress::counts}, Field{"owned", &Progress::owned}};
    bool operator==(const Progress&) const = default;
};

}  // namespace brenvik::data_manager_records

namespace brenvik {
namespace {

using data_manager_records::Progress;
using data_manager_records::Skin;

class RefusingPreferences : public engine::IPreferences {
  public:
    std::string GetString(std::string_view, std::string_view fallback) const override {
        return std::string(fallback);
    }
    void SetString(std::string_view key, std::string_view) override {
        throw std::runtime_error("disk full: " + std::string(key));
    }
};

class DataManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(store.Initialize().Result()); }

    // Must stay declared before store: members are initialized in declaration order, and store's
    // initializer reads this pointer.
    std::shared_ptr<engine::MemoryPreferences> prefs = std::make_shared<engine::MemoryPreferences>();
    DefaultDataManager store{prefs};
};

TEST_F(DataManagerTest, AbsentOrEmptyTextGivesTheDefaultAndWritesNothing) {
    const Progress fallback{.level = 9};
    EXPECT_EQ(store.Get("level_data", fallback), fallback);
    prefs->SetString("level_data", "");
    EXPECT_EQ(store.Get("level_data", fallback), fallback);
    // The one write is the test's own empty string; neither Get added another.
    EXPECT_EQ(prefs->WriteCount(), 1);
}

TEST_F(DataManagerTest, StoredRecordReadsBackEqualIncludingEnumerationMapsAndLists) {
    const Progress progress{
        .level = 12, .speed = 0.3f, .counts = {{Skin::Ninja, 2}}, .owned = {Skin::Ninja, Skin::Classic}};
    store.Set("level_data", progress);
    EXPECT_EQ(prefs->GetString("level_data", ""),
              R"({"level":12,"speed":0.3,"counts":{"Ninja":2},"owned":[3,0]})");
    EXPECT_EQ(store.Get("level_data", Progress{}), progress);
}

TEST_F(DataManagerTest, MissingMemberTakesTheTypesInitialValueNotTheDefaultObjects) {
    prefs->SetString("level_data", R"({"level":4})");
    // speed is 9.0 in the default object but comes back as 1.5, because that object is used only
    // when the text as a whole cannot be read.
    const Progress read = store.Get("level_data", Progress{.level = 1, .speed = 9.0f});
    EXPECT_EQ(read.level, 4);
    EXPECT_EQ(read.speed, 1.5f);
    EXPECT_EQ(read.owned, std::vector<Skin>{Skin::Classic});
}

TEST_F(DataManagerTest, UnreadableTextGivesTheDefaultAndIsKeptAside) {
    // In turn: cut-off JSON, an array instead of an object, a string for a number, and a number
    // that is no Skin.
    for (const std::string text : {"{\"level\":", "[1,2]", R"({"level":"four"})", R"({"owned":[7]})"}) {
        engine::LogCapture log;
        prefs->SetString("level_data", text);
        const Progress fallback{.level = 2};
        EXPECT_EQ(store.Get("level_data", fallback), fallback) << text;
        EXPECT_EQ(prefs->GetString("level_data.corrupt", ""), text);
        EXPECT_EQ(prefs->GetString("level_data", ""), text);  // left for the owner's next save to replace
        EXPECT_EQ(log.Count(engine::LogKind::Error), 1U);
        EXPECT_TRUE(log.Contains(engine::LogKind::Error, "\"level_data\"")) << text;
    }
}

TEST_F(DataManagerTest, InitializeTwiceCompletesTrueAndKeepsWorking) {
    store.Set("level_data", Progress{.level = 3});
    EXPECT_TRUE(store.Initialize().Result());
    EXPECT_EQ(store.Get("level_data", Progress{}).level, 3);
}

TEST(DataManagerFailureTest, WriteFailuresReachTheCallerAndUseBeforeInitializeIsRefused) {
    DefaultDataManager refusing(std::make_shared<RefusingPreferences>());
    // Without this call Set would fail with std::logic_error, which the check for
    // std::runtime_error does not accept.
    refusing.Initialize();
    EXPECT_THROW(refusing.Set("level_data", Progress{}), std::runtime_error);

    auto prefs = std::make_shared<engine::MemoryPreferences>();
    DefaultDataManager early(prefs);
    EXPECT_EQ(early.Get("level_data", Progress{.level = 5}).level, 5);  // absent: no converter needed
    EXPECT_THROW(early.Set("level_data", Progress{}), std::logic_error);
    EXPECT_EQ(prefs->WriteCount(), 0);
}

}  // namespace
}  // namespace brenvik
