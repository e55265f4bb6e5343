#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quillmere {

/// Holds everything that exists once for each run of the game, one value to a type. The runtime owns one; while it
/// lives it is the current store, which `Local<T>()` reads. Values are destroyed newest first.
class LocalStore {
public:
    LocalStore();
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    /// Null outside a run.
    static LocalStore* Current() { return current; }

    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < _values.size() ? static_cast<T*>(_values[slot]) : nullptr;
    }

    /// Takes ownership of the value for `T`, which must not exist yet.
    template <class T>
    T& Adopt(T* value) {
        Put(SlotOf<T>(), value, [](void* owned) { delete static_cast<T*>(owned); });
        return *value;
    }

    template <class T, class... Args>
    T& Make(Args&&... args) {
        return Adopt(new T(std::forward<Args>(args)...));
    }

    [[noreturn]] static void ThrowMissing();

private:
    using Deleter = void (*)(void*);

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    void Put(std::size_t slot, void* value, Deleter deleter);

    static inline thread_local LocalStore* current = nullptr;

    LocalStore* _previous;
    std::vector<void*> _values;
    std::vector<std::pair<std::size_t, Deleter>> _creationOrder;
};

/// The current run's `T`, or null when there is none.
template <class T>
T* FindLocal() {
    return LocalStore::Current() ? LocalStore::Current()->Find<T>() : nullptr;
}

/// The current run's `T`, default-constructed on first use. This is where class-wide state lives, in place of statics.
template <class T>
T& Local() {
    if (T* value = FindLocal<T>()) return *value;
    if constexpr (std::is_default_constructible_v<T>) {
        if (LocalStore::Current()) return LocalStore::Current()->Make<T>();
    }
    LocalStore::ThrowMissing();
}

} // namespace Quillmere
