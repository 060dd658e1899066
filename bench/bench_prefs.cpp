// What a durable preferences write costs: every SetString syncs the store's log to disk, so this
// is the price of one save of progress, balances or settings. Reads come from SQLite's page cache.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/prefs/sqlite_preferences.h"

namespace {

namespace fs = std::filesystem;

// A store in its own temporary folder, removed when the benchmark ends.
class TemporaryStore {
  public:
    TemporaryStore()
        : _dir(fs::temp_directory_path() / ("boomgrid-bench-prefs-" + std::to_string(::getpid()))),
          _prefs(engine::SqlitePreferences::Open(_dir / "prefs.sqlite3")) {}
    ~TemporaryStore() {
        _prefs.reset();
        fs::remove_all(_dir);
    }
    engine::SqlitePreferences& Prefs() { return *_prefs; }

  private:
    fs::path _dir;
    std::unique_ptr<engine::SqlitePreferences> _prefs;
};

// A typical record: the store manager's balances.
const std::string kRecord = "{\"balances\":{\"gold\":12345,\"gem\":678}}";
// SQLite skips the write (and the sync) when a value is stored again unchanged, so the benchmark
// alternates between two texts the way real saves change the balance.
const std::string kOtherRecord = "{\"balances\":{\"gold\":12145,\"gem\":678}}";

void BM_PrefsDurableSet(benchmark::State& state) {
    TemporaryStore store;
    bool other = false;
    for (auto _ : state) {
        store.Prefs().SetString("store_manager", other ? kOtherRecord : kRecord);
        other = !other;
    }
}
BENCHMARK(BM_PrefsDurableSet)->Unit(benchmark::kMicrosecond);

void BM_PrefsGet(benchmark::State& state) {
    TemporaryStore store;
    store.Prefs().SetString("store_manager", kRecord);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Prefs().GetString("store_manager", ""));
    }
}
BENCHMARK(BM_PrefsGet);

}  // namespace

BENCHMARK_MAIN();
