#pragma once
// Base of everything a checked handle can point at (nodes and components), and the handle itself.
//
// Every object gets a slot in one handle table; a handle stores the slot and the slot's generation,
// so a handle to a destroyed object reads as empty instead of dangling, even after the slot is
// reused.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/handle_table.h"

namespace engine {

using ObjectId = SlotId;

class Object {
public:
    Object(const Object&) = delete;  // objects have identity: never copied
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    [[nodiscard]] ObjectId id() const noexcept { return _id; }

    // The live object behind an id, or nullptr when it was destroyed.
    [[nodiscard]] static Object* Resolve(ObjectId id) noexcept;

protected:
    Object();

private:
    ObjectId _id;
};

// A checked, non-owning handle: reads as empty once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _id(object ? object->id() : ObjectId{}) {}
    Ref(T& object) : _id(object.id()) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : _id(other.id()) {}

    // The object, or nullptr when none is set or it was destroyed.
    [[nodiscard]] T* get() const noexcept { return static_cast<T*>(Object::Resolve(_id)); }
    [[nodiscard]] explicit operator bool() const noexcept { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferencing an empty or destroyed Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }

    [[nodiscard]] ObjectId id() const noexcept { return _id; }
    void Reset() noexcept { _id = {}; }
    bool operator==(const Ref& o) const noexcept { return _id == o._id; }
    bool operator==(const T* p) const noexcept { return get() == p; }

private:
    ObjectId _id;
};

}  // namespace engine
