/*
 * Splits label text into coloured pieces by its colour tags, and converts colours from and to
 * text. ParseRichText and StripRichText share one walker, so they agree on what counts as a tag.
 * The walker keeps a stack of open colours and hands out the literal text between tags in order. A
 * bracketed piece that ReadTag does not accept, for instance because ParseColorValue cannot
 * resolve its colour, stays in the text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// The usual web names, so authored tags read the same as in any rich-text label.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", 0xFF0000},      {"green", 0x008000},  {"blue", 0x0000FF},   {"white", 0xFFFFFF},
    {"black", 0x000000},    {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"grey", 0x808080},
    {"gray", 0x808080},     {"brown", 0xA52A2A},  {"purple", 0x800080}, {"cyan", 0x00FFFF},
    {"magenta", 0xFF00FF},  {"aqua", 0x00FFFF},   {"lime", 0x00FF00},   {"lightblue", 0xADD8E6},
    {"darkblue", 0x0000A0}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
    {"silver", 0xC0C0C0},   {"teal", 0x008080},
}};

// Sizes are compared first because std::equal reads as many characters from b as a has. The casts
// matter for bytes above 127, which may be negative as char and are then not valid input for
// tolower.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHex(std::string_view digits) {
    std::array<int, 8> v{};
    // Checked before the loop, which would otherwise write past the array.
    if (digits.size() > v.size()) return std::nullopt;
    for (std::size_t i = 0; i < digits.size(); ++i)
        if ((v[i] = HexDigit(digits[i])) < 0) return std::nullopt;
    // Two digits make one channel: "80" is 8 * 16 + 0 = 128, about 0.5.
    auto channel = [&](int hi, int lo) { return float(v[hi] * 16 + v[lo]) / 255.f; };
    // Times 17 doubles the digit, so F becomes FF (255) and 8 becomes 88 (136).
    auto shortChannel = [&](int i) { return float(v[i] * 17) / 255.f; };
    switch (digits.size()) {
        case 3:
            return Color(shortChannel(0), shortChannel(1), shortChannel(2));
        case 4:
            return Color(shortChannel(0), shortChannel(1), shortChannel(2), shortChannel(3));
        case 6:
            return Color(channel(0, 1), channel(2, 3), channel(4, 5));
        case 8:
            return Color(channel(0, 1), channel(2, 3), channel(4, 5), channel(6, 7));
        default:
            return std::nullopt;
    }
}

std::string_view Unquote(std::string_view v) {
    // Only a matching pair is removed; the size test stops a lone quote from counting as both
    // ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// A tag between '<' and '>' (exclusive). Only colour tags are tags here.
enum class TagKind { None, Open, Close };
struct Tag {
    TagKind kind = TagKind::None;
    Color color;
};

Tag ReadTag(std::string_view body) {
    if (EqualsIgnoreCase(body, "/color")) return {TagKind::Close, {}};
    constexpr std::string_view kOpen = "color=";
    // The strict comparison leaves a bare "color=" as plain text, without a warning.
    if (body.size() > kOpen.size() && EqualsIgnoreCase(body.substr(0, kOpen.size()), kOpen)) {
        std::string_view value = Unquote(body.substr(kOpen.size()));
        if (auto c = ParseColorValue(value)) return {TagKind::Open, *c};
        Log::Warning("Unknown colour \"" + std::string(value) +
                     "\" in label text; the tag stays as text");
    }
    return {};
}

// Walks the text, calling `emit(text, colour)` for literal pieces in order.
template <class Emit>
void WalkRichText(std::string_view text, Color defaultColor, Emit&& emit) {
    std::vector<Color> stack;
    std::size_t literalStart = 0;
    std::size_t i = 0;
    auto current = [&] { return stack.empty() ? defaultColor : stack.back(); };
    auto flush = [&](std::size_t end) {
        if (end > literalStart) emit(text.substr(literalStart, end - literalStart), current());
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        // Stopping at either bracket keeps a stray '<' from swallowing a later tag: in "a < b
        // <color=red>" the first one meets another '<' and stays literal.
        std::size_t close = text.find_first_of("<>", i + 1);
        if (close == std::string_view::npos || text[close] != '>') {
            ++i;
            continue;
        }
        Tag tag = ReadTag(text.substr(i + 1, close - i - 1));
        // A close with nothing open must not reach pop_back, which is undefined on an empty stack.
        // Only the scan position advances, so the rejected characters stay in the current literal
        // piece.
        if (tag.kind == TagKind::None || (tag.kind == TagKind::Close && stack.empty())) {
            ++i;
            continue;
        }
        // Must come before the stack changes, since the text ahead of the tag still has the old
        // colour.
        flush(i);
        if (tag.kind == TagKind::Open)
            stack.push_back(tag.color);
        else
            stack.pop_back();
        i = close + 1;
        literalStart = i;
    }
    flush(text.size());
}

}  // namespace

std::optional<Color> ParseColorValue(std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (value.front() == '#') return ParseHex(value.substr(1));
    for (const auto& named : kNamedColors)
        if (EqualsIgnoreCase(value, named.name)) return Color::FromRgb(named.rgb);
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color defaultColor) {
    std::vector<TextRun> runs;
    WalkRichText(text, defaultColor, [&](std::string_view piece, Color color) {
        // Pieces split by a tag pair with nothing inside join again: "a<color=red></color>b" gives
        // one run "ab".
        if (!runs.empty() && runs.back().color == color)
            runs.back().text.append(piece);
        else
            runs.push_back({std::string(piece), color});
    });
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // White is only a filler, as the callback ignores the colour.
    WalkRichText(text, Color::White(), [&](std::string_view piece, Color) { out.append(piece); });
    return out;
}

std::string ToHexRgb(Color color) {
    // 0.5 gives 127.5, rounded to 128 and written as "80". The clamp also keeps the digit lookups
    // below in range: 300 >> 4 would be index 18 of 16 digits. Alpha is not written.
    auto byte = [](float v) { return std::clamp(int(std::lround(v * 255.f)), 0, 255); };
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "#";
    for (int b : {byte(color.r), byte(color.g), byte(color.b)}) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

}  // namespace engine
