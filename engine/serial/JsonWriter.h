#pragma once
// Writes the stored JSON form: no whitespace, members in the order given, floats as
// the shortest text that reads back as the same float (with ".0" on whole numbers),
// strings with only the quotation mark, the backslash and control characters escaped.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class JsonWriter {
public:
    JsonWriter() = default;
    // An indented writer puts each member and element on its own line, for files
    // people edit; the stored form is never indented.
    explicit JsonWriter(int indentSpaces) : indent_(indentSpaces) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The name of the next member of the open object.
    void Key(std::string_view name);
    // A member name known to need no escaping (a field name), written as it is.
    void PlainKey(std::string_view name);
    // A member name already written as `"name":`, for the compact form's hot path.
    void QuotedKey(std::string_view quotedWithColon, std::string_view name);

    void Int(std::int64_t value);
    void Float(float value);
    void Double(double value);
    void Bool(bool value);
    void String(std::string_view value);
    void Null();

    const std::string& Text() const { return out_; }
    std::string Take() { return std::move(out_); }
    void Reserve(std::size_t bytes) { out_.reserve(bytes); }

private:
    void Separate();
    void NewLine();
    std::string out_;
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
