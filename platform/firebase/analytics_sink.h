// Where the analytics stand-in keeps what it is sent: every event, in send order, with the run it
// came from, the simulated time it was sent at and its typed parameters, in an SQLite file in the
// data folder. A developer reads it with `boomgrid --analytics-dump`, one JSON line per event, in a
// form an existing event pipeline can take in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace firebase {

/// One parameter as the analytics suite takes it: an integer, a floating-point number or a text.
struct Parameter {
    using Value = std::variant<int64_t, double, std::string>;

    std::string name;
    Value value;

    friend bool operator==(const Parameter&, const Parameter&) = default;
};

/// One event as it was stored.
struct SinkEvent {
    /// Counts the runs that wrote to the file, from 1.
    int64_t run = 0;
    /// Simulated seconds since that run started.
    double simulatedSeconds = 0.0;
    std::string name;
    std::vector<Parameter> parameters;
};

/// The event store. Main thread only.
class AnalyticsSink {
  public:
    /// Opens (creating when missing) the store in `file`; none keeps it in memory for this run.
    /// Each open is a new run. Throws std::runtime_error naming the file when it cannot be used.
    explicit AnalyticsSink(const std::optional<std::filesystem::path>& file);
    ~AnalyticsSink();
    AnalyticsSink(const AnalyticsSink&) = delete;
    AnalyticsSink& operator=(const AnalyticsSink&) = delete;

    /// Stores one event, in its own transaction.
    void Write(double simulatedSeconds, std::string_view name, const std::vector<Parameter>& parameters);
    /// Every stored event, oldest first.
    std::vector<SinkEvent> ReadAll() const;
    /// This open's run number.
    int64_t Run() const { return _run; }

    /// `{"name":…,"parameters":{…}}`, the parameters in send order.
    static std::string JsonLine(const SinkEvent& event);
    /// Prints JsonLine of every event stored in `file`, one a line; nothing when there is no such
    /// file. Throws std::runtime_error naming the file when it is not an event store.
    static void Dump(const std::filesystem::path& file, std::ostream& out);

  private:
    struct Statements;

    sqlite3* _db = nullptr;
    std::unique_ptr<Statements> _statements;
    int64_t _run = 0;
};

}  // namespace firebase
