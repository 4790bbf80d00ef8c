#pragma once
// A reference held by a script: null until set, and reading through a null one raises the
// null-reference error, which the runtime catches where it called the script.
#include <memory>
#include <stdexcept>
#include <string>

namespace rt {

class NullReferenceError : public std::runtime_error {
  public:
    NullReferenceError()
        : std::runtime_error("Cannot access a property or method of a null object reference.") {}
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<T> p) : p_(std::move(p)) {}
    template <class U>
    Ref(const Ref<U>& other) : p_(other.shared()) {}

    T* operator->() const {
        if (!p_) throw NullReferenceError();
        return p_.get();
    }
    T& operator*() const { return *operator->(); }
    T* get() const { return p_.get(); }
    const std::shared_ptr<T>& shared() const { return p_; }
    explicit operator bool() const { return bool(p_); }
    bool operator==(const Ref& o) const { return p_ == o.p_; }
    bool operator==(std::nullptr_t) const { return !p_; }

  private:
    std::shared_ptr<T> p_;
};

// The object as a T, or null when it is null or of another kind (a failed cast gives null).
template <class T, class U>
Ref<T> as(const std::shared_ptr<U>& p) {
    return Ref<T>(std::dynamic_pointer_cast<T>(p));
}
template <class T, class U>
Ref<T> as(const Ref<U>& p) {
    return Ref<T>(std::dynamic_pointer_cast<T>(p.shared()));
}

}  // namespace rt
