#include "engine/platform/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// user_version of the files this code writes; a larger one comes from a newer program.
constexpr int kSchemaVersion = 1;

// The value column has no declared type, so SQLite keeps each value's own kind: a text
// such as "2000" stays a text and is never turned into a number. SQLite keeps this text
// as the table's definition, which is how a table of another shape is told apart.
constexpr const char* kTableSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// The first bytes of every SQLite database file.
constexpr char kFileHeader[] = "SQLite format 3";

using Failure = SqlitePreferenceStore::Failure;

Failure Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return Failure::Unreadable;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_PROTOCOL: return Failure::Busy;  // a lock that never came free
        default: return Failure::Other;
    }
}

std::string DescribeCode(sqlite3* db, int code) {
    std::string text = sqlite3_errstr(code);
    if (db) {
        const char* detail = sqlite3_errmsg(db);
        if (detail && text != detail) text += std::string(" (") + detail + ")";
        // The system's own word says which fault it was (too many open files, say); SQLite
        // keeps it for these two kinds.
        const int primary = code & 0xff;
        if (int err = sqlite3_system_errno(db);
            err != 0 && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN))
            text += std::string(": ") + std::strerror(err);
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

// Steps a statement and gives every row's first column as text.
int TextRows(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    rows.clear();
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int FirstTextRow(sqlite3* db, const char* sql, std::string& out) {
    std::vector<std::string> rows;
    int code = TextRows(db, sql, rows);
    out = rows.empty() ? "" : rows.front();
    return code;
}

// The result code a check's text gives for a page it could not read ("... unable to get
// the page. error code=266"), when it is not damage; SQLITE_OK otherwise.
int FaultInCheck(const std::string& check) {
    constexpr std::string_view kMark = "error code=";
    for (auto at = check.find(kMark); at != std::string::npos; at = check.find(kMark, at + 1)) {
        int code = std::atoi(check.c_str() + at + kMark.size());
        if (code != SQLITE_OK && Classify(code) != Failure::Unreadable) return code;
    }
    return SQLITE_OK;
}

// Checks that a file with content begins as a database: SQLite itself takes a file too
// short to hold a header for a new empty one, and would write over it.
std::string HeaderProblem(const std::filesystem::path& path, Failure& failure) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return "";
        failure = Failure::Other;
        return std::string("cannot open: ") + std::strerror(errno);
    }
    char header[sizeof kFileHeader] = {};
    ssize_t got = ::read(fd, header, sizeof header);
    int err = errno;
    ::close(fd);
    if (got < 0) {
        failure = Failure::Other;
        return std::string("cannot read: ") + std::strerror(err);
    }
    if (got == 0 || std::memcmp(header, kFileHeader, sizeof header) == 0) return "";
    failure = Failure::Unreadable;
    return "not a database: its " + std::to_string(got) +
           (got == 1 ? " first byte is" : " first bytes are") + " not a database header";
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, std::filesystem::path path,
                                             const Options& options)
    : db_(db), path_(std::move(path)), options_(options) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Commit();
    if (!waiting_.empty() && !RetryWaitingWrites()) {
        std::string keys;
        for (const auto& key : waiting_) keys += (keys.empty() ? "" : ", ") + Excerpt(key, 40);
        Log::Error("preference store " + path_.string() + ": closed with " +
                   std::to_string(waiting_.size()) + " writes it could not store: " +
                   Excerpt(keys, 400));
    }
    for (sqlite3_stmt* statement : {upsert_, update_, delete_, begin_, commit_, rollback_})
        sqlite3_finalize(statement);
    sqlite3_close_v2(db_);
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::filesystem::path& path,
                                                              const Options& options) {
    OpenResult result;
    auto fail = [&](Failure failure, const std::string& why) {
        result.store.reset();
        result.failure = failure;
        result.error = "preference store " + path.string() + ": " + why;
        Log::Error(result.error);
        return std::move(result);
    };
    sqlite3* db = nullptr;
    auto failCode = [&](const std::string& what, int code) {
        const int primary = code & 0xff;
        const std::string kind = primary == SQLITE_NOTADB    ? "not a database"
                                 : primary == SQLITE_CORRUPT ? "damaged database"
                                                             : what;
        return fail(Classify(code), kind + ": " + DescribeCode(db, code));
    };

    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) return fail(Failure::Other, "cannot create its folder: " + ec.message());
    }
    if (std::filesystem::is_directory(path, ec)) return fail(Failure::Other, "is a folder, not a file");
    Failure headerFailure = Failure::None;
    if (std::string problem = HeaderProblem(path, headerFailure); !problem.empty())
        return fail(headerFailure, problem);

    int code =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        auto failed = failCode("cannot open", code);
        sqlite3_close_v2(db);
        return failed;
    }
    result.store.reset(new SqlitePreferenceStore(db, path, options));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, options.busyTimeoutMs);
    if (sqlite3_db_readonly(db, "main") == 1)
        return fail(Failure::Other, "cannot be written (the file or its folder is read-only)");

    // Read-only checks first, so a damaged or foreign file is not touched before it is
    // reported.
    std::string check;
    // The whole check, not the quick one: a table whose rows are out of key order passes
    // the quick check, and writes to it are lost without an error.
    code = FirstTextRow(db, "PRAGMA integrity_check(1)", check);
    if (code != SQLITE_OK) return failCode("cannot read", code);
    if (check != "ok") {
        // A page the check could not read is reported in its text, not as its result:
        // a disk fault there is no damage of the file.
        if (int fault = FaultInCheck(check); fault != SQLITE_OK)
            return fail(Classify(fault), std::string("cannot read: ") + sqlite3_errstr(fault));
        return fail(Failure::Unreadable, "damaged database: " + Excerpt(check));
    }
    std::string version;
    code = FirstTextRow(db, "PRAGMA user_version", version);
    if (code != SQLITE_OK) return failCode("cannot read its version", code);
    const bool fresh = version == "0";
    if (!fresh && version != std::to_string(kSchemaVersion)) {
        if (!version.empty() && version.front() != '-')
            return fail(Failure::NewerVersion,
                        "written by a newer version of the game (schema " + version + ")");
        return fail(Failure::Unreadable, "not a preference store: schema " + version);
    }
    std::vector<std::string> objects;
    code = TextRows(db, "SELECT coalesce(sql, type || ' ' || name) FROM sqlite_master", objects);
    if (code != SQLITE_OK) return failCode("cannot read its tables", code);
    if (fresh ? !objects.empty() : objects != std::vector<std::string>{kTableSql})
        return fail(Failure::Unreadable,
                    fresh ? "not a preference store: a database of another program"
                          : "not a preference store: its tables are not the game's (" +
                                Excerpt(objects.empty() ? "none" : objects.front(), 120) + ")");

    std::string mode;
    code = FirstTextRow(db, "PRAGMA journal_mode=WAL", mode);
    if (code != SQLITE_OK) return failCode("cannot switch to the WAL journal", code);
    if (mode != "wal") return fail(Failure::Other, "cannot switch to the WAL journal: mode " + mode);
    code = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return failCode("cannot set synchronous", code);

    if (fresh) {
        std::string sql = std::string("BEGIN IMMEDIATE; ") + kTableSql +
                          "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT";
        code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            auto failed = failCode("cannot create its table", code);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return failed;
        }
    }
    if (!result.store->Prepare())
        return failCode("cannot prepare its statements", sqlite3_extended_errcode(db));
    code = result.store->ReadAll();
    if (code != SQLITE_OK) return failCode("cannot read its values", code);
    return result;
}

