#pragma once
// Base of everything that can be destroyed while others still point at it. Holders
// that do not own an object keep a Weak<T>, which reads as empty once it is gone.
#include <memory>
#include <string>

namespace engine {

namespace detail {
struct Life {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object() : life_(std::make_shared<detail::Life>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Set by Destroy; the object stays readable until the end of the frame.
    bool IsPendingDestroy() const { return pendingDestroy_; }
    const std::shared_ptr<detail::Life>& LifeToken() const { return life_; }

private:
    friend class Runtime;
    std::shared_ptr<detail::Life> life_;
    bool pendingDestroy_ = false;

protected:
    void MarkPendingDestroy() { pendingDestroy_ = true; }
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : ptr_(target) {
        if (target) life_ = static_cast<const Object*>(target)->LifeToken();
    }
    template <class U>
    Weak(const Weak<U>& other) : Weak(other.Get()) {}

    T* Get() const { return (ptr_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Weak& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { ptr_ = nullptr; life_.reset(); }

private:
    T* ptr_ = nullptr;
    // Holding the token (not the object) keeps the liveness flag readable after death.
    std::shared_ptr<const detail::Life> life_;
};

// "Namespace::Type" without the namespace, for log lines.
std::string TypeName(const Object& object);

}  // namespace engine
