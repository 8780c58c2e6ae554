// Weak handles between objects and components. A Ref reads as null once the object it
// names has been destroyed (at the end of the frame of its Destroy), so nothing dangles.
//
//   Ref<CatController> cat = obj->getComponent<CatController>();
//   if (auto* c = cat.get()) c->sit();
#pragma once

#include <memory>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every Ref to it; the object clears `alive` when it dies.
struct Life {
    Object* object = nullptr;
};
} // namespace detail

// Base of everything a Ref can name (GameObject and Component). Copies get a fresh identity.
class Object {
public:
    Object()
        : life_(std::make_shared<detail::Life>(detail::Life{this})) {}
    Object(const Object&)
        : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { life_->object = nullptr; }

    const std::shared_ptr<detail::Life>& life() const { return life_; }

private:
    std::shared_ptr<detail::Life> life_;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
        : ptr_(target) {
        if (target) life_ = static_cast<const Object*>(target)->life();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(other.get()) {}

    T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

private:
    std::shared_ptr<detail::Life> life_;
    T* ptr_ = nullptr;
};

} // namespace engine
