/*
 * Overloads that GoogleTest finds by argument-dependent lookup, so they must stay in the value
 * types' own namespace; the TextRun one hands its colour to the Color one.
 */
#pragma once
// Readable failure messages for the UI's value types.
#include <ostream>

#include "engine/core/DrawList.h"
#include "engine/core/Math.h"

namespace engine {

inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "Color(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const TextRun& r, std::ostream* os) {
    *os << "{\"" << r.text << "\", ";
    PrintTo(r.color, os);
    *os << "}";
}

}  // namespace engine
