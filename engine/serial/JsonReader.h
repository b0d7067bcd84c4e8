#pragma once
// A pull reader of JSON text: the caller walks the text in the shape it expects and
// gets a JsonError (with the offset) at the first thing that does not fit. It builds
// no document, so loading a large roster costs one pass over the text. Raw control
// characters inside strings are taken as they are.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonError : public std::runtime_error {
public:
    JsonError(const std::string& what, std::size_t offset)
        : std::runtime_error(what + " at offset " + std::to_string(offset)), offset_(offset) {}
    std::size_t Offset() const { return offset_; }

private:
    std::size_t offset_;
};

class JsonReader {
public:
    enum class Type { Null, Bool, Number, String, Array, Object, End };

    explicit JsonReader(std::string_view text) : text_(text) {}

    Type Peek();
    // Consumes a null if one comes next.
    bool TryNull();

    void BeginObject();
    // Reads the next member's name; false (and the '}' consumed) at the object's end.
    bool NextMember(std::string& name);
    // The same, with the name as a view into the text (or into `scratch` when the
    // name holds escapes); the view lasts until the next call.
    bool NextMember(std::string_view& name, std::string& scratch);
    void BeginArray();
    // True when another element follows; false (and the ']' consumed) at the end.
    bool NextElement();

    bool ReadBool();
    double ReadDouble();
    float ReadFloat();
    // A JSON number that is a whole number within [min, max] (5.0 counts as 5).
    std::int64_t ReadInteger(std::int64_t min, std::int64_t max);
    std::string ReadString();
    void ReadString(std::string& out);
    // Skips one value of any type.
    void Skip();
    // Only white space may follow.
    void ExpectEnd();

    std::size_t Offset() const { return pos_; }

private:
    void SkipSpace() {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') break;
            ++pos_;
        }
    }
    [[noreturn]] void Fail(const std::string& what) const;
    [[noreturn]] void FailExpected(char c) const;
    void Expect(char c) {
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_] != c) FailExpected(c);
        ++pos_;
    }
    std::string_view NumberText();
    void Open(char c);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<bool> first_;  // per open container: no element read yet
};

}  // namespace engine
