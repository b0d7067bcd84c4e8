#pragma once
// The persistent key-value store of the game's progress and settings.
//
// One table of keys; each key holds either a 32-bit integer or a text. Writing one kind
// replaces the other, so a key never holds both. Reading a key as the other kind (or an
// absent key) gives the caller's default. A read always sees the last write, stored or
// not. Writes never report failure to the caller: a write the store cannot make is kept
// and tried again until it succeeds, and the store's write status says so meanwhile, for
// the interface to poll or subscribe to. Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct WriteStatus {
    // Some writes are not on disk yet: the player's latest progress is not kept.
    bool failing = false;
    // How many keys wait with a value the disk does not have.
    std::size_t waitingKeys = 0;
    // The store's own words for the last failure (empty while writes succeed).
    std::string cause;
    bool operator==(const WriteStatus&) const = default;
};

class PreferenceStore {
public:
    using WriteStatusListener = std::function<void(const WriteStatus&)>;

    virtual ~PreferenceStore() = default;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = "") const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // True for a key holding either kind.
    virtual bool HasKey(std::string_view key) const = 0;
    // Deleting an absent key does nothing.
    virtual void DeleteKey(std::string_view key) = 0;
    // Makes every write so far durable beyond a crash of the program (power loss included).
    virtual void Flush() = 0;

    const WriteStatus& GetWriteStatus() const { return status_; }
    // Called whenever the status changes: when writes start failing, when the number of
    // waiting keys changes, when they succeed again. Returns an id for Unsubscribe.
    int SubscribeWriteStatus(WriteStatusListener listener) {
        listeners_.emplace_back(nextListener_, std::move(listener));
        return nextListener_++;
    }
    void UnsubscribeWriteStatus(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }

protected:
    void PublishWriteStatus(WriteStatus status) {
        if (status == status_) return;
        status_ = std::move(status);
        // A listener may unsubscribe itself.
        auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) listener(status_);
    }

private:
    WriteStatus status_;
    std::vector<std::pair<int, WriteStatusListener>> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
