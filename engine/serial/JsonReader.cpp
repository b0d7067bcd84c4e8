/*
 * Reads JSON text in one forward pass, with pos_ as the offset of the next byte; a read that
 * succeeds moves it past what was taken, and a misfit throws JsonError. Objects and arrays share
 * the stack counts_, which holds one count of items for each open container: BeginObject and
 * BeginArray push, and the NextMember or NextElement call that meets the closing bracket pops. A
 * caller therefore loops until that call returns false and reads or skips exactly one value per
 * turn. The float and integer readers try a short digit loop first and turn to std::from_chars for
 * the rest.
 */
#include "engine/serial/JsonReader.h"

#include <charconv>
#include <cstring>
#include <cmath>

namespace engine {

void JsonReader::Fail(const std::string& what) const { throw JsonError(what, pos_); }

void JsonReader::FailExpected(char c) const { Fail(std::string("expected '") + c + "'"); }

// Judges by the first byte alone and takes no value, though white space is passed over. Any byte
// that starts nothing else is reported as Number, so stray text is refused later by the number
// reader.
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

// On false at most white space has been consumed, so the caller can go straight on to read the
// value with another method.
bool JsonReader::TryNull() {
    SkipSpace();
    // Most values are not null: one byte tells.
    if (pos_ >= text_.size() || text_[pos_] != 'n' || text_.compare(pos_, 4, "null") != 0)
        return false;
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
    // The stack's size is the nesting depth, objects and arrays together: with 256 containers
    // open, the next opening bracket throws.
    if (counts_.size() >= kMaxDepth) Fail("nested too deeply");
    counts_.push_back(0);
}

// Needs an open container, since it uses counts_.back(); the callers check that. For "[1,2]" the
// first call finds count 0 and wants no comma, the second finds 1 and consumes the ',', and the
// third meets the ']' and pops. After a comma it returns true without looking further, so in
// "[1,]" it is the caller's read of the value that fails on the bracket.
bool JsonReader::NextItem(char close) {
    SkipSpace();
    const bool more = pos_ < text_.size();
    if (more && text_[pos_] == close) {
        ++pos_;
        counts_.pop_back();
        return false;
    }
    if (counts_.back()++ != 0) {
        if (!more || text_[pos_] != ',') FailExpected(',');
        ++pos_;
    }
    return true;
}

void JsonReader::BeginObject() { Open('{'); }

bool JsonReader::NextMember(std::string& name) {
    std::string_view view;
    if (!NextMember(view, name)) return false;
    // The name itself serves as the scratch buffer, so a name with escapes is already in place;
    // only a view into the text still has to be copied.
    if (view.data() != name.data()) name.assign(view);
    return true;
}

bool JsonReader::NextMember(std::string_view& name, std::string& scratch) {
    // An empty expected name has size 0, which turns off both comparisons against it, so the
    // result can only be Other or End.
    return NextMember({}, name, scratch) != Member::End;
}

// Reached when the in-line check in the header did not match, which leaves pos_ and the counts
// untouched, so the item is begun here from scratch. The comparison is byte for byte with the
// colon included: a text with a space before the colon does not match and comes back as Other with
// the name set, so a caller has to handle the expected name there too.
JsonReader::Member JsonReader::NextMemberLookingAround(std::string_view expectedQuoted,
                                                       std::string_view& name,
                                                       std::string& scratch) {
    if (counts_.empty()) Fail("no open object");
    if (!NextItem('}')) return Member::End;
    SkipSpace();
    const std::size_t n = expectedQuoted.size();
    // pos_ never passes the text's size, so the subtraction cannot wrap, and the length test must
    // come before memcmp reads the bytes.
    if (n != 0 && n <= text_.size() - pos_ &&
        std::memcmp(text_.data() + pos_, expectedQuoted.data(), n) == 0) {
        pos_ += expectedQuoted.size();
        return Member::Expected;
    }
    // Field names hold no escapes: take them straight from the text when that is so.
    if (pos_ < text_.size() && text_[pos_] == '"') {
        std::size_t start = pos_ + 1;
        std::size_t end = start;
        while (end < text_.size() && text_[end] != '"' && text_[end] != '\\') ++end;
        // If the scan stopped at a backslash or at the end of the text, pos_ has not moved, and
        // ReadString below starts again from the opening quote.
        if (end < text_.size() && text_[end] == '"') {
            name = text_.substr(start, end - start);
            pos_ = end + 1;
            Expect(':');
            return Member::Other;
        }
    }
    ReadString(scratch);
    name = scratch;
    Expect(':');
    return Member::Other;
}

void JsonReader::BeginArray() { Open('['); }

bool JsonReader::NextElement() {
    if (counts_.empty()) Fail("no open array");
    if (!NextItem(']')) return false;
    // The count already includes the element being announced: with a listLength of 10000 the
    // 10000th element passes and the next one throws.
    if (counts_.back() > limits_.listLength)
        Fail("a list of more than " + std::to_string(limits_.listLength) + " elements");
    // This total never goes down when a list closes, so many short lists are bounded as well.
    // "[[1,2],[3]]" counts 5: two inner lists and three numbers.
    if (++elements_ > limits_.elements)
        Fail("more than " + std::to_string(limits_.elements) + " elements in one text");
    return true;
}

bool JsonReader::ReadBool() {
    SkipSpace();
    // compare() cuts the range at the end of the text, so a cut-off word such as "tru" is simply
    // unequal and nothing is read past the end.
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

namespace {
// Deliberately loose: it only marks how far a number may reach. "1-2" is gathered whole and then
// refused, because from_chars stops after the 1.
bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}
}  // namespace

std::string_view JsonReader::NumberText() {
    SkipSpace();
    std::size_t start = pos_;
    while (pos_ < text_.size()) {
        if (!IsNumberChar(text_[pos_])) break;
        ++pos_;
    }
    if (start == pos_) Fail("expected a number");
    return text_.substr(start, pos_ - start);
}

double JsonReader::ReadDouble() {
    std::size_t start = pos_;
    std::string_view t = NumberText();
    double v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole run must be used up, not just a valid start of it. from_chars takes no leading
    // '+', so "+5" ends here too, as does a value outside the range of double. Resetting pos_
    // makes the error's offset point to where the read began.
    if (ec != std::errc() || p != t.data() + t.size()) {
        pos_ = start;
        Fail("malformed number");
    }
    return v;
}

float JsonReader::ReadFloat() {
    SkipSpace();
    std::size_t start = pos_;
    // Stored floats are mostly a few digits with a point (71.5, 0.125): when the digits
    // make a whole number below 2^24 and the point stands at most ten places from the
    // end, both it and the power of ten are exact floats, so one division gives the
    // correctly rounded value, the same as the general parse below.
    {
        static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                            1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
        std::size_t p = pos_;
        const bool negative = p < text_.size() && text_[p] == '-';
        if (negative) ++p;
        std::uint32_t m = 0;
        int digits = 0, places = -1;
        for (; p < text_.size(); ++p) {
            const char c = text_[p];
            if (c >= '0' && c <= '9') {
                m = m * 10 + std::uint32_t(c - '0');
                // Seven digits give at most 9999999, below 2^24 = 16777216. An eighth leaves
                // digits at 8, which fails the test below and sends the number to the general
                // parse.
                if (++digits > 7) break;
                if (places >= 0) ++places;
            } else if (c == '.' && places < 0) {
                places = 0;
            } else {
                break;
            }
        }
        // "71.5" arrives with m = 715 and places = 1, giving 715 / 10. A point with no digit after
        // it leaves places at 0 and is left to the general parse, as is "1.5e3", where the loop
        // stops at the 'e'.
        if (digits > 0 && digits <= 7 && places != 0 && places <= 10 &&
            (p == text_.size() || !IsNumberChar(text_[p]))) {
            const float v = float(m) / kPowers[places < 0 ? 0 : places];
            pos_ = p;
            // The sign is applied to the finished float, so "-0.0" keeps its negative zero.
            return negative ? -v : v;
        }
    }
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
    SkipSpace();
    std::size_t start = pos_;
    // Stored integers are short runs of digits: read them in place, and leave anything
    // longer or with a fraction or exponent to the general parse below.
    {
        std::size_t p = pos_;
        const bool negative = p < text_.size() && text_[p] == '-';
        if (negative) ++p;
        const std::size_t digits = p;
        std::int64_t v = 0;
        // Eighteen digits stay below 10^18, which fits std::int64_t, so the sum cannot overflow.
        // With a nineteenth digit the test below sees a number character and passes the text on.
        while (p < text_.size() && p - digits < 18 && text_[p] >= '0' && text_[p] <= '9')
            v = v * 10 + (text_[p++] - '0');
        if (p > digits && (p == text_.size() || !IsNumberChar(text_[p]))) {
            if (negative) v = -v;
            // pos_ has not moved yet, so the error carries the offset of the number's start
            // without a reset.
            if (v < min || v > max) Fail("number out of range");
            pos_ = p;
            return v;
        }
    }
    std::string_view t = NumberText();
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size()) {
        double d = 0;
        auto [pd, ecd] = std::from_chars(t.data(), t.data() + t.size(), d);
        // "5.0" gets here because the integer parse stops at the point; as a double it equals its
        // floor and is taken as 5. "5.5" is refused. The bound of 9e18 lies under 2^63, about
        // 9.22e18, which keeps the cast below defined.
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
// The first byte tells the length and each following byte carries six bits: 0x20AC becomes E2 82
// AC. The largest value a surrogate pair can give is 0x10FFFF, so four bytes are enough.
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

// Replaces what `out` held. Runs without escapes are appended whole, and each escape is decoded
// between them.
void JsonReader::ReadString(std::string& out) {
    Expect('"');
    out.clear();
    const char* data = text_.data();
    const std::size_t size = text_.size();
    auto hex4 = [&]() -> std::uint32_t {
        if (pos_ + 4 > size) Fail("short \\u escape");
        std::uint32_t v = 0;
        // Exactly four hex digits must be used: from_chars stops at the first other character, and
        // the pointer test then refuses the escape.
        auto [p, ec] = std::from_chars(data + pos_, data + pos_ + 4, v, 16);
        if (ec != std::errc() || p != data + pos_ + 4) Fail("bad \\u escape");
        pos_ += 4;
        return v;
    };
    // Most strings hold no escape: find the closing quote, then look for a backslash
    // before it, both with the library's vectorised search. The quote found is kept
    // until an escaped quote uses it up, so a string of many escapes is still read in
    // one pass.
    std::size_t end = 0;
    while (true) {
        const char* start = data + pos_;
        // `end` starts at 0, before the opening quote, so the first turn always searches. Later
        // only an escaped quote carries pos_ past it: in "a\"b" the first quote found is the
        // escaped one, and once it is consumed the search runs again and finds the real end.
        if (end < pos_) {
            const void* quote = std::memchr(start, '"', size - pos_);
            if (!quote) Fail("unterminated string");
            end = std::size_t(static_cast<const char*>(quote) - data);
        }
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

// Reads the value with the ordinary methods and drops the result, so skipped text must be well
// formed too. Its lists count towards the element limits, and the depth limit in Open bounds the
// recursion.
void JsonReader::Skip() {
    std::string scratch;
    switch (Peek()) {
        case Type::Null:
            // Peek saw only the 'n'; the rest of the word is checked here.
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

// Meant for after the outermost value, since the readers stop right behind their value and do not
// look at what follows.
void JsonReader::ExpectEnd() {
    SkipSpace();
    if (pos_ != text_.size()) Fail("text after the value");
}

}  // namespace engine
