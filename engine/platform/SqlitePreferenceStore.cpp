#include "engine/platform/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

// user_version of the files this code writes; a larger one comes from a newer program.
constexpr int kSchemaVersion = 1;

// The value column has no declared type, so SQLite keeps each value's own kind: a text
// such as "2000" stays a text and is never turned into a number.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

std::string Describe(sqlite3* db, int code) {
    std::string text = sqlite3_errstr(code);
    if (db) {
        const char* detail = sqlite3_errmsg(db);
        if (detail && text != detail) text += std::string(" (") + detail + ")";
    }
    return text;
}

// Resets and unbinds a statement when a call is done with it.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC is safe: the statement is stepped and unbound before the call returns.
    // An empty view may carry no pointer, which SQLite would bind as NULL.
    const char* data = text.empty() ? "" : text.data();
    sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Steps a statement that returns rows of one text column and gives the first one.
int FirstTextRow(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        code = SQLITE_OK;
    } else if (code == SQLITE_DONE) {
        out.clear();
        code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return code;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, std::filesystem::path path)
    : db_(db), path_(std::move(path)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_close_v2(db_);
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::filesystem::path& path) {
    OpenResult result;
    auto fail = [&](const std::string& why) {
        result.store.reset();
        result.error = "preference store " + path.string() + ": " + why;
        Log::Error(result.error);
        return std::move(result);
    };

    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) return fail("cannot create its folder: " + ec.message());
    }
    if (std::filesystem::is_directory(path, ec)) return fail("is a folder, not a file");

    sqlite3* db = nullptr;
    int code =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        std::string why = "cannot open: " + Describe(db, code);
        sqlite3_close_v2(db);
        return fail(why);
    }
    result.store.reset(new SqlitePreferenceStore(db, path));
    sqlite3_extended_result_codes(db, 1);
    // Another copy of the game on the same file holds its lock only for one short write.
    sqlite3_busy_timeout(db, 1000);

    // Read-only checks first, so a damaged or foreign file is not touched before it is
    // reported.
    std::string check;
    code = FirstTextRow(db, "PRAGMA quick_check(1)", check);
    if ((code & 0xff) == SQLITE_NOTADB) return fail("not a database: " + Describe(db, code));
    if ((code & 0xff) == SQLITE_CORRUPT) return fail("damaged database: " + Describe(db, code));
    if (code != SQLITE_OK) return fail("cannot read: " + Describe(db, code));
    if (check != "ok") return fail("damaged database: " + check);
    std::string version;
    code = FirstTextRow(db, "PRAGMA user_version", version);
    if (code != SQLITE_OK) return fail("cannot read its version: " + Describe(db, code));
    const bool fresh = version == "0";
    if (!fresh && version != std::to_string(kSchemaVersion))
        return fail("written by a newer version of the program (schema " + version + ")");
    if (fresh) {
        std::string objects;
        code = FirstTextRow(db, "SELECT count(*) FROM sqlite_master", objects);
        if (code != SQLITE_OK || objects != "0")
            return fail("not a preference store: a database of another program");
    } else if (!result.store->Prepare()) {
        return fail("not a preference store: " + Describe(db, sqlite3_extended_errcode(db)));
    }

    std::string mode;
    code = FirstTextRow(db, "PRAGMA journal_mode=WAL", mode);
    if (code != SQLITE_OK || mode != "wal")
        return fail("cannot switch to the WAL journal: " +
                    (code != SQLITE_OK ? Describe(db, code) : "mode " + mode));
    code = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return fail("cannot set synchronous: " + Describe(db, code));

    if (fresh) {
        std::string sql = std::string("BEGIN; ") + kCreateTable +
                          "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT";
        code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            std::string why = "cannot create its table: " + Describe(db, code);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return fail(why);
        }
        if (!result.store->Prepare())
            return fail("cannot prepare its statements: " +
                        Describe(db, sqlite3_extended_errcode(db)));
    }
    return result;
}

bool SqlitePreferenceStore::Prepare() {
    auto prepare = [this](const char* sql, sqlite3_stmt*& out) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr) ==
               SQLITE_OK;
    };
    return prepare("SELECT value FROM prefs WHERE key = ?1", select_) &&
           prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", upsert_) &&
           prepare("DELETE FROM prefs WHERE key = ?1", delete_);
}

void SqlitePreferenceStore::LogFailure(std::string_view what, std::string_view key,
                                       int code) const {
    Log::Error("preference store " + path_.string() + ": " + std::string(what) + " \"" +
               std::string(key) + "\" failed: " + Describe(db_, code));
}

std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    StatementUse use(select_);
    BindText(select_, 1, key);
    int code = sqlite3_step(select_);
    if (code == SQLITE_DONE) return defaultValue;
    if (code != SQLITE_ROW) {
        LogFailure("reading", key, code);
        return defaultValue;
    }
    if (sqlite3_column_type(select_, 0) != SQLITE_INTEGER) return defaultValue;
    sqlite3_int64 value = sqlite3_column_int64(select_, 0);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        Log::Error("preference store " + path_.string() + ": \"" + std::string(key) + "\" holds " +
                   std::to_string(value) + ", outside 32 bits; read as default");
        return defaultValue;
    }
    return static_cast<std::int32_t>(value);
}

std::string SqlitePreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
    StatementUse use(select_);
    BindText(select_, 1, key);
    int code = sqlite3_step(select_);
    if (code != SQLITE_ROW) {
        if (code != SQLITE_DONE) LogFailure("reading", key, code);
        return std::string(defaultValue);
    }
    if (sqlite3_column_type(select_, 0) != SQLITE_TEXT) return std::string(defaultValue);
    const auto* text = static_cast<const char*>(sqlite3_column_blob(select_, 0));
    int size = sqlite3_column_bytes(select_, 0);
    return text ? std::string(text, size) : std::string();
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    StatementUse use(select_);
    BindText(select_, 1, key);
    int code = sqlite3_step(select_);
    if (code != SQLITE_ROW && code != SQLITE_DONE) LogFailure("looking up", key, code);
    return code == SQLITE_ROW;
}

void SqlitePreferenceStore::RunWrite(sqlite3_stmt* statement, std::string_view what,
                                     std::string_view key) {
    int code = sqlite3_step(statement);
    if (code != SQLITE_DONE) LogFailure(what, key, code);
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    StatementUse use(upsert_);
    BindText(upsert_, 1, key);
    sqlite3_bind_int64(upsert_, 2, value);
    RunWrite(upsert_, "writing", key);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    StatementUse use(upsert_);
    BindText(upsert_, 1, key);
    BindText(upsert_, 2, value);
    RunWrite(upsert_, "writing", key);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    StatementUse use(delete_);
    BindText(delete_, 1, key);
    RunWrite(delete_, "deleting", key);
}

void SqlitePreferenceStore::Flush() {
    int code =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (code == SQLITE_BUSY)
        Log::Warning("preference store " + path_.string() +
                     ": flush postponed, the file is in use; the writes stay committed");
    else if (code != SQLITE_OK)
        Log::Error("preference store " + path_.string() + ": flush failed: " + Describe(db_, code));
}

}  // namespace engine
