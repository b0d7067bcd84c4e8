/*
 * Appends JSON text to one growing buffer, each value first getting room and any separator it
 * needs through Start. needComma_ says whether the next item needs a comma before it: a value or a
 * closing bracket sets it, an opening bracket or a key clears it. An indented writer takes the
 * same path through Separate, which adds the line breaks. The caller supplies the structure: a key
 * before each member's value and an End call for each Begin.
 */
#include "engine/serial/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Longest text a real number is written as: the shortest form plus ".0".
constexpr std::size_t kRealRoom = 40;

// Writes at `out`, which must have kRealRoom bytes free, and returns the new end; no terminating
// zero is added.
template <class F>
char* WriteReal(char* out, F value) {
    if (!std::isfinite(value)) {
        // JSON has no form for these; a stored rate or stat is never meant to be one.
        std::memcpy(out, "0.0", 3);
        return out + 3;
    }
    // Stored rates and stats are nearly all whole eighths: for those below a thousand
    // the exact decimal is also the shortest text, so it is written without the
    // general shortest-text search.
    const double eighths = double(value) * 8;
    if (std::fabs(eighths) < 8000 && eighths == std::trunc(eighths)) {
        static constexpr std::string_view kFractions[8] = {".0",  ".125", ".25", ".375",
                                                           ".5",  ".625", ".75", ".875"};
        char* p = out;
        // signbit also sees the sign of negative zero, which a comparison with 0 would miss, so it
        // is written as "-0.0".
        if (std::signbit(value)) *p++ = '-';
        const auto whole = static_cast<std::uint32_t>(std::fabs(eighths));
        p = std::to_chars(p, p + 4, whole / 8).ptr;
        const std::string_view fraction = kFractions[whole % 8];
        std::memcpy(p, fraction.data(), fraction.size());
        return p + fraction.size();
    }
    // The overload for F matters: the float nearest 0.1 comes out as "0.1", while widened to
    // double it would need many more digits. Two bytes are held back for the ".0" below.
    char* end = std::to_chars(out, out + kRealRoom - 2, value).ptr;
    bool whole = true;
    for (const char* c = out; c < end; ++c) whole = whole && *c != '.' && *c != 'e' && *c != 'E';
    // 1000 comes out as "1000" and gets its ".0"; a text such as "1e+20" already reads as a real
    // number and stays.
    if (whole) {
        std::memcpy(end, ".0", 2);
        end += 2;
    }
    return end;
}

template <class F>
std::string RealText(F value) {
    char buf[kRealRoom];
    return std::string(buf, WriteReal(buf, value));
}

// Must mark the same bytes as the block tests in FindEscape. Bytes from 0x80 up are not marked, so
// UTF-8 text passes through unchanged.
constexpr auto kNeedsEscape = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 0x20; ++c) t[std::size_t(c)] = true;
    t['"'] = t['\\'] = true;
    return t;
}();

// The first byte from `s` on that must be escaped, or `end`.
const char* FindEscape(const char* s, const char* end) {
#if defined(__SSE2__)
    // Sixteen bytes at a time where the machine has the instructions for it.
    const __m128i quotes = _mm_set1_epi8('"'), slashes = _mm_set1_epi8('\\'),
                  lastControl = _mm_set1_epi8(0x1F);
    while (end - s >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        // The maximum of a byte and 0x1F is 0x1F just when the byte is a control character. This
        // makes an unsigned comparison; a signed one would take bytes from 0x80 up for control
        // characters.
        const __m128i hit = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(v, quotes), _mm_cmpeq_epi8(v, slashes)),
            _mm_cmpeq_epi8(_mm_max_epu8(v, lastControl), lastControl));
        if (const int mask = _mm_movemask_epi8(hit)) return s + __builtin_ctz(unsigned(mask));
        s += 16;
    }
#endif
    // Eight bytes at a time while none of them is a quote, a backslash or a control
    // character: nearly every stored text passes in these steps.
    while (end - s >= 8) {
        std::uint64_t w;
        std::memcpy(&w, s, 8);
        constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
        // A byte equal to the one sought becomes zero, and subtracting one from it then sets its
        // high bit. A borrow can mark a neighbouring byte as well, so a hit only ends this loop
        // and the byte loop below finds the exact place.
        std::uint64_t quote = w ^ (ones * '"'), slash = w ^ (ones * '\\');
        std::uint64_t hit =
            ((quote - ones) & ~quote) | ((slash - ones) & ~slash) | ((w - ones * 0x20) & ~w);
        if (hit & highs) break;
        s += 8;
    }
    while (s < end && !kNeedsEscape[static_cast<unsigned char>(*s)]) ++s;
    return s;
}

// Longest escape of one byte: \u00XX.
constexpr std::size_t kEscapeRoom = 6;

char* WriteEscape(char* p, unsigned char c) {
    char second = 0;
    switch (c) {
        case '"': second = '"'; break;
        case '\\': second = '\\'; break;
        case '\n': second = 'n'; break;
        case '\r': second = 'r'; break;
        case '\t': second = 't'; break;
        case '\b': second = 'b'; break;
        case '\f': second = 'f'; break;
        default: {
            static constexpr char hex[] = "0123456789abcdef";
            std::memcpy(p, "\\u00", 4);
            p[4] = hex[c >> 4];
            p[5] = hex[c & 0xF];
            return p + 6;
        }
    }
    p[0] = '\\';
    p[1] = second;
    return p + 2;
}

}  // namespace

