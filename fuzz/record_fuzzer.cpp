// Saved records: the text the data store keeps under a key, as a damaged or hand-edited save can
// hold it. The store must never fail a read (a bad record starts over from its defaults), and any
// record it does read must be written and read back to the same record and the same text.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/core/audio_manager.h"
#include "framework/core/data_manager.h"
#include "framework/core/record_json.h"
#include "framework/core/serializer_json_converter.h"
#include "fuzz/fuzz_support.h"
#include "platform/engine/prefs/memory_preferences.h"

namespace {

using brenvik::EnumName;
using brenvik::Field;

enum class Kind : int32_t { Fire = 0, Bomb = 1, Skate = 2, Skull = 6 };

constexpr auto EnumNames(Kind) {
    return std::array{EnumName{Kind::Fire, "Fire"}, EnumName{Kind::Bomb, "Bomb"},
                      EnumName{Kind::Skate, "Skate"}, EnumName{Kind::Skull, "Skull"}};
}

struct Inner {
    int32_t level = 0;
    std::vector<Kind> owned;
    bool operator==(const Inner&) const = default;
    static constexpr auto Fields = std::tuple{Field{"level", &Inner::level}, Field{"owned", &Inner::owned}};
};

// One record of every member type the store supports, shaped like the game's saved records
// (balances by text, booster counts by enumeration name, owned skins as a list).
struct Everything {
    bool enabled = true;
    int32_t number = 0;
    int64_t wide = 0;
    uint8_t small = 0;
    float volume = 1.0f;
    double precise = 0.0;
    std::string name;
    Kind current = Kind::Fire;
    std::vector<Kind> owned;
    std::map<std::string, int32_t> balances;
    std::map<Kind, int32_t> boosters;
    Inner inner;
    std::vector<Inner> history;
    bool operator==(const Everything&) const = default;
    static constexpr auto Fields =
        std::tuple{Field{"enabled", &Everything::enabled},   Field{"number", &Everything::number},
                   Field{"wide", &Everything::wide},         Field{"small", &Everything::small},
                   Field{"volume", &Everything::volume},     Field{"precise", &Everything::precise},
                   Field{"name", &Everything::name},         Field{"current", &Everything::current},
                   Field{"owned", &Everything::owned},       Field{"balances", &Everything::balances},
                   Field{"boosters", &Everything::boosters}, Field{"inner", &Everything::inner},
                   Field{"history", &Everything::history}};
};

bool SameAudio(const brenvik::DefaultAudioManager::Data& a, const brenvik::DefaultAudioManager::Data& b) {
    return a.music_enabled == b.music_enabled && a.sound_enabled == b.sound_enabled &&
           a.music_volume == b.music_volume && a.sound_volume == b.sound_volume;
}

template <class T, class Same>
void CheckRecord(std::string_view text, Same same) {
    brenvik::SerializerJsonConverter converter;
    T record;
    try {
        record = brenvik::RecordJson::FromDocument<T>(converter.Deserialize(text));
    } catch (const std::runtime_error&) {
        return;
    }
    const std::string written = converter.Serialize(brenvik::RecordJson::ToDocument(record));
    T again;
    try {
        again = brenvik::RecordJson::FromDocument<T>(converter.Deserialize(written));
    } catch (const std::runtime_error& error) {
        fuzz::Fault("a written record cannot be read back (" + std::string(error.what()) + "): " + written);
    }
    if (!same(record, again)) {
        fuzz::Fault("a written record reads back different: " + written);
    }
    const std::string rewritten = converter.Serialize(brenvik::RecordJson::ToDocument(again));
    if (rewritten != written) {
        fuzz::Fault("a record's text changes when written again: " + written + " then " + rewritten);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    const std::string_view text = fuzz::Text(data, size);

    // Through the store itself: a read answers the default or the record, and never throws.
    static const auto preferences = std::make_shared<engine::MemoryPreferences>();
    static const auto store = [] {
        auto created = std::make_shared<brenvik::DefaultDataManager>(preferences);
        (void)created->Initialize();
        return created;
    }();
    preferences->SetString("brenvik_audio", text);
    (void)store->Get(std::string("brenvik_audio"), brenvik::DefaultAudioManager::Data{});
    preferences->SetString("everything", text);
    (void)store->Get(std::string("everything"), Everything{});

    CheckRecord<brenvik::DefaultAudioManager::Data>(text, SameAudio);
    CheckRecord<Everything>(text, [](const Everything& a, const Everything& b) { return a == b; });
    return 0;
}
