#pragma once
// The device's browser, for the game's web pages and mail links.
#include <string>
#include <vector>

namespace engine {

class Browser {
public:
    virtual ~Browser() = default;
    // Hands a web (http, https) or mail (mailto) address to the browser. Any other text is
    // logged and refused. False when refused or the platform could not open it.
    bool OpenUrl(const std::string& url);

    static bool IsOpenableUrl(const std::string& url);

protected:
    virtual bool Open(const std::string& url) = 0;
};

// Records the addresses it was given, for tests and the headless runtime.
class RecordingBrowser final : public Browser {
public:
    const std::vector<std::string>& Opened() const { return opened_; }
    void Clear() { opened_.clear(); }

protected:
    bool Open(const std::string& url) override;

private:
    std::vector<std::string> opened_;
};

}  // namespace engine
