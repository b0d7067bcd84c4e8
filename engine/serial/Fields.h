#pragma once
// One field list per record drives both writing and reading its stored JSON form:
//
//   template <> struct RecordFields<DateS> {
//       static constexpr auto List() {
//           return std::tuple{Field("day", &DateS::day), Field("month", &DateS::month), ...};
//       }
//   };
//
// Writing: members in list order, every one of them. Reading: names matched without
// regard to case, unknown members skipped, missing ones keep their defaults, null
// clears an object, a list or an optional text. Shared objects (std::shared_ptr) are
// written in full at each place and read back as separate objects.
#include <array>
#include <limits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/serial/JsonReader.h"
#include "engine/serial/JsonWriter.h"

namespace engine {

template <class C, class M>
struct FieldDef {
    std::string_view name;
    M C::*member;
};

template <class C, class M>
constexpr FieldDef<C, M> Field(std::string_view name, M C::*member) {
    return {name, member};
}

template <class T>
struct RecordFields;  // specialised per record type

template <class T>
concept StoredRecord = requires { RecordFields<T>::List(); };

namespace serial_detail {

inline bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a == b) return true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class E>
struct IsShared<std::shared_ptr<E>> : std::true_type {};

}  // namespace serial_detail

template <class T>
void WriteValue(JsonWriter& w, const T& value);
template <class T>
void ReadValue(JsonReader& r, T& value);

namespace serial_detail {

// Each field's name as the compact form writes it: `"name":`.
template <StoredRecord T>
const auto& QuotedNames() {
    static const auto quoted = [] {
        constexpr auto list = RecordFields<T>::List();
        return std::apply(
            [](const auto&... field) {
                return std::array<std::string, sizeof...(field)>{
                    ("\"" + std::string(field.name) + "\":")...};
            },
            list);
    }();
    return quoted;
}

}  // namespace serial_detail

template <StoredRecord T>
void WriteRecord(JsonWriter& w, const T& record) {
    const auto& quoted = serial_detail::QuotedNames<T>();
    w.BeginObject();
    std::apply(
        [&](const auto&... field) {
            std::size_t k = 0;
            ((w.QuotedKey(quoted[k++], field.name), WriteValue(w, record.*(field.member))), ...);
        },
        RecordFields<T>::List());
    w.EndObject();
}

template <StoredRecord T>
void ReadRecord(JsonReader& r, T& record) {
    using Reader = void (*)(JsonReader&, T&);
    struct Entry {
        std::string_view name;
        Reader read;
    };
    static const auto entries = [] {
        constexpr auto list = RecordFields<T>::List();
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return std::array<Entry, sizeof...(I)>{Entry{
                std::get<I>(list).name, [](JsonReader& rr, T& rec) {
                    constexpr auto f = std::get<I>(RecordFields<T>::List());
                    ReadValue(rr, rec.*(f.member));
                }}...};
        }(std::make_index_sequence<std::tuple_size_v<decltype(list)>>{});
    }();
    const auto& quoted = serial_detail::QuotedNames<T>();
    r.BeginObject();
    std::string scratch;
    std::string_view name;
    // Members usually come in declaration order, written exactly as the writer writes
    // them: the one expected next is checked in place before any look-up.
    std::size_t expected = 0;
    while (true) {
        const std::string_view want =
            expected < entries.size() ? std::string_view(quoted[expected]) : std::string_view();
        const auto member = r.NextMember(want, name, scratch);
        if (member == JsonReader::Member::End) break;
        if (member == JsonReader::Member::Expected) {
            entries[expected++].read(r, record);
            continue;
        }
        const Entry* hit = nullptr;
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const Entry& e = entries[(expected + k) % entries.size()];
            if (serial_detail::SameNameIgnoringCase(e.name, name)) {
                hit = &e;
                expected = std::size_t(&e - entries.data()) + 1;
                break;
            }
        }
        if (hit)
            hit->read(r, record);
        else
            r.Skip();
    }
}

template <class T>
void WriteValue(JsonWriter& w, const T& value) {
    using namespace serial_detail;
    if constexpr (std::is_same_v<T, bool>) {
        w.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        w.Int(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        w.Int(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        w.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        w.Double(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.String(value);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        if (value)
            w.String(*value);
        else
            w.Null();
    } else if constexpr (IsVector<T>::value) {
        w.BeginArray();
        for (const auto& e : value) WriteValue(w, e);
        w.EndArray();
    } else if constexpr (IsShared<T>::value) {
        if (value)
            WriteValue(w, *value);
        else
            w.Null();
    } else {
        WriteRecord(w, value);
    }
}

template <class T>
void ReadValue(JsonReader& r, T& value) {
    using namespace serial_detail;
    if constexpr (std::is_same_v<T, bool>) {
        value = r.ReadBool();
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        value = static_cast<T>(r.ReadInteger(std::numeric_limits<U>::min(),
                                             std::numeric_limits<U>::max()));
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(
            r.ReadInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, float>) {
        value = r.ReadFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        value = r.ReadDouble();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (r.TryNull())
            value.clear();
        else
            r.ReadString(value);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        if (r.TryNull())
            value.reset();
        else
            value = r.ReadString();
    } else if constexpr (IsVector<T>::value) {
        value.clear();
        if (r.TryNull()) return;
        r.BeginArray();
        while (r.NextElement()) {
            // Stored lists are mostly a few elements long (answers, outcomes): one
            // allocation for them instead of three.
            if (value.capacity() == 0) value.reserve(4);
            value.emplace_back();
            ReadValue(r, value.back());
        }
    } else if constexpr (IsShared<T>::value) {
        if (r.TryNull()) {
            value.reset();
            return;
        }
        auto fresh = std::make_shared<typename T::element_type>();
        ReadValue(r, *fresh);
        value = std::move(fresh);
    } else {
        ReadRecord(r, value);
    }
}

template <class T>
std::string ToJson(const T& value, int indentSpaces = 0) {
    // Texts of a type tend to keep their size from one save to the next.
    static thread_local std::size_t lastSize = 0;
    JsonWriter w(indentSpaces);
    w.Reserve(lastSize + lastSize / 8);
    WriteValue(w, value);
    lastSize = w.Text().size();
    return w.Take();
}

// Throws JsonError when the text is not the JSON form of a T.
template <class T>
void FromJson(std::string_view text, T& out) {
    JsonReader r(text);
    ReadValue(r, out);
    r.ExpectEnd();
}

template <class T>
T FromJson(std::string_view text) {
    T out{};
    FromJson(text, out);
    return out;
}

// A copy that shares nothing with the original, made through the stored form.
template <class T>
T DeepCopy(const T& value) {
    return FromJson<T>(ToJson(value));
}

}  // namespace engine
