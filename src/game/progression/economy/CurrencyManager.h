#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Singleton.h"
#include "game/progression/economy/EconomyServiceLocator.h"

namespace Quillmere::Economy {

/// The player's money. Reasons, sources and sinks are free texts for listeners, analytics and statistics.
class ICurrencyManager {
public:
    using Note = std::optional<std::string_view>;

    /// The currency, the signed change and the reason, once the new balance is stored.
    Signal<std::string_view, int, std::string_view> OnBalanceChanged;

    virtual int GetBalance() const = 0;
    /// False for an amount of 0 or less, too.
    virtual bool CanSpend(int amount) const = 0;
    virtual bool Spend(int amount, Note reason, Note sink) = 0;
    /// Credits as much of the amount as fits under the cap, and gives what it credited: 0 when nothing fits.
    virtual int Earn(int amount, Note reason, Note source) = 0;

protected:
    ~ICurrencyManager() = default;
};

/// Keeps the balance of brevins between 0 and a configured cap, and stores and reports every change.
class CurrencyManager : public Singleton<CurrencyManager>,
                        public ICurrencyManager,
                        public Services::Economy::ICurrencyService {
public:
    static constexpr std::string_view CurrencyId = "brevins";

    int GetBalance() const override { return _balance; }
    bool CanSpend(int amount) const override { return amount > 0 && _balance >= amount; }
    bool Spend(int amount, Note reason, Note sink) override;
    int Earn(int amount, Note reason, Note source) override;

    void SubscribeBalanceChanged(const Owner& owner, BalanceHandler handler) override;
    void UnsubscribeBalanceChanged(const Owner& owner) override { OnBalanceChanged.Disconnect(owner); }

    /// Neither stores nor announces the change.
    void ClampToCap();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ApplyRC();
    void OnRCUpdated();
    void LoadState();
    void SaveState() const;

    int _balance = 0;
    /// The largest balance allowed; a configured cap of 0 or below allows any.
    int _cap = 0;
};

} // namespace Quillmere::Economy