bool SqlitePreferenceStore::Prepare() {
    auto prepare = [this](const char* sql, sqlite3_stmt*& out) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr) ==
               SQLITE_OK;
    };
    return prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", upsert_) &&
           prepare("UPDATE prefs SET value = ?2 WHERE key = ?1", update_) &&
           prepare("DELETE FROM prefs WHERE key = ?1", delete_) &&
           prepare("BEGIN IMMEDIATE", begin_) && prepare("COMMIT", commit_) &&
           prepare("ROLLBACK", rollback_);
}

int SqlitePreferenceStore::ReadAll() {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &statement, nullptr);
    if (code != SQLITE_OK) return code;
    values_.clear();
    storedLength_.clear();
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* key = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        std::string name(key ? key : "", std::size_t(sqlite3_column_bytes(statement, 0)));
        switch (sqlite3_column_type(statement, 1)) {
            case SQLITE_INTEGER: values_[name] = sqlite3_column_int64(statement, 1); break;
            case SQLITE_TEXT: {
                const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, 1));
                values_[name] = std::string(text ? text : "",
                                            std::size_t(sqlite3_column_bytes(statement, 1)));
                storedLength_[name] = std::size_t(sqlite3_column_bytes(statement, 1));
                break;
            }
            default: values_[name] = Foreign{};
        }
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string SqlitePreferenceStore::Describe(int code) const { return DescribeCode(db_, code); }

