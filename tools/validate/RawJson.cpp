/*
 * Parses JSON into a tree of RawValue that keeps what a typed record loses: each value's offset,
 * member names as written and the spelling of numbers. ParseRaw starts the recursive Read, and
 * Member looks names up in the result. The remaining functions turn offsets and parse errors into
 * text for problem messages.
 */
#include "tools/validate/RawJson.h"

#include <cctype>

namespace tools {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// `text` must be the same text that `r` reads, because the reader's offsets are used to index it.
RawValue Read(engine::JsonReader& r, std::string_view text) {
    RawValue v;
    const auto type = r.Peek();
    v.offset = r.Offset();
    switch (type) {
        case engine::JsonReader::Type::Null:
            if (!r.TryNull()) throw engine::JsonError("expected a value", v.offset);
            v.kind = RawValue::Kind::Null;
            break;
        case engine::JsonReader::Type::Bool:
            v.kind = RawValue::Kind::Bool;
            v.boolean = r.ReadBool();
            break;
        // Characters that begin no other value also arrive here, so the first one is checked
        // before ReadDouble to give a clearer error.
        case engine::JsonReader::Type::Number: {
            const char c = text[v.offset];
            if (c == ']' || c == '}') {
                // Looks back past blanks for the cause. In "[1, ]" the bracket is at offset 4 and
                // the walk stops after the comma at 2, so the comma is blamed; in {"a": } it stops
                // after the colon, so a value is missing.
                std::size_t before = v.offset;
                while (before > 0 && std::isspace(static_cast<unsigned char>(text[before - 1]))) --before;
                throw engine::JsonError(before > 0 && text[before - 1] == ','
                                            ? "a comma before the closing bracket"
                                            : "a value is missing before the closing bracket",
                                        v.offset);
            }
            if (c != '-' && (c < '0' || c > '9')) throw engine::JsonError("expected a value", v.offset);
            v.kind = RawValue::Kind::Number;
            // The number itself is dropped; the call moves the reader past it so that the slice
            // below can keep its spelling, with "1.0" distinct from "1".
            r.ReadDouble();
            v.text = std::string(text.substr(v.offset, r.Offset() - v.offset));
            break;
        }
        case engine::JsonReader::Type::String:
            v.kind = RawValue::Kind::String;
            r.ReadString(v.text);
            break;
        case engine::JsonReader::Type::Array:
            v.kind = RawValue::Kind::Array;
            r.BeginArray();
            while (r.NextElement()) v.elements.push_back(Read(r, text));
            break;
        case engine::JsonReader::Type::Object: {
            v.kind = RawValue::Kind::Object;
            r.BeginObject();
            std::string name;
            while (r.NextMember(name)) {
                RawValue member = Read(r, text);
                // Repeated names are all kept, in file order.
                v.members.emplace_back(name, std::move(member));
            }
            break;
        }
        case engine::JsonReader::Type::End: throw engine::JsonError("unexpected end of text", v.offset);
    }
    return v;
}

}  // namespace

// Ignores case and returns the first match, or null when there is none. The pointer refers into
// this value's own members, so it must not outlive them.
const RawValue* RawValue::Member(std::string_view name) const {
    for (const auto& [key, value] : members)
        if (SameIgnoringCase(key, name)) return &value;
    return nullptr;
}

RawValue ParseRaw(std::string_view text) {
    // Designers' files are far larger than any roster: the element limit is the
    // catalogue's own, not the saved records'.
    engine::JsonReader r(text, engine::JsonLimits{10'000, 5'000'000});
    RawValue v = Read(r, text);
    r.ExpectEnd();
    return v;
}

TextPosition PositionOf(std::string_view text, std::size_t offset) {
    TextPosition p;
    // An offset past the end is treated as the end of the text.
    if (offset > text.size()) offset = text.size();
    for (std::size_t i = 0; i < offset; ++i) {
        // UTF-8 continuation bytes, 10xxxxxx, add no column, so "é" with its two bytes counts
        // once.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++p.line;
            p.column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++p.column;
        }
    }
    return p;
}

std::string PlaceIn(const std::string& path, std::string_view text, std::size_t offset) {
    const TextPosition p = PositionOf(text, offset);
    return path + ":" + std::to_string(p.line) + ":" + std::to_string(p.column);
}

// Cuts the offset from the end of the message, as the place is already given by line and column:
// "expected a value at offset 12" becomes "expected a value". A message without that ending is
// returned whole.
std::string ReasonOf(const engine::JsonError& e) {
    std::string what = e.what();
    const std::string suffix = " at offset " + std::to_string(e.Offset());
    if (what.size() >= suffix.size() && what.compare(what.size() - suffix.size(), suffix.size(), suffix) == 0)
        what.resize(what.size() - suffix.size());
    return what;
}

}  // namespace tools
