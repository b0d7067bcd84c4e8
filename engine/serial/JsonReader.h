#pragma once
// A pull reader of JSON text: the caller walks the text in the shape it expects and
// gets a JsonError (with the offset) at the first thing that does not fit. It builds
// no document, so loading a large roster costs one pass over the text. Raw control
// characters inside strings are taken as they are.
#include <cstdint>
#include <cstring>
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

// What one text may make its reader build. Every element costs memory when read into
// records, so a list far longer than any real one, or a text of more elements than the
// largest real roster many times over, is refused as not fitting.
struct JsonLimits {
    std::size_t listLength = 10'000;
    std::size_t elements = 200'000;
};

class JsonReader {
public:
    enum class Type { Null, Bool, Number, String, Array, Object, End };
    enum class Member { End, Expected, Other };

    explicit JsonReader(std::string_view text, JsonLimits limits = {})
        : text_(text), limits_(limits) {}

    Type Peek();
    // Consumes a null if one comes next.
    bool TryNull();

    void BeginObject();
    // Reads the next member's name; false (and the '}' consumed) at the object's end.
    bool NextMember(std::string& name);
    // The same, with the name as a view into the text (or into `scratch` when the
    // name holds escapes); the view lasts until the next call.
    bool NextMember(std::string_view& name, std::string& scratch);
    // The same, but first looks in place for the member the caller expects, given as
    // `"name":`; when it comes next it is consumed and Member::Expected returned
    // without reading its name any further. Otherwise as above: Other with the name
    // set, or End.
    Member NextMember(std::string_view expectedQuoted, std::string_view& name,
                      std::string& scratch) {
        // In line for the compact form's common case: `"name":` (after a ',' but for
        // the first member) exactly where the reader stands.
        const std::size_t n = expectedQuoted.size();
        if (n != 0 && !counts_.empty()) {
            std::size_t p = pos_ + (counts_.back() != 0 ? 1 : 0);
            if (p + n <= text_.size() && (p == pos_ || text_[pos_] == ',') &&
                std::memcmp(text_.data() + p, expectedQuoted.data(), n) == 0) {
                ++counts_.back();
                pos_ = p + n;
                return Member::Expected;
            }
        }
        return NextMemberLookingAround(expectedQuoted, name, scratch);
    }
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
        // Every byte above the space is not white space: the stored form's common case.
        if (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) > ' ') return;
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
    Member NextMemberLookingAround(std::string_view expectedQuoted, std::string_view& name,
                                   std::string& scratch);
    std::string_view NumberText();
    void Open(char c);
    // Consumes the ',' before every element but the first, or the closing bracket
    // (then false).
    bool NextItem(char close);

    std::string_view text_;
    JsonLimits limits_;
    std::size_t pos_ = 0;
    std::size_t elements_ = 0;           // array elements read so far, in every list
    std::vector<std::size_t> counts_;    // per open container: elements or members read
};

}  // namespace engine