std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* value = std::get_if<std::int64_t>(&it->second);
    if (!value) return defaultValue;
    if (*value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
        Log::Error("preference store " + path_.string() + ": \"" + Excerpt(key) + "\" holds " +
                   std::to_string(*value) + ", outside 32 bits; read as default");
        return defaultValue;
    }
    return static_cast<std::int32_t>(*value);
}

std::string SqlitePreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
    auto it = values_.find(key);
    const auto* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int SqlitePreferenceStore::WriteKey(const std::string& key) {
    auto it = values_.find(key);
    const auto* text = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    // SQLite writes a record of the same length over the old one page by page and keeps
    // the pages whose bytes are the same; a replacement rewrites every page.
    auto stored = storedLength_.find(key);
    const bool inPlace = text && stored != storedLength_.end() && stored->second == text->size();
    sqlite3_stmt* statement = it == values_.end() ? delete_ : inPlace ? update_ : upsert_;
    int code;
    {
        StatementUse use(statement);
        BindText(statement, 1, key);
        if (it != values_.end()) {
            if (const auto* number = std::get_if<std::int64_t>(&it->second))
                sqlite3_bind_int64(statement, 2, *number);
            else if (text)
                BindText(statement, 2, *text);
            else
                sqlite3_bind_null(statement, 2);
        }
        code = sqlite3_step(statement);
    }
    if (code != SQLITE_DONE) return code;
    if (inPlace && sqlite3_changes(db_) == 0) {
        // The row was not there after all: the one statement that adds it.
        storedLength_.erase(stored);
        return WriteKey(key);
    }
    return SQLITE_OK;
}

