#include "platform/engine/prefs/sqlite_preferences.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/engine/log/log_escape.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/prefs/memory_preferences.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// SQLite's own limit on one text (SQLITE_MAX_LENGTH); longer ones could not be bound at all.
constexpr std::size_t kMaxTextBytes = 1'000'000'000;

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Leaves a shared statement ready for the next use, whichever way the current use ends.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

  private:
    sqlite3_stmt* _statement;
};

// Why a file could not be used: a damaged file is put aside and replaced, while a file we may not
// read or a folder we cannot write leaves the game without a durable store.
enum class Problem { None, Damaged, Inaccessible };

struct Attempt {
    Database db;
    Problem problem = Problem::None;
    std::string reason;
};

Attempt Fail(Problem problem, std::string reason) {
    return Attempt{nullptr, problem, std::move(reason)};
}

// Codes that say the bytes of the file are not a usable database, as opposed to codes that say
// the disk or the folder refused us.
bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
           primary == SQLITE_SCHEMA;
}

Problem ProblemOf(int code) {
    return IsDamage(code) ? Problem::Damaged : Problem::Inaccessible;
}

std::string Describe(sqlite3* db, int code) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return text + " (code " + std::to_string(code) + ")";
}

Statement Prepare(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement(statement);
}

// Runs a statement that answers at most one text row; `answer` receives the first column.
int QueryText(sqlite3* db, const char* sql, std::string& answer) {
    int code = SQLITE_OK;
    Statement statement = Prepare(db, sql, code);
    if (code != SQLITE_OK) {
        return code;
    }
    code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement.get(), 0);
        answer = text ? reinterpret_cast<const char*>(text) : "";
        return SQLITE_OK;
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Our table. SQLite keeps "CREATE TABLE " and this text in the schema, word for word.
constexpr std::string_view kTable = "prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)";

// The schema must be exactly our table and the index SQLite makes for its primary key. Anything
// else is a file written by something else: another shape could lose the player's data, and a
// trigger, a view, a check or an index on an expression would run its own code on our first write.
// A database without any schema passes: it is a new file.
Attempt CheckSchema(Database db) {
    int code = SQLITE_OK;
    Statement rows = Prepare(db.get(), "SELECT type, name, tbl_name, sql FROM sqlite_schema", code);
    if (code != SQLITE_OK) {
        return Fail(ProblemOf(code), Describe(db.get(), code));
    }
    const auto column = [&rows](int i) -> std::optional<std::string> {
        const unsigned char* text = sqlite3_column_text(rows.get(), i);
        if (!text) {
            return std::nullopt;
        }
        return reinterpret_cast<const char*>(text);
    };
    const std::string createTable = "CREATE TABLE " + std::string(kTable);
    bool hasTable = false;
    bool hasIndex = false;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::optional<std::string> type = column(0);
        const std::optional<std::string> name = column(1);
        const std::optional<std::string> table = column(2);
        const std::optional<std::string> sql = column(3);
        if (type == "table" && name == "prefs" && table == "prefs" && sql == createTable && !hasTable) {
            hasTable = true;
        } else if (type == "index" && name == "sqlite_autoindex_prefs_1" && table == "prefs" && !sql &&
                   !hasIndex) {
            hasIndex = true;
        } else if (type == "table" && name == "prefs") {
            return Fail(Problem::Damaged, "wrong schema: the prefs table is not the game's");
        } else {
            // The name is the file's: kept short and on one line in the message.
            return Fail(Problem::Damaged, "wrong schema: " + EscapeForLog(type.value_or("?")) + " '" +
                                              EscapeForLog(name.value_or("").substr(0, 64)) +
                                              "' is not part of the game's preferences");
        }
    }
    if (code != SQLITE_DONE) {
        return Fail(ProblemOf(code), Describe(db.get(), code));
    }
    if (hasTable != hasIndex) {
        return Fail(Problem::Damaged, hasTable ? "wrong schema: the prefs table has no key index"
                                               : "wrong schema: a key index without the prefs table");
    }
    return Attempt{std::move(db)};
}

