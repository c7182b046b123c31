#pragma once
// The idle objects of a pool, last given back first taken out.

namespace game {

template <class T>
class IPoolStack {
public:
    virtual ~IPoolStack() = default;

    [[nodiscard]] virtual int Count() const = 0;
    virtual void Clear() = 0;
    [[nodiscard]] virtual bool Contains(const T& item) const = 0;
    virtual void Push(T item) = 0;
    // Takes the top object into item; false (item untouched) when there is none.
    virtual bool TryPop(T& item) = 0;
};

}  // namespace game
