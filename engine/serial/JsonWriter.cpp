#include "engine/serial/JsonWriter.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cmath>

namespace engine {

namespace {

template <class F>
void AppendReal(std::string& out, F value) {
    if (!std::isfinite(value)) {
        // JSON has no form for these; a stored rate or stat is never meant to be one.
        out += "0.0";
        return;
    }
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    (void)ec;
    std::string_view text(buf, std::size_t(end - buf));
    out += text;
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

}  // namespace

std::string FloatText(float value) {
    std::string s;
    AppendReal(s, value);
    return s;
}

std::string DoubleText(double value) {
    std::string s;
    AppendReal(s, value);
    return s;
}

void JsonWriter::NewLine() {
    out_ += '\n';
    out_.append(std::size_t(indent_ * depth_), ' ');
}

void JsonWriter::Separate() {
    if (needComma_) out_ += ',';
    if (indent_ > 0 && depth_ > 0 && !afterKey_) NewLine();
    afterKey_ = false;
    needComma_ = true;
}

void JsonWriter::BeginObject() {
    Separate();
    out_ += '{';
    ++depth_;
    needComma_ = false;
}

void JsonWriter::EndObject() {
    --depth_;
    if (indent_ > 0 && needComma_) NewLine();
    out_ += '}';
    needComma_ = true;
}

void JsonWriter::BeginArray() {
    Separate();
    out_ += '[';
    ++depth_;
    needComma_ = false;
}

void JsonWriter::EndArray() {
    --depth_;
    if (indent_ > 0 && needComma_) NewLine();
    out_ += ']';
    needComma_ = true;
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    out_ += indent_ > 0 ? ": " : ":";
    needComma_ = false;
    afterKey_ = true;
}

void JsonWriter::PlainKey(std::string_view name) {
    Separate();
    out_ += '"';
    out_ += name;
    out_ += indent_ > 0 ? "\": " : "\":";
    needComma_ = false;
    afterKey_ = true;
}

void JsonWriter::QuotedKey(std::string_view quotedWithColon, std::string_view name) {
    if (indent_ > 0) {
        PlainKey(name);
        return;
    }
    if (needComma_) out_ += ',';
    out_ += quotedWithColon;
    needComma_ = false;
    afterKey_ = true;
}

void JsonWriter::Int(std::int64_t value) {
    Separate();
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    (void)ec;
    out_.append(buf, end);
}

void JsonWriter::Float(float value) {
    Separate();
    AppendReal(out_, value);
}

void JsonWriter::Double(double value) {
    Separate();
    AppendReal(out_, value);
}

void JsonWriter::Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
    Separate();
    out_ += "null";
}

void JsonWriter::String(std::string_view value) {
    Separate();
    out_ += '"';
    static constexpr auto kNeedsEscape = [] {
        std::array<bool, 256> t{};
        for (int c = 0; c < 0x20; ++c) t[std::size_t(c)] = true;
        t['"'] = t['\\'] = true;
        return t;
    }();
    std::size_t run = 0;  // start of the current stretch that needs no escape
    std::size_t i = 0;
    for (;;) {
        // Eight bytes at a time while none of them is a quote, a backslash or a
        // control character: nearly every stored text passes in these steps.
        while (i + 8 <= value.size()) {
            std::uint64_t w;
            std::memcpy(&w, value.data() + i, 8);
            constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
            std::uint64_t quote = w ^ (ones * '"'), slash = w ^ (ones * '\\');
            std::uint64_t hit = ((quote - ones) & ~quote) | ((slash - ones) & ~slash) |
                                ((w - ones * 0x20) & ~w);
            if (hit & highs) break;
            i += 8;
        }
        while (i < value.size() && !kNeedsEscape[static_cast<unsigned char>(value[i])]) ++i;
        if (i >= value.size()) break;
        unsigned char c = static_cast<unsigned char>(value[i]);
        ++i;
        out_.append(value.data() + run, i - 1 - run);
        run = i;
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            default: {
                static const char* hex = "0123456789abcdef";
                out_ += "\\u00";
                out_ += hex[c >> 4];
                out_ += hex[c & 0xF];
            }
        }
    }
    out_.append(value.data() + run, value.size() - run);
    out_ += '"';
}

}  // namespace engine
