/*
 * Recurses over a C++ type and the parsed JSON side by side. CheckShape picks its test from the
 * type at compile time, hands lists and shared pointers on to what they hold, and hands records to
 * CheckRecordShape, which calls CheckShape again for the members it finds. Faults are appended to
 * one vector the caller owns, so a wrong value does not stop the walk of its neighbours; a value
 * of the wrong kind is just not entered. Offsets refer to the parsed text, so a caller needs that
 * same text to turn them into lines and columns.
 */
#pragma once
// Walks a designer's file as written against the record it is read into. The game's
// reader fills a member that is left out with its default and skips one it does not
// know, so a misspelt or forgotten key would go unnoticed in the game: here it is a
// problem at its line and column.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/serial/Fields.h"
#include "tools/validate/RawJson.h"

namespace tools {

struct ShapeRules {
    bool keyOrder = false;      // members in declaration order
    bool numberForms = false;   // floats with a decimal point, whole numbers without
};

// For a missing member the offset is that of the object that lacks it, as there is no value to
// point at.
struct ShapeFault {
    std::size_t offset;
    std::string path;  // JSON path of the value, "ElementarySchool[2].QnAList[5]"
    std::string message;
};

namespace shape_detail {

// An exponent counts as well as a point: 1e3 passes as a float and is faulted as a whole number
// when numberForms is on, while 5 has neither mark.
inline bool HasFraction(const std::string& number) {
    return number.find_first_of(".eE") != std::string::npos;
}

}  // namespace shape_detail

template <class T>
void CheckShape(const RawValue& v, const std::string& path, const ShapeRules& rules, std::vector<ShapeFault>& out);

template <engine::StoredRecord T>
void CheckRecordShape(const RawValue& v, const std::string& path, const ShapeRules& rules,
                      std::vector<ShapeFault>& out) {
    if (v.kind != RawValue::Kind::Object) {
        out.push_back({v.offset, path, "expected an object"});
        return;
    }
    // The root has an empty path, so its members must not get a leading dot.
    const auto at = [&](const std::string& name) { return path.empty() ? name : path + "." + name; };
    // The fold runs the inner lambda once per declared field, so its return gives up on that field
    // alone.
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    using M = std::remove_cvref_t<decltype(std::declval<T&>().*(field.member))>;
                    const std::string name(field.name);
                    const RawValue* member = v.Member(name);
                    if (!member) {
                        out.push_back({v.offset, path, "member \"" + name + "\" is missing"});
                        return;
                    }
                    CheckShape<M>(*member, at(name), rules, out);
                }(),
                ...);
        },
        engine::RecordFields<T>::List());
    // Unknown members and the order of the known ones.
    std::size_t lastIndex = 0;
    bool ordered = true;
    // Filled in declaration order, so an index in here doubles as a member's rank for the order
    // check.
    std::vector<std::string_view> names;
    std::apply([&](const auto&... field) { (names.push_back(field.name), ...); }, engine::RecordFields<T>::List());
    for (const auto& [key, value] : v.members) {
        std::size_t k = 0;
        while (k < names.size() && !engine::serial_detail::SameNameIgnoringCase(names[k], key)) ++k;
        if (k == names.size()) {
            out.push_back({value.offset, at(key), "unknown member \"" + key + "\"; the game ignores it"});
            continue;
        }
        if (names[k] != key)
            out.push_back({value.offset, at(key), "member \"" + key + "\" is spelt \"" + std::string(names[k]) + "\""});
        // Declared a, b, c and written a, c, b: at b, k is 1 and lastIndex is 2, so b is reported
        // as after c. The flag stops at the first such fault, since one moved key can put several
        // others out of order.
        if (rules.keyOrder && ordered && k < lastIndex) {
            ordered = false;
            out.push_back({value.offset, at(key), "member \"" + key + "\" is out of order (after \"" +
                                                      std::string(names[lastIndex]) + "\")"});
        }
        lastIndex = std::max(lastIndex, k);
    }
}

template <class T>
void CheckShape(const RawValue& v, const std::string& path, const ShapeRules& rules, std::vector<ShapeFault>& out) {
    using namespace shape_detail;
    using engine::serial_detail::IsShared;
    using engine::serial_detail::IsVector;
    using K = RawValue::Kind;
    // bool must come first because it is an integral type too; in the next branch a true would be
    // faulted as no whole number.
    if constexpr (std::is_same_v<T, bool>) {
        if (v.kind != K::Bool) out.push_back({v.offset, path, "expected true or false"});
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        if (v.kind != K::Number)
            out.push_back({v.offset, path, "expected a whole number"});
        else if (rules.numberForms && HasFraction(v.text))
            out.push_back({v.offset, path, "a whole number written as " + v.text + "; write it without a decimal point"});
    } else if constexpr (std::is_floating_point_v<T>) {
        if (v.kind != K::Number)
            out.push_back({v.offset, path, "expected a number"});
        else if (rules.numberForms && !HasFraction(v.text))
            out.push_back({v.offset, path, "a float written as " + v.text + "; write it with a decimal point (" + v.text + ".0)"});
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (v.kind == K::Null)
            out.push_back({v.offset, path, "is null; an empty text is \"\""});
        else if (v.kind != K::String)
            out.push_back({v.offset, path, "expected a text"});
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        if (v.kind != K::String && v.kind != K::Null) out.push_back({v.offset, path, "expected a text"});
    } else if constexpr (IsVector<T>::value) {
        if (v.kind == K::Null) {
            out.push_back({v.offset, path, "is null; an empty list is []"});
        } else if (v.kind != K::Array) {
            out.push_back({v.offset, path, "expected a list"});
        } else {
            for (std::size_t i = 0; i < v.elements.size(); ++i)
                CheckShape<typename T::value_type>(v.elements[i], path + "[" + std::to_string(i) + "]", rules, out);
        }
    } else if constexpr (IsShared<T>::value) {
        // A null record is the content checks' to judge (an outcome, a builder...).
        if (v.kind != K::Null) CheckShape<typename T::element_type>(v, path, rules, out);
    } else {
        CheckRecordShape<T>(v, path, rules, out);
    }
}

}  // namespace tools
