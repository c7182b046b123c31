#pragma once
// Small operations on lists. The ones that pick an element answer nullptr on an empty list, and
// indices out of range never reach the list: a child's tap can empty a list at any time.
// Randomness comes from the shared engine::Random, so a seeded run repeats exactly.

#include <algorithm>
#include <concepts>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace game {

class ListExtensions {
public:
    // A uniformly random element; nullptr when the list is empty.
    template <class T>
    [[nodiscard]] static T* GetRandom(std::vector<T>& list) {
        return list.empty() ? nullptr : &list[engine::Random::Range(0, Count(list))];
    }
    template <class T>
    [[nodiscard]] static const T* GetRandom(const std::vector<T>& list) {
        return GetRandom(const_cast<std::vector<T>&>(list));
    }

    // Shuffles in place (Fisher-Yates from the back: for n = count..2, swap n - 1 with a uniform
    // k in [0, n)).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int n = Count(list); n > 1; --n)
            std::swap(list[engine::Random::Range(0, n)], list[n - 1]);
    }

    // The element at index clamped to [0, count - 1]; nullptr when the list is empty.
    template <class T>
    [[nodiscard]] static T* GetClamp(std::vector<T>& list, int index) {
        return list.empty() ? nullptr : &list[std::clamp(index, 0, Count(list) - 1)];
    }
    template <class T>
    [[nodiscard]] static const T* GetClamp(const std::vector<T>& list, int index) {
        return GetClamp(const_cast<std::vector<T>&>(list), index);
    }

    // index wrapped into [0, count), negative indices counting back from the end; -1 when the
    // list is empty.
    template <class T>
    [[nodiscard]] static int GetLoopIndex(const std::vector<T>& list, int index) {
        const int count = Count(list);
        if (count == 0) return -1;
        return index >= 0 ? index % count : ((index % count) + count) % count;
    }
    // The element at the wrapped index; nullptr when the list is empty.
    template <class T>
    [[nodiscard]] static T* GetLoop(std::vector<T>& list, int index) {
        const int i = GetLoopIndex(list, index);
        return i < 0 ? nullptr : &list[i];
    }
    template <class T>
    [[nodiscard]] static const T* GetLoop(const std::vector<T>& list, int index) {
        return GetLoop(const_cast<std::vector<T>&>(list), index);
    }
    // Writes the element at the wrapped index; does nothing on an empty list.
    template <class T, class U>
    static void SetLoop(std::vector<T>& list, int index, U&& item) {
        if (T* slot = GetLoop(list, index)) *slot = std::forward<U>(item);
    }

    // True for a missing list or one without elements.
    template <class T>
    [[nodiscard]] static bool IsNullOrEmpty(const std::vector<T>* list) {
        return !list || list->empty();
    }
    // True for a missing list, a negative index or one at or past the end.
    template <class T>
    [[nodiscard]] static bool IsOutOfBounds(const std::vector<T>* list, int index) {
        return !list || index < 0 || index >= Count(*list);
    }

    // The first / last element; nullptr when the list is empty.
    template <class T>
    [[nodiscard]] static T* First(std::vector<T>& list) {
        return list.empty() ? nullptr : &list.front();
    }
    template <class T>
    [[nodiscard]] static const T* First(const std::vector<T>& list) {
        return list.empty() ? nullptr : &list.front();
    }
    template <class T>
    [[nodiscard]] static T* Last(std::vector<T>& list) {
        return list.empty() ? nullptr : &list.back();
    }
    template <class T>
    [[nodiscard]] static const T* Last(const std::vector<T>& list) {
        return list.empty() ? nullptr : &list.back();
    }

    // Cuts the tail or appends defaultValue until the list holds newSize elements (none for a
    // negative size).
    template <class T>
    static void Resize(std::vector<T>& list, int newSize, const T& defaultValue) {
        list.resize(static_cast<size_t>(std::max(newSize, 0)), defaultValue);
    }

    // Exchanges the elements at a and b; does nothing when either is out of bounds.
    template <class T>
    static void Swap(std::vector<T>& list, int a, int b) {
        if (IsOutOfBounds(&list, a) || IsOutOfBounds(&list, b)) return;
        std::swap(list[a], list[b]);
    }

    // A new list of the elements' own copies: each element's Clone() when it has one, else its
    // copy constructor.
    template <class T>
    [[nodiscard]] static std::vector<T> Clone(const std::vector<T>& list) {
        if constexpr (requires(const T& item) {
                          { item.Clone() } -> std::convertible_to<T>;
                      }) {
            std::vector<T> copy;
            copy.reserve(list.size());
            for (const T& item : list)
                copy.push_back(item.Clone());
            return copy;
        } else {
            return list;
        }
    }

private:
    template <class T>
    static int Count(const std::vector<T>& list) {
        return static_cast<int>(list.size());
    }
};

}  // namespace game