int SqlitePreferenceStore::Run(sqlite3_stmt* statement) {
    StatementUse use(statement);
    int code = sqlite3_step(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

void SqlitePreferenceStore::Store(std::string_view key) {
    if (options_.killAtWrite != 0 && ++writes_ == options_.killAtWrite) ::raise(SIGKILL);
    if (options_.batchWrites && batching_) {
        batch_.emplace(key);
        return;
    }
    if (waiting_.empty()) {
        std::string name(key);
        int code = WriteKey(name);
        if (code == SQLITE_OK) return;
        waiting_.insert(std::move(name));
        RecordFailure(code, key);
        return;
    }
    waiting_.emplace(key);
    RetryWhenDue();
}

void SqlitePreferenceStore::RetryWhenDue() {
    if (std::chrono::steady_clock::now() >= nextRetry_)
        Retry(false);
    else
        PublishWaiting();
}

void SqlitePreferenceStore::Commit() {
    if (batch_.empty()) return;
    if (waiting_.empty()) {
        std::string failedKey;
        int code = WriteKeys(batch_, failedKey);
        if (code == SQLITE_OK) {
            batch_.clear();
            return;
        }
        waiting_.swap(batch_);
        RecordFailure(code, failedKey.empty() ? *waiting_.begin() : failedKey);
        return;
    }
    // Written with the refused ones, in their transaction, so that the file never holds a
    // later write without an earlier one.
    waiting_.merge(batch_);
    batch_.clear();
    RetryWhenDue();
}

void SqlitePreferenceStore::SetBatching(bool on) {
    if (!on) Commit();
    batching_ = on;
}

int SqlitePreferenceStore::WriteKeys(const Keys& keys, std::string& failedKey) {
    int code = Run(begin_);
    if (code != SQLITE_OK) return code;
    for (const auto& key : keys) {
        code = WriteKey(key);
        if (code != SQLITE_OK) {
            failedKey = key;
            break;
        }
    }
    if (code == SQLITE_OK) code = Run(commit_);
    if (code != SQLITE_OK) {
        if (!sqlite3_get_autocommit(db_)) Run(rollback_);
        // What a rolled-back write of the same length left is not known for certain.
        for (const auto& key : keys) storedLength_.erase(key);
        return code;
    }
    for (const auto& key : keys) {
        auto it = values_.find(key);
        const auto* text = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
        if (text)
            storedLength_.insert_or_assign(key, text->size());
        else
            storedLength_.erase(key);
    }
    return SQLITE_OK;
}

void SqlitePreferenceStore::RecordFailure(int code, std::string_view key) {
    nextRetry_ = std::chrono::steady_clock::now() + options_.retryInterval;
    std::string cause = Describe(code);
    if (!GetWriteStatus().failing)
        Log::Error("preference store " + path_.string() + ": cannot write \"" + Excerpt(key) +
                   "\": " + cause +
                   "; the game keeps its writes in memory and tries them again until they "
                   "succeed");
    PublishWriteStatus({true, waiting_.size(), std::move(cause)});
}

void SqlitePreferenceStore::PublishWaiting() {
    WriteStatus status = GetWriteStatus();
    status.waitingKeys = waiting_.size();
    PublishWriteStatus(std::move(status));
}

bool SqlitePreferenceStore::RetryWaitingWrites() { return Retry(true); }

bool SqlitePreferenceStore::Retry(bool wait) {
    if (waiting_.empty()) return true;
    // A try made on the way of a game write does not stall the frame for another
    // program's lock: it is tried again soon anyway.
    if (!wait) sqlite3_busy_timeout(db_, 0);
    std::string failedKey;
    int code = WriteKeys(waiting_, failedKey);
    if (!wait) sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
    if (code != SQLITE_OK) {
        RecordFailure(code, failedKey.empty() ? *waiting_.begin() : failedKey);
        return false;
    }
    Log::Info("preference store " + path_.string() + ": writes succeed again; " +
              (waiting_.size() == 1 ? "the key that waited is"
                                    : "the " + std::to_string(waiting_.size()) +
                                          " keys that waited are") +
              " stored");
    waiting_.clear();
    PublishWriteStatus({});
    return true;
}

template <class Kind, class Given>
void SqlitePreferenceStore::Assign(std::string_view key, const Given& value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), Kind(value));
    } else if (auto* held = std::get_if<Kind>(&it->second)) {
        // The game writes some values again unchanged (its cash, every second per teacher;
        // a whole record saved on every change of its own): told apart before any copy.
        if (*held == value) return;
        *held = value;
    } else {
        it->second = Kind(value);
    }
    Store(key);
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Assign<std::int64_t>(key, std::int64_t(value));
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Assign<std::string>(key, value);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    Store(key);
}

void SqlitePreferenceStore::Flush() {
    Commit();
    if (!RetryWaitingWrites()) return;  // the journal holds nothing more to sync yet
    int code =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if ((code & 0xff) == SQLITE_BUSY)
        Log::Warning("preference store " + path_.string() +
                     ": flush postponed, the file is in use; the writes stay committed");
    else if (code != SQLITE_OK)
        Log::Error("preference store " + path_.string() + ": flush failed: " + Describe(code));
}

}  // namespace engine
