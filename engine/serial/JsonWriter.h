#pragma once
// Writes the stored JSON form: no whitespace, members in the order given, floats as
// the shortest text that reads back as the same float (with ".0" on whole numbers),
// strings with only the quotation mark, the backslash and control characters escaped.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

class JsonWriter {
public:
    JsonWriter() = default;
    // An indented writer puts each member and element on its own line, for files
    // people edit; the stored form is never indented.
    explicit JsonWriter(int indentSpaces) : indent_(indentSpaces) {}
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The name of the next member of the open object.
    void Key(std::string_view name);
    // A member name known to need no escaping (a field name), written as it is.
    void PlainKey(std::string_view name);
    // A member name already written as `"name":`, for the compact form's hot path.
    void QuotedKey(std::string_view quotedWithColon, std::string_view name) {
        if (indent_ > 0) {
            IndentedKey(name);
            return;
        }
        char* p = Room(quotedWithColon.size() + 1);
        if (needComma_) *p++ = ',';
        std::memcpy(p, quotedWithColon.data(), quotedWithColon.size());
        pos_ = p + quotedWithColon.size();
        needComma_ = false;
        afterKey_ = true;
    }

    void Int(std::int64_t value);
    void Float(float value);
    void Double(double value);
    void Bool(bool value);
    void String(std::string_view value);
    void Null();

    std::string_view Text() const { return {out_.data(), Size()}; }
    std::size_t Size() const { return pos_ ? std::size_t(pos_ - out_.data()) : 0; }
    std::string Take();
    void Reserve(std::size_t bytes);

private:
    // Text goes straight into out_, which is kept longer than what is written: pos_ is
    // the next byte to write, end_ the end of the room. One room check per value
    // instead of one per appended piece.
    char* Room(std::size_t bytes) {
        if (std::size_t(end_ - pos_) < bytes) Grow(bytes);
        return pos_;
    }
    void Grow(std::size_t bytes);
    // Room for `bytes` after the separator the next value needs, which is written.
    char* Start(std::size_t bytes) {
        if (indent_ > 0) {
            StartIndented();
            return Room(bytes);
        }
        char* p = Room(bytes + 1);
        if (needComma_) *p++ = ',';
        afterKey_ = false;
        needComma_ = true;
        return p;
    }
    void StartIndented();
    void IndentedKey(std::string_view name);
    void Put(std::string_view text);
    void Separate();
    void NewLine();
    std::string out_;
    char* pos_ = nullptr;
    char* end_ = nullptr;
    bool needComma_ = false;
    bool afterKey_ = false;
    int indent_ = 0;
    int depth_ = 0;
};

// The shortest decimal text that reads back as `value`, with ".0" added to whole
// numbers; used for the stored form and for text that must round-trip.
std::string FloatText(float value);
std::string DoubleText(double value);

}  // namespace engine