std::string FloatText(float value) { return RealText(value); }
std::string DoubleText(double value) { return RealText(value); }

void JsonWriter::Grow(std::size_t bytes) {
    // Taken before the resize, which may move the buffer: pos_ and end_ are rebuilt from it, and a
    // pointer got from Room earlier is no longer valid. Doubling keeps the copying cost in
    // proportion to the text.
    const std::size_t used = Size();
    std::size_t size = out_.size() * 2;
    if (size < used + bytes) size = used + bytes;
    if (size < 256) size = 256;
    out_.resize(size);
    pos_ = out_.data() + used;
    end_ = out_.data() + out_.size();
}

void JsonWriter::Reserve(std::size_t bytes) {
    // `bytes` is the size of the whole text, so what is already written is taken off.
    if (bytes > Size()) Grow(bytes - Size());
}

std::string JsonWriter::Take() {
    // Cuts off the unused room behind the text before the string is handed over; with the pointers
    // null, Size() then gives 0.
    out_.resize(Size());
    pos_ = end_ = nullptr;
    return std::move(out_);
}

void JsonWriter::Put(std::string_view text) {
    char* p = Room(text.size());
    std::memcpy(p, text.data(), text.size());
    pos_ = p + text.size();
}

void JsonWriter::NewLine() {
    char* p = Room(1 + std::size_t(indent_ * depth_));
    *p++ = '\n';
    std::memset(p, ' ', std::size_t(indent_ * depth_));
    pos_ = p + indent_ * depth_;
}

void JsonWriter::StartIndented() {
    Separate();
}

void JsonWriter::IndentedKey(std::string_view name) { PlainKey(name); }

void JsonWriter::Separate() {
    if (needComma_) Put(",");
    // The first item at depth 0 must not start with a line break, and a value after its key stays
    // on the key's line. The comma is already out, so it ends the previous line.
    if (indent_ > 0 && depth_ > 0 && !afterKey_) NewLine();
    afterKey_ = false;
    needComma_ = true;
}

void JsonWriter::BeginObject() {
    char* p = Start(1);
    *p = '{';
    pos_ = p + 1;
    ++depth_;
    // Start has just set the flag for the object as a value; it must be cleared afterwards, or the
    // first member would get a comma.
    needComma_ = false;
}

void JsonWriter::EndObject() {
    // Lowered first so that the closing bracket lines up with the line that opened the object.
    // needComma_ still being clear means nothing was written inside, and "{}" stays on one line.
    --depth_;
    if (indent_ > 0 && needComma_) NewLine();
    Put("}");
    needComma_ = true;
}

void JsonWriter::BeginArray() {
    char* p = Start(1);
    *p = '[';
    pos_ = p + 1;
    ++depth_;
    needComma_ = false;
}

void JsonWriter::EndArray() {
    --depth_;
    if (indent_ > 0 && needComma_) NewLine();
    Put("]");
    needComma_ = true;
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    Put(indent_ > 0 ? ": " : ":");
    // String treated the name as a value and set the flag; without this the member's value would
    // follow a comma.
    needComma_ = false;
    afterKey_ = true;
}

void JsonWriter::PlainKey(std::string_view name) {
    // Four more bytes than the name: two quotes, the colon and the space of the indented form.
    char* p = Start(name.size() + 4);
    *p++ = '"';
    std::memcpy(p, name.data(), name.size());
    p += name.size();
    *p++ = '"';
    *p++ = ':';
    if (indent_ > 0) *p++ = ' ';
    pos_ = p;
    needComma_ = false;
    afterKey_ = true;
}

void JsonWriter::Int(std::int64_t value) {
    char* p = Start(20);  // "-9223372036854775808"
    pos_ = std::to_chars(p, p + 20, value).ptr;
}

void JsonWriter::Float(float value) { pos_ = WriteReal(Start(kRealRoom), value); }

void JsonWriter::Double(double value) { pos_ = WriteReal(Start(kRealRoom), value); }

void JsonWriter::Bool(bool value) {
    char* p = Start(5);
    if (value) {
        std::memcpy(p, "true", 4);
        pos_ = p + 4;
    } else {
        std::memcpy(p, "false", 5);
        pos_ = p + 5;
    }
}

void JsonWriter::Null() {
    char* p = Start(4);
    std::memcpy(p, "null", 4);
    pos_ = p + 4;
}

// `value` must not be a view of this writer's own text, since growing the buffer would leave it
// dangling.
void JsonWriter::String(std::string_view value) {
    const char* s = value.data();
    const char* const end = s + value.size();
    // Room for the text as it is and both quotes; each escape asks for more.
    char* p = Start(value.size() + 2);
    *p++ = '"';
    for (;;) {
        const char* stop = FindEscape(s, end);
        if (stop != s) std::memcpy(p, s, std::size_t(stop - s));
        p += stop - s;
        if (stop == end) break;
        s = stop + 1;
        // Grow works out the used size from pos_, so the bytes written through p must be counted
        // before Room is called.
        pos_ = p;
        // Asks for the escape, all the text still to come and the closing quote, so the next run
        // and the final quote need no check of their own. Room may have moved the buffer, hence
        // the new p.
        p = WriteEscape(Room(kEscapeRoom + std::size_t(end - s) + 1), static_cast<unsigned char>(*stop));
    }
    *p++ = '"';
    pos_ = p;
}

}  // namespace engine
