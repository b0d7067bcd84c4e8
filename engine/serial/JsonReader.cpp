#include "engine/serial/JsonReader.h"

#include <charconv>
#include <cstring>
#include <cmath>

namespace engine {

void JsonReader::Fail(const std::string& what) const { throw JsonError(what, pos_); }

void JsonReader::FailExpected(char c) const { Fail(std::string("expected '") + c + "'"); }

JsonReader::Type JsonReader::Peek() {
    SkipSpace();
    if (pos_ >= text_.size()) return Type::End;
    switch (text_[pos_]) {
        case 'n': return Type::Null;
        case 't':
        case 'f': return Type::Bool;
        case '"': return Type::String;
        case '[': return Type::Array;
        case '{': return Type::Object;
        default: return Type::Number;
    }
}

bool JsonReader::TryNull() {
    SkipSpace();
    if (text_.compare(pos_, 4, "null") != 0) return false;
    pos_ += 4;
    return true;
}

namespace {
// Far deeper than any record; a damaged text nested deeper is refused before the
// recursive walk over it can run out of stack.
constexpr std::size_t kMaxDepth = 256;
}  // namespace

void JsonReader::Open(char c) {
    Expect(c);
    if (first_.size() >= kMaxDepth) Fail("nested too deeply");
    first_.push_back(true);
}

void JsonReader::BeginObject() { Open('{'); }

bool JsonReader::NextMember(std::string& name) {
    std::string_view view;
    if (!NextMember(view, name)) return false;
    if (view.data() != name.data()) name.assign(view);
    return true;
}

bool JsonReader::NextMember(std::string_view& name, std::string& scratch) {
    if (first_.empty()) Fail("no open object");
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        first_.pop_back();
        return false;
    }
    if (!first_.back()) Expect(',');
    first_.back() = false;
    SkipSpace();
    // Field names hold no escapes: take them straight from the text when that is so.
    if (pos_ < text_.size() && text_[pos_] == '"') {
        std::size_t start = pos_ + 1;
        std::size_t end = start;
        while (end < text_.size() && text_[end] != '"' && text_[end] != '\\') ++end;
        if (end < text_.size() && text_[end] == '"') {
            name = text_.substr(start, end - start);
            pos_ = end + 1;
            Expect(':');
            return true;
        }
    }
    ReadString(scratch);
    name = scratch;
    Expect(':');
    return true;
}

void JsonReader::BeginArray() { Open('['); }

bool JsonReader::NextElement() {
    if (first_.empty()) Fail("no open array");
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == ']') {
        ++pos_;
        first_.pop_back();
        return false;
    }
    if (!first_.back()) Expect(',');
    first_.back() = false;
    return true;
}

bool JsonReader::ReadBool() {
    SkipSpace();
    if (text_.compare(pos_, 4, "true") == 0) {
        pos_ += 4;
        return true;
    }
    if (text_.compare(pos_, 5, "false") == 0) {
        pos_ += 5;
        return false;
    }
    Fail("expected true or false");
}

std::string_view JsonReader::NumberText() {
    SkipSpace();
    std::size_t start = pos_;
    while (pos_ < text_.size()) {
        char c = text_[pos_];
        if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E')
            ++pos_;
        else
            break;
    }
    if (start == pos_) Fail("expected a number");
    return text_.substr(start, pos_ - start);
}

double JsonReader::ReadDouble() {
    std::size_t start = pos_;
    std::string_view t = NumberText();
    double v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size()) {
        pos_ = start;
        Fail("malformed number");
    }
    return v;
}

float JsonReader::ReadFloat() {
    std::size_t start = pos_;
    std::string_view t = NumberText();
    float v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // Out of float range: saturate as a float conversion of the double would.
        double d = 0;
        std::from_chars(t.data(), t.data() + t.size(), d);
        return static_cast<float>(d);
    }
    if (ec != std::errc() || p != t.data() + t.size()) {
        pos_ = start;
        Fail("malformed number");
    }
    return v;
}

std::int64_t JsonReader::ReadInteger(std::int64_t min, std::int64_t max) {
    std::size_t start = pos_;
    std::string_view t = NumberText();
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size()) {
        double d = 0;
        auto [pd, ecd] = std::from_chars(t.data(), t.data() + t.size(), d);
        if (ecd != std::errc() || pd != t.data() + t.size() || d != std::floor(d) ||
            std::fabs(d) > 9e18) {
            pos_ = start;
            Fail("expected a whole number");
        }
        v = static_cast<std::int64_t>(d);
    }
    if (v < min || v > max) {
        pos_ = start;
        Fail("number out of range");
    }
    return v;
}

namespace {
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}
}  // namespace

std::string JsonReader::ReadString() {
    std::string s;
    ReadString(s);
    return s;
}

void JsonReader::ReadString(std::string& out) {
    Expect('"');
    out.clear();
    const char* data = text_.data();
    const std::size_t size = text_.size();
    auto hex4 = [&]() -> std::uint32_t {
        if (pos_ + 4 > size) Fail("short \\u escape");
        std::uint32_t v = 0;
        auto [p, ec] = std::from_chars(data + pos_, data + pos_ + 4, v, 16);
        if (ec != std::errc() || p != data + pos_ + 4) Fail("bad \\u escape");
        pos_ += 4;
        return v;
    };
    while (true) {
        // Most strings hold no escape: find the closing quote, then look for a backslash
        // before it, both with the library's vectorised search.
        const char* start = data + pos_;
        const void* quote = std::memchr(start, '"', size - pos_);
        if (!quote) Fail("unterminated string");
        std::size_t end = std::size_t(static_cast<const char*>(quote) - data);
        const void* slash = std::memchr(start, '\\', end - pos_);
        std::size_t stop = slash ? std::size_t(static_cast<const char*>(slash) - data) : end;
        out.append(start, stop - pos_);
        pos_ = stop;
        if (!slash) {
            ++pos_;
            return;
        }
        ++pos_;
        if (pos_ >= size) Fail("unterminated escape");
        char e = data[pos_++];
        switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                std::uint32_t cp = hex4();
                if (cp >= 0xD800 && cp < 0xDC00 && text_.compare(pos_, 2, "\\u") == 0) {
                    pos_ += 2;
                    std::uint32_t low = hex4();
                    if (low >= 0xDC00 && low < 0xE000)
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    else
                        Fail("bad surrogate pair");
                }
                AppendUtf8(out, cp);
                break;
            }
            default: Fail("bad escape");
        }
    }
}

void JsonReader::Skip() {
    std::string scratch;
    switch (Peek()) {
        case Type::Null:
            if (!TryNull()) Fail("expected null");
            break;
        case Type::Bool: ReadBool(); break;
        case Type::Number: ReadDouble(); break;
        case Type::String: ReadString(scratch); break;
        case Type::Array:
            BeginArray();
            while (NextElement()) Skip();
            break;
        case Type::Object:
            BeginObject();
            while (NextMember(scratch)) Skip();
            break;
        case Type::End: Fail("unexpected end of text");
    }
}

void JsonReader::ExpectEnd() {
    SkipSpace();
    if (pos_ != text_.size()) Fail("text after the value");
}

}  // namespace engine
