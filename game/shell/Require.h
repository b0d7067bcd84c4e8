#pragma once
// A reference the scene must set. When it is missing, the handler that needed it stops
// with a clear error in the log instead of touching nothing.
#include <stdexcept>
#include <string>

namespace game {

class MissingReference : public std::logic_error {
public:
    explicit MissingReference(const std::string& what)
        : std::logic_error("missing scene reference: " + what) {}
};

template <class T>
T& Require(T* reference, const char* what) {
    if (!reference) throw MissingReference(what);
    return *reference;
}

}  // namespace game
