#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Owner.h"

namespace Quillmere {

/// The part of `Signal` that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    ~SignalBase();
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    void Disconnect(const Owner& owner);
    void Clear();
    bool IsConnected(const Owner& owner) const;

protected:
    using ErasedHandler = std::function<void(void* arguments)>;

    void Add(const Owner* owner, ErasedHandler handler);
    void Call(void* arguments) const;

private:
    struct Slot;
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<const Slots> _slots; // replaced, never changed, so that an emission can keep walking its own list
};

/// An event. Handlers run in the order they were connected; one that throws is logged and the rest still run. A handler
/// may connect, disconnect or destroy the signal: handlers added meanwhile wait for the next emission.
template <class... Args>
class Signal : public SignalBase {
public:
    /// The subscription ends with its owner.
    template <class Handler>
    void Connect(const Owner& owner, Handler handler) {
        Add(&owner, Erase(std::move(handler)));
    }

    /// The subscription lasts as long as the signal, so the handler must hold nothing that ends sooner.
    template <class Handler>
    void Connect(Handler handler) {
        Add(nullptr, Erase(std::move(handler)));
    }

    void Emit(Args... args) const {
        std::tuple<Args&...> arguments{args...};
        Call(&arguments);
    }

private:
    template <class Handler>
    static ErasedHandler Erase(Handler handler) {
        return [handler = std::move(handler)](void* arguments) mutable {
            std::apply(handler, *static_cast<std::tuple<Args&...>*>(arguments));
        };
    }
};

} // namespace Quillmere
