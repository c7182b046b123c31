#pragma once
// An observable value: a stored value and an event raised with each new value. Setting a value
// equal to the stored one changes nothing and raises nothing, so a screen that follows a setting
// hears only real changes. Only the value is saved; the handlers never are.
//
//   VValue<float> volume(1.0f);
//   volume.eventValueChanged.Subscribe<&Slider::OnVolume>(slider);
//   volume.SetValue(0.5f);  // Slider::OnVolume(0.5f)
//
// Main thread only.

#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/math.h"
#include "game/framework/event.h"

namespace game {

// Equality as values see it: floats numerically (0.0 and -0.0 are one value) with two NaNs
// equal; vectors component-wise by the same rule; two empty optionals equal, an empty one
// differs from any set one; everything else by its own operator==.
template <class T>
[[nodiscard]] bool ValueEquals(const T& a, const T& b);

template <class T>
class VValue {
public:
    using Handler = Delegate<const T&>;

    VValue() = default;
    // Starts with this value, raising nothing.
    explicit VValue(T defaultValue) : _value(std::move(defaultValue)) {}
    VValue(const VValue&) = delete;  // handlers subscribe to this value itself
    VValue& operator=(const VValue&) = delete;

    [[nodiscard]] const T& value() const noexcept { return _value; }
    // Stores v when it differs from the stored value, then calls the handlers in subscription
    // order with v. A handler may set the value again: that inner set runs in full first, and the
    // remaining handlers of this one still receive v.
    void SetValue(T v);

    // Handlers taking the new value; never saved.
    Event<VValue, const T&> eventValueChanged;

private:
    T _value{};
};

namespace internal {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace internal

template <class T>
bool ValueEquals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (std::is_same_v<T, engine::Vec3>) {
        return ValueEquals(a.x, b.x) && ValueEquals(a.y, b.y) && ValueEquals(a.z, b.z);
    } else if constexpr (internal::IsOptional<T>::value) {
        if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
        return ValueEquals(*a, *b);
    } else {
        return a == b;
    }
}

template <class T>
void VValue<T>::SetValue(T v) {
    if (ValueEquals(_value, v)) return;
    _value = v;
    eventValueChanged.Raise(v);
}

}  // namespace game
