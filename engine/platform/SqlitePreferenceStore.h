#pragma once
// The preference store on disk: one SQLite database file.
//
// Every write is its own committed transaction in a WAL journal with synchronous=NORMAL:
// a write that returned survives the program being killed at any moment, and Flush (a
// checkpoint, which syncs the file) makes it survive a power loss too. Keys and values
// are always bound as statement parameters. The file is checked when opened; a damaged
// or foreign file is reported and left exactly as it was.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    struct OpenResult {
        std::unique_ptr<SqlitePreferenceStore> store;  // empty on failure
        std::string error;                             // why it failed, naming the file
        explicit operator bool() const { return store != nullptr; }
    };

    // Opens or creates the file (and its missing parent folders). A failure is also logged.
    static OpenResult Open(const std::filesystem::path& path);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void Flush() override;

    const std::filesystem::path& Path() const { return path_; }

private:
    SqlitePreferenceStore(sqlite3* db, std::filesystem::path path);
    // Prepares the statements kept for the store's life; false leaves the error on db_.
    bool Prepare();
    // Runs the bound write statement and logs a failure.
    void RunWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key);
    void LogFailure(std::string_view what, std::string_view key, int code) const;

    sqlite3* db_;
    std::filesystem::path path_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
};

}  // namespace engine