// Looks at the file before SQLite does. SQLite deletes a write-ahead log that sits beside a main
// file shorter than one page, and would do so to a damaged file's log; we never delete the player's
// data, so such files are found here and moved aside untouched. A file we may not read (no read
// permission, another user's) is not damaged: it is left where it is for its owner.
Attempt CheckFile(const fs::path& file) {
    // Non-blocking, so a FIFO in the file's place cannot stall start-up before it is found out.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int openError = errno;
        if (openError == ENOENT) {
            return Attempt{};
        }
        struct stat info {};
        if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
            return Fail(Problem::Damaged, "not a regular file");
        }
        return Fail(Problem::Inaccessible, std::string("cannot read the file: ") + std::strerror(openError));
    }
    const struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return Fail(Problem::Inaccessible, std::string("cannot read the file: ") + std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return Fail(Problem::Damaged, "not a regular file");
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    std::error_code error;
    if (size == 0) {
        fs::path wal = file;
        wal += "-wal";
        return fs::exists(wal, error) && fs::file_size(wal, error) > 0
                   ? Fail(Problem::Damaged, "empty file beside a write-ahead log")
                   : Attempt{};
    }
    unsigned char header[100] = {};
    std::size_t got = 0;
    while (got < sizeof header) {
        const ssize_t n = ::read(fd, header + got, sizeof header - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return Fail(Problem::Inaccessible, std::string("cannot read the file: ") + std::strerror(errno));
        }
        if (n == 0) {
            return Fail(Problem::Damaged, "too short to be a database");
        }
        got += static_cast<std::size_t>(n);
    }
    if (std::memcmp(header, "SQLite format 3\0", 16) != 0) {
        return Fail(Problem::Damaged, "not a database");
    }
    std::uintmax_t pageSize = (header[16] << 8) | header[17];
    if (pageSize == 1) {
        pageSize = 65536;
    }
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) {
        return Fail(Problem::Damaged, "bad page size in header");
    }
    if (size % pageSize != 0) {
        return Fail(Problem::Damaged, "truncated: not a whole number of pages");
    }
    return Attempt{};
}

Attempt TryOpen(const fs::path& file) {
    if (Attempt checked = CheckFile(file); checked.problem != Problem::None) {
        return checked;
    }

    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    if (code != SQLITE_OK) {
        return Fail(ProblemOf(code), Describe(db.get(), code));
    }
    // Until the file has passed the checks, closing must not checkpoint the log into it (which
    // would write into a damaged file and then delete the log).
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The file is outside input, checked below to hold our schema alone. Should something slip
    // past the check, it still cannot act: triggers and views never run, a function named in the
    // schema must be harmless, and nothing may edit the schema or shadow tables by hand.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_extended_result_codes(db.get(), 1);
    // A second copy of the game may hold the write lock for a moment; wait for it rather than fail.
    sqlite3_busy_timeout(db.get(), 2000);
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        return Fail(Problem::Inaccessible, "the file is read-only");
    }

    // Only reads until the file has passed the checks, so a damaged file is moved aside as it was.
    // A truncated or partly overwritten file can have a valid header; the check reads every page.
    std::string check;
    code = QueryText(db.get(), "PRAGMA quick_check", check);
    if (code != SQLITE_OK) {
        return Fail(ProblemOf(code), Describe(db.get(), code));
    }
    if (check != "ok") {
        return Fail(Problem::Damaged, "integrity check failed: " + check);
    }
    Attempt checked = CheckSchema(std::move(db));
    if (!checked.db) {
        return checked;
    }
    db = std::move(checked.db);

    // FULL makes every commit sync the log before SetString returns, so a saved value survives a
    // power cut as well as a kill. NORMAL would keep each key old-or-new after a kill too, but could
    // lose the last few saves to a power cut; the store writes rarely, so the sync costs nothing
    // a player could notice.
    code = sqlite3_exec(db.get(), "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        return Fail(ProblemOf(code), Describe(db.get(), code));
    }
    // With a write-ahead log a commit appends to the log and never rewrites pages in place, so a
    // kill mid-write leaves the last committed state intact.
    std::string mode;
    code = QueryText(db.get(), "PRAGMA journal_mode = WAL", mode);
    if (code != SQLITE_OK) {
        return Fail(ProblemOf(code), Describe(db.get(), code));
    }
    if (mode != "wal") {
        PlatformLog::Warning("Preferences " + file.string() +
                             " cannot use a write-ahead log; journal mode is " + mode);
    }
    code = sqlite3_exec(db.get(), ("CREATE TABLE IF NOT EXISTS " + std::string(kTable)).c_str(), nullptr,
                        nullptr, nullptr);
    if (code != SQLITE_OK) {
        return Fail(ProblemOf(code), Describe(db.get(), code));
    }
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Attempt{std::move(db)};
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Renames the damaged file and its journal files; the -wal and -shm names follow the new main name
// so the set still opens together in an SQLite tool. Returns the new main name.
fs::path MoveAside(const fs::path& file) {
    const std::string stamp = ".broken-" + TimeStamp();
    fs::path target = WithSuffix(file, stamp);
    std::error_code error;
    const auto taken = [&error](const fs::path& name) {
        return fs::exists(name, error) || fs::exists(WithSuffix(name, "-wal"), error) ||
               fs::exists(WithSuffix(name, "-shm"), error);
    };
    for (int n = 1; taken(target); ++n) {
        target = WithSuffix(file, stamp + "-" + std::to_string(n));
    }
    for (const char* companion : {"-wal", "-shm"}) {
        fs::path from = WithSuffix(file, companion);
        if (fs::exists(from, error)) {
            fs::rename(from, WithSuffix(target, companion));
        }
    }
    fs::rename(file, target);
    return target;
}

