/*
 * Stores analytics events in an SQLite database and reads them back, for callers or as JSON lines.
 * Opening a sink adds a row to runs, and the events it writes carry that run's id. Write puts an
 * event and its parameters into one transaction, using two statements prepared once by the
 * constructor and reset after each use. ReadAll and Dump share ReadEvents, which joins the two
 * tables in memory; Dump opens its own read-only connection and needs no sink. SQLite failures
 * that are checked surface as std::runtime_error.
 */
#include "platform/firebase/analytics_sink.h"

#include <sqlite3.h>

#include <map>
#include <ostream>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace firebase {

namespace fs = std::filesystem;

namespace {

// The parameter value column has no declared type, so SQLite keeps each value in the storage class
// it was bound with: an integer stays an integer and the text "12" stays a text.
constexpr const char* SinkSchema =
    "CREATE TABLE IF NOT EXISTS runs(run INTEGER PRIMARY KEY AUTOINCREMENT, started_at TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS events(seq INTEGER PRIMARY KEY AUTOINCREMENT, run INTEGER NOT NULL,"
    " sim_seconds REAL NOT NULL, name TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS event_parameters(event INTEGER NOT NULL, position INTEGER NOT NULL,"
    " name TEXT NOT NULL, value, PRIMARY KEY(event, position));";

// SQLite keeps only the latest error of a connection, so build this before making further calls on
// db. The handle is null when SQLite could not allocate one.
std::runtime_error SinkError(sqlite3* db, const std::string& what) {
    return std::runtime_error("Analytics store: " + what + ": " +
                              (db ? sqlite3_errmsg(db) : "out of memory"));
}

// The caller owns the statement and must finalize it.
sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw SinkError(db, "cannot prepare a statement");
    }
    return statement;
}

// The explicit length lets the view lack a terminating zero, and SQLITE_TRANSIENT makes SQLite
// copy the bytes, so the text may go away before the statement is stepped.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Execute(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw SinkError(db, sql);
    }
}

// The text is fetched before its length because that call may convert the value, and the byte
// count then refers to the converted text. SQL NULL comes back as an empty string.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

sqlite3* OpenDatabase(const std::string& name, int flags) {
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (code != SQLITE_OK) {
        // A failed open can still leave a handle, which holds the message and must be closed, so
        // the error is built first and thrown last.
        std::runtime_error error = SinkError(db, "cannot open " + name);
        sqlite3_close_v2(db);
        throw error;
    }
    // Waits up to two seconds for a lock held by another connection before giving up with a busy
    // error.
    sqlite3_busy_timeout(db, 2000);
    return db;
}

std::vector<SinkEvent> ReadEvents(sqlite3* db) {
    std::vector<SinkEvent> events;
    // Maps an event's seq to its index in the result, since seqs may have gaps: events 5 and 9 sit
    // at indexes 0 and 1, and a parameter row for event 9 goes to events[1].
    std::map<int64_t, std::size_t> bySeq;
    sqlite3_stmt* eventRows = Prepare(db, "SELECT seq, run, sim_seconds, name FROM events ORDER BY seq");
    while (sqlite3_step(eventRows) == SQLITE_ROW) {
        bySeq[sqlite3_column_int64(eventRows, 0)] = events.size();
        events.push_back(SinkEvent{.run = sqlite3_column_int64(eventRows, 1),
                                   .simulatedSeconds = sqlite3_column_double(eventRows, 2),
                                   .name = ColumnText(eventRows, 3),
                                   .parameters = {}});
    }
    sqlite3_finalize(eventRows);
    sqlite3_stmt* parameterRows =
        Prepare(db, "SELECT event, name, value FROM event_parameters ORDER BY event, position");
    while (sqlite3_step(parameterRows) == SQLITE_ROW) {
        const auto found = bySeq.find(sqlite3_column_int64(parameterRows, 0));
        // The two queries are separate reads, so another connection may commit an event between
        // them; its parameters have no entry here and are skipped.
        if (found == bySeq.end()) {
            continue;
        }
        Parameter parameter{ColumnText(parameterRows, 1), int64_t{0}};
        // The stored class picks the variant's type, so an integer 12 and a text "12" come back as
        // different types.
        switch (sqlite3_column_type(parameterRows, 2)) {
            case SQLITE_INTEGER:
                parameter.value = static_cast<int64_t>(sqlite3_column_int64(parameterRows, 2));
                break;
            case SQLITE_FLOAT:
                parameter.value = sqlite3_column_double(parameterRows, 2);
                break;
            default:
                parameter.value = ColumnText(parameterRows, 2);
                break;
        }
        events[found->second].parameters.push_back(std::move(parameter));
    }
    sqlite3_finalize(parameterRows);
    return events;
}

}  // namespace

// Finalizing a null statement does nothing, so this also cleans up when only the first of the two
// was prepared.
struct AnalyticsSink::Statements {
    sqlite3_stmt* insertEvent = nullptr;
    sqlite3_stmt* insertParameter = nullptr;

    ~Statements() {
        sqlite3_finalize(insertEvent);
        sqlite3_finalize(insertParameter);
    }
};

