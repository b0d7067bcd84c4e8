#pragma once
// A private copy of a stored value, kept to tell whether the value has changed since.
// It follows shared objects to what they point at and never shares one with the value,
// so a change made in place anywhere in the value shows. Two values count as the same
// only when they are written as the same text: reals are compared bit for bit, which
// tells -0.0 from 0.0 and takes two NaNs of different bits for a change.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/serial/Fields.h"

namespace engine {

// Makes `copy` deep-equal to `value`, reusing what it already holds; true when it
// already was. It walks the same members, in the same kinds, as WriteValue writes.
template <class T>
bool Mirror(T& copy, const T& value) {
    using namespace serial_detail;
    if constexpr (std::is_same_v<T, float>) {
        if (std::bit_cast<std::uint32_t>(copy) == std::bit_cast<std::uint32_t>(value)) return true;
        copy = value;
        return false;
    } else if constexpr (std::is_same_v<T, double>) {
        if (std::bit_cast<std::uint64_t>(copy) == std::bit_cast<std::uint64_t>(value)) return true;
        copy = value;
        return false;
    } else if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T> || std::is_integral_v<T> ||
                         std::is_same_v<T, std::string> ||
                         std::is_same_v<T, std::optional<std::string>>) {
        if (copy == value) return true;
        copy = value;
        return false;
    } else if constexpr (IsVector<T>::value) {
        bool same = copy.size() == value.size();
        if (copy.size() > value.size()) copy.resize(value.size());
        for (std::size_t i = 0; i < copy.size(); ++i) same = Mirror(copy[i], value[i]) && same;
        while (copy.size() < value.size()) {
            copy.emplace_back();
            Mirror(copy.back(), value[copy.size() - 1]);
        }
        return same;
    } else if constexpr (IsShared<T>::value) {
        if (!value) {
            if (!copy) return true;
            copy.reset();
            return false;
        }
        if (!copy) {
            copy = std::make_shared<typename T::element_type>();
            Mirror(*copy, *value);
            return false;
        }
        return Mirror(*copy, *value);
    } else {
        static_assert(StoredRecord<T>, "a stored value is a number, a text, a list, a shared "
                                       "object or a record with a field list");
        bool same = true;
        std::apply(
            [&](const auto&... field) {
                ((same = Mirror(copy.*(field.member), value.*(field.member)) && same), ...);
            },
            RecordFields<T>::List());
        return same;
    }
}

}  // namespace engine
