#pragma once
// The preference store on disk: one SQLite database file.
//
// Every write is committed in a WAL journal with synchronous=NORMAL: a write that returned
// survives the program being killed at any moment, and Flush (a checkpoint, which syncs
// the file) makes it survive a power loss too. With batched writes a write waits in
// memory until the next Commit, which stores every write since the last one in one
// transaction: a kill loses the writes since the last Commit, never part of them. A write
// of the value the key holds already is no write. A text as long as the one the file
// holds is written over it in place, so that only its pages that changed go to the
// journal (a large record whose numbers changed, say). Keys and values are always bound
// as statement parameters.
//
// The whole table is read when the file is opened and kept in memory, so a read never
// fails later. A write the disk refuses (full, read-only, in use, I/O error) is kept:
// the key is marked waiting, reported once in the log and in the write status, and the
// newest value of every waiting key is written again in one transaction, at most once a
// retry interval, on later writes, on Flush and when the store is closed.
//
// The file is checked when opened and left exactly as it was when it cannot be used.
// The result says why, so the caller can tell a file that will never read (not a
// database, damaged, another program's) from one that may read later (in use, a disk
// fault) and one made by a newer version of the game.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/platform/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    enum class Failure {
        None,
        Unreadable,    // not a database, damaged, or a table of another shape
        NewerVersion,  // written by a newer version of the game
        Busy,          // another program holds the file locked
        Other,         // I/O error, full disk, no descriptors, no permission, a folder...
    };
    struct OpenResult {
        std::unique_ptr<SqlitePreferenceStore> store;  // empty on failure
        std::string error;                             // why it failed, naming the file
        Failure failure = Failure::None;
        explicit operator bool() const { return store != nullptr; }
    };
    struct Options {
        // How long one statement waits for another program's lock.
        int busyTimeoutMs = 1000;
        // The least time between two tries of the waiting writes.
        std::chrono::milliseconds retryInterval{1000};
        // Test hook for crash tests, off (0) in play: the process kills itself with
        // SIGKILL on its n-th write (set, delete or retried batch), before that write
        // reaches the disk, as a crash between two of the game's writes would.
        std::uint64_t killAtWrite = 0;
        // Writes wait for Commit (the game commits at the end of each frame) instead of
        // being committed one by one.
        bool batchWrites = false;
    };

    // Opens or creates the file (and its missing parent folders). A failure is also logged.
    static OpenResult Open(const std::filesystem::path& path, const Options& options);
    static OpenResult Open(const std::filesystem::path& path) { return Open(path, Options{}); }

    // Tries the waiting writes once more (before they are lost, when the store closes).
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    // Commits first, and tries the waiting writes, whatever the retry interval.
    void Flush() override;

    // Stores the batched writes since the last commit in one transaction; one the disk
    // refuses waits as any refused write does.
    void Commit();
    // Off: commits the batch, and each write from then on is committed as it is made,
    // until batching is on again. For the moments after which the game may get no
    // further frame (sent to the background, losing the focus, quitting).
    void SetBatching(bool on);

    // Writes the waiting keys now; true when none is left waiting.
    bool RetryWaitingWrites();

    const std::filesystem::path& Path() const { return path_; }

private:
    // A value of another kind than the two the store writes (a real, a blob, a null):
    // the key exists but reads as the caller's default.
    struct Foreign {
        bool operator==(const Foreign&) const = default;
    };
    using Keys = std::set<std::string, std::less<>>;
    using Value = std::variant<std::int64_t, std::string, Foreign>;

    SqlitePreferenceStore(sqlite3* db, std::filesystem::path path, const Options& options);
    // Prepares the statements kept for the store's life; false leaves the error on db_.
    bool Prepare();
    // Reads every row into values_; an SQLite result code.
    int ReadAll();
    // Writes one key's value as it is now in memory (absent: deletes it).
    int WriteKey(const std::string& key);
    // Steps one of the kept statements that take no parameters; an SQLite result code.
    int Run(sqlite3_stmt* statement);
    // Writes the keys in one transaction; an SQLite result code, `failedKey` naming the
    // key whose write failed, if one did.
    int WriteKeys(const Keys& keys, std::string& failedKey);
    // The path of both setters: a value the key does not hold yet is kept and stored.
    template <class Kind, class Given>
    void Assign(std::string_view key, const Given& value);
    // The write path of every change: the new value is in values_ already.
    void Store(std::string_view key);
    // `wait`: whether another program's lock is waited for, as by any statement.
    bool Retry(bool wait);
    // Retries at once when the retry interval has passed; else updates the status.
    void RetryWhenDue();
    void RecordFailure(int code, std::string_view key);
    void PublishWaiting();
    std::string Describe(int code) const;

    sqlite3* db_;
    std::filesystem::path path_;
    Options options_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* update_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    // The length of each text as the file holds it.
    std::map<std::string, std::size_t, std::less<>> storedLength_;
    // Keys whose value in memory the disk refused so far.
    Keys waiting_;
    // Batched keys written since the last commit.
    Keys batch_;
    bool batching_ = true;
    std::chrono::steady_clock::time_point nextRetry_{};
    std::uint64_t writes_ = 0;
};

}  // namespace engine