AnalyticsSink::AnalyticsSink(const std::optional<fs::path>& file) {
    if (file && file->has_parent_path()) {
        // A failure here is not reported by itself; if the directory is really missing, opening
        // the database fails and throws.
        std::error_code ignored;
        fs::create_directories(file->parent_path(), ignored);
    }
    // Without a file the events live in memory and vanish when the sink closes its connection.
    _db = OpenDatabase(file ? file->string() : std::string(":memory:"),
                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    try {
        if (file) {
            // Events are not worth a disk sync each: in WAL mode a crash of the game still keeps
            // every committed one; only a power cut may lose the last few.
            Execute(_db, "PRAGMA journal_mode=WAL");
            Execute(_db, "PRAGMA synchronous=NORMAL");
        }
        Execute(_db, SinkSchema);
        sqlite3_stmt* newRun = Prepare(_db, "INSERT INTO runs(started_at) VALUES(datetime('now'))");
        const int code = sqlite3_step(newRun);
        sqlite3_finalize(newRun);
        if (code != SQLITE_DONE) {
            throw SinkError(_db, "cannot start a run");
        }
        _run = sqlite3_last_insert_rowid(_db);
        _statements = std::make_unique<Statements>();
        _statements->insertEvent =
            Prepare(_db, "INSERT INTO events(run, sim_seconds, name) VALUES(?1, ?2, ?3)");
        _statements->insertParameter =
            Prepare(_db, "INSERT INTO event_parameters(event, position, name, value) VALUES(?1, ?2, ?3, ?4)");
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the connection is
        // released here, statements first.
        _statements.reset();
        sqlite3_close_v2(_db);
        throw;
    }
}

AnalyticsSink::~AnalyticsSink() {
    // The statements belong to the connection; closing with sqlite3_close_v2 while they exist
    // would keep it half open until they are finalized.
    _statements.reset();
    sqlite3_close_v2(_db);
}

void AnalyticsSink::Write(double simulatedSeconds, std::string_view name,
                          const std::vector<Parameter>& parameters) {
    // One transaction keeps an event and its parameters together: a failure at the third parameter
    // also removes the event and the first two.
    Execute(_db, "BEGIN");
    try {
        sqlite3_stmt* event = _statements->insertEvent;
        sqlite3_bind_int64(event, 1, _run);
        sqlite3_bind_double(event, 2, simulatedSeconds);
        BindText(event, 3, name);
        const int code = sqlite3_step(event);
        // Resetting makes the shared statement ready for the next event even when this step
        // failed, which is why the result was saved first.
        sqlite3_reset(event);
        sqlite3_clear_bindings(event);
        if (code != SQLITE_DONE) {
            throw SinkError(_db, "cannot store an event");
        }
        // Read before the parameter inserts, because each of those changes the connection's last
        // row id.
        const int64_t seq = sqlite3_last_insert_rowid(_db);
        int64_t position = 0;
        for (const Parameter& parameter : parameters) {
            sqlite3_stmt* row = _statements->insertParameter;
            sqlite3_bind_int64(row, 1, seq);
            // Positions count from 0 in the caller's order. They, not the names, complete the
            // primary key, so a repeated name is stored twice.
            sqlite3_bind_int64(row, 2, position++);
            BindText(row, 3, parameter.name);
            std::visit(
                [row](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, int64_t>) {
                        sqlite3_bind_int64(row, 4, value);
                    } else if constexpr (std::is_same_v<T, double>) {
                        sqlite3_bind_double(row, 4, value);
                    } else {
                        BindText(row, 4, value);
                    }
                },
                parameter.value);
            const int rowCode = sqlite3_step(row);
            sqlite3_reset(row);
            sqlite3_clear_bindings(row);
            if (rowCode != SQLITE_DONE) {
                throw SinkError(_db, "cannot store a parameter");
            }
        }
        Execute(_db, "COMMIT");
    } catch (...) {
        // Called directly, with its result ignored, so that the first error is the one that
        // reaches the caller. Without the rollback a transaction left open would make the next
        // BEGIN fail.
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Returns the events of all runs in the database, not only those of this sink.
std::vector<SinkEvent> AnalyticsSink::ReadAll() const {
    return ReadEvents(_db);
}

// Run and time are left out, and the ordered type keeps keys as inserted: an event "start" with
// level 3 gives {"name":"start","parameters":{"level":3}}.
std::string AnalyticsSink::JsonLine(const SinkEvent& event) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const Parameter& parameter : event.parameters) {
        // JSON keys are unique here, so of two parameters with the same name the later value wins.
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    }
    nlohmann::ordered_json line;
    line["name"] = event.name;
    line["parameters"] = std::move(parameters);
    // Texts cut by byte elsewhere must not stop the dump: bad UTF-8 is replaced, not thrown over.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsSink::Dump(const fs::path& file, std::ostream& out) {
    std::error_code error;
    // A path that does not exist, or cannot be checked, gives no output and no error.
    if (!fs::exists(file, error)) {
        return;
    }
    sqlite3* db = OpenDatabase(file.string(), SQLITE_OPEN_READONLY);
    try {
        for (const SinkEvent& event : ReadEvents(db)) {
            out << JsonLine(event) << '\n';
        }
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    sqlite3_close_v2(db);
}

}  // namespace firebase
