#include "engine/core/Signal.h"

#include <algorithm>

namespace Quillmere {

struct SignalBase::Slot {
    const Owner* owner = nullptr;
    Owner::Watch watch;
    ErasedHandler handler;
    bool connected = true;

    bool IsLive() const { return connected && (!owner || !watch.expired()); }
};

SignalBase::~SignalBase() {
    Clear();
}

void SignalBase::Disconnect(const Owner& owner) {
    if (!_slots) return;
    for (const auto& slot : *_slots) {
        if (slot->owner == &owner) slot->connected = false;
    }
}

void SignalBase::Clear() {
    if (!_slots) return;
    for (const auto& slot : *_slots) slot->connected = false;
    _slots.reset();
}

bool SignalBase::IsConnected(const Owner& owner) const {
    return _slots &&
           std::ranges::any_of(*_slots, [&](const auto& slot) { return slot->owner == &owner && slot->IsLive(); });
}

void SignalBase::Add(const Owner* owner, ErasedHandler handler) {
    auto slots = _slots ? std::make_shared<Slots>(*_slots) : std::make_shared<Slots>();
    std::erase_if(*slots, [](const auto& slot) { return !slot->IsLive(); });
    slots->push_back(
        std::make_shared<Slot>(Slot{owner, owner ? owner->Watched() : Owner::Watch{}, std::move(handler)}));
    _slots = std::move(slots);
}

void SignalBase::Call(void* arguments) const {
    const auto slots = _slots;
    if (!slots) return;
    for (const auto& slot : *slots) {
        if (slot->IsLive()) Guarded([&] { slot->handler(arguments); });
    }
}

} // namespace Quillmere