[[noreturn]] void ThrowUnusable(const fs::path& file, const std::string& reason) {
    throw std::runtime_error("Cannot open preferences " + file.string() + ": " + reason);
}

}  // namespace

struct SqlitePreferences::Connection {
    Database db;
    Statement select;
    Statement upsert;
};

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const fs::path& file) {
    if (file.empty()) {
        throw std::invalid_argument("file");
    }
    std::error_code error;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), error);
        if (error) {
            ThrowUnusable(file,
                          "cannot create folder " + file.parent_path().string() + ": " + error.message());
        }
    }

    Attempt attempt = TryOpen(file);
    if (attempt.problem == Problem::Damaged) {
        fs::path aside;
        try {
            aside = MoveAside(file);
        } catch (const fs::filesystem_error& e) {
            ThrowUnusable(file, attempt.reason + "; it could not be moved aside: " + e.what());
        }
        PlatformLog::Error("Preferences " + file.string() + " could not be read (" + attempt.reason +
                           "); moved it to " + aside.string() + " and started with empty preferences");
        attempt = TryOpen(file);
    }
    if (attempt.problem != Problem::None) {
        ThrowUnusable(file, attempt.reason);
    }

    auto connection = std::make_unique<Connection>();
    connection->db = std::move(attempt.db);
    int code = SQLITE_OK;
    connection->select = Prepare(connection->db.get(), "SELECT value FROM prefs WHERE key = ?1", code);
    if (code == SQLITE_OK) {
        connection->upsert = Prepare(connection->db.get(),
                                     "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                     code);
    }
    if (code != SQLITE_OK) {
        ThrowUnusable(file, Describe(connection->db.get(), code));
    }
    return std::unique_ptr<SqlitePreferences>(new SqlitePreferences(std::move(connection), file));
}

SqlitePreferences::SqlitePreferences(std::unique_ptr<Connection> connection, fs::path file)
    : _connection(std::move(connection)), _file(std::move(file)) {}

SqlitePreferences::~SqlitePreferences() = default;

std::string SqlitePreferences::GetString(std::string_view key, std::string_view fallback) const {
    if (key.size() > kMaxTextBytes) {
        return std::string(fallback);
    }
    sqlite3_stmt* select = _connection->select.get();
    StatementUse use(select);
    sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int code = sqlite3_step(select);
    if (code == SQLITE_ROW) {
        const char* text = static_cast<const char*>(sqlite3_column_blob(select, 0));
        int bytes = sqlite3_column_bytes(select, 0);
        return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
    }
    if (code != SQLITE_DONE) {
        PlatformLog::Error("Cannot read preference \"" + std::string(key) + "\" from " + _file.string() +
                           ": " + Describe(_connection->db.get(), code));
    }
    return std::string(fallback);
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
    if (key.size() > kMaxTextBytes || value.size() > kMaxTextBytes) {
        throw std::runtime_error("Cannot save preference \"" + std::string(key.substr(0, 64)) + "\" to " +
                                 _file.string() + ": text too long");
    }
    sqlite3_stmt* upsert = _connection->upsert.get();
    StatementUse use(upsert);
    // Keys and values are bound, never pasted into the SQL, so no text can change the statement.
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    int code = sqlite3_step(upsert);
    if (code != SQLITE_DONE) {
        throw std::runtime_error("Cannot save preference \"" + std::string(key) + "\" to " + _file.string() +
                                 ": " + Describe(_connection->db.get(), code));
    }
}

std::shared_ptr<IPreferences> OpenPreferences(const fs::path& file) {
    try {
        return SqlitePreferences::Open(file);
    } catch (const std::exception& e) {
        PlatformLog::Error(std::string(e.what()) +
                           "; keeping preferences in memory only, so progress will not be saved");
        return std::make_shared<MemoryPreferences>();
    }
}

}  // namespace engine
