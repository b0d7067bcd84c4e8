#pragma once
// The text last made from a value, made again only when the value changes: counters and
// labels are refreshed every second (or frame) with the same numbers most of the time.
#include <cstring>
#include <string>
#include <type_traits>

namespace game {

template <class T>
class TextMemo {
    static_assert(std::is_arithmetic_v<T>);

public:
    template <class Format>
    const std::string& Get(T value, Format&& format) {
        // Bits, not ==: 0 and -0 may be written differently.
        if (!Holds(value)) {
            text_ = format(value);
            value_ = value;
            made_ = true;
        }
        return text_;
    }

    // Whether the text last made is the one for `value`.
    bool Holds(T value) const { return made_ && std::memcmp(&value, &value_, sizeof value) == 0; }

private:
    bool made_ = false;
    T value_{};
    std::string text_;
};

}  // namespace game
