// The game's durable preferences store: one SQLite table of texts under text keys. A kill or a
// crash at any moment leaves every key holding either its old or its new text, and a store file
// that has gone bad is put aside (never deleted) so the game still starts.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/prefs/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Preferences in an SQLite database file with the single table
/// `prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)`. Main thread only.
class SqlitePreferences final : public IPreferences {
  public:
    /// Opens the store in `file`, creating its folder and the file when missing. A file that cannot
    /// be read as a preferences database (not a database, damaged, another schema) is renamed to
    /// `<file>.broken-<time>` together with its -wal and -shm files, an error naming both paths is
    /// logged, and an empty store is made in its place. Throws std::runtime_error naming the file
    /// when the folder or the file cannot be created or written, or when the file may not be read
    /// (its permissions, another user's file): such a file is not damaged and is left as it is.
    static std::unique_ptr<SqlitePreferences> Open(const std::filesystem::path& file);

    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    /// The stored text, or `fallback` when the key is absent. A read that fails is logged as an
    /// error and answers `fallback`.
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    /// Stores the text in its own transaction, synced to disk before it returns.
    void SetString(std::string_view key, std::string_view value) override;

    /// The database file.
    const std::filesystem::path& File() const { return _file; }

  private:
    struct Connection;
    SqlitePreferences(std::unique_ptr<Connection> connection, std::filesystem::path file);

    std::unique_ptr<Connection> _connection;
    std::filesystem::path _file;
};

/// The app's store in `file`. When SqlitePreferences cannot open it at all (an unwritable folder,
/// a file it may not read, a full disk), logs an error saying that progress will not be saved and answers a
/// MemoryPreferences so the game still runs.
std::shared_ptr<IPreferences> OpenPreferences(const std::filesystem::path& file);

}  // namespace engine
