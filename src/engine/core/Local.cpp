#include "engine/core/Local.h"

#include <atomic>
#include <stdexcept>

namespace Quillmere {

LocalStore::LocalStore() : _previous(std::exchange(current, this)) {}

LocalStore::~LocalStore() {
    // A destructor may make another value, which then goes next.
    while (!_creationOrder.empty()) {
        const auto [slot, deleter] = _creationOrder.back();
        _creationOrder.pop_back();
        deleter(std::exchange(_values[slot], nullptr));
    }
    current = _previous;
}

void LocalStore::ThrowMissing() {
    throw std::logic_error("A service was used outside a running game");
}

std::size_t LocalStore::NextSlot() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void LocalStore::Put(std::size_t slot, void* value, Deleter deleter) {
    if (slot >= _values.size()) _values.resize(slot + 1);
    if (_values[slot]) {
        deleter(value);
        throw std::logic_error("A service was started twice");
    }
    _values[slot] = value;
    _creationOrder.emplace_back(slot, deleter);
}

} // namespace Quillmere
