/*
 * Changes the balance in a fixed order: check, clamp to the cap, store, tell listeners, then
 * report to analytics and statistics. Credits also go to the missions. Earn and Spend share one
 * report routine, which takes its words from a Direction. The cap comes from the configuration at
 * creation and again on each update, when the balance is cut to fit.
 */
#include "game/progression/economy/CurrencyManager.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/progression/missions/MissionsService.h"
#include "game/progression/stats/StatsBootstrap.h"

namespace Quillmere::Economy {

namespace {

constexpr std::string_view kBalanceKey = "economy_brevins_balance";
constexpr int kDefaultCap = 99'999'999;
constexpr int kNoCap = std::numeric_limits<int>::max();
constexpr std::string_view kUnknown = "unknown";

/// The words in which a credit or a debit is reported.
struct Direction {
    std::string_view defaultReason;
    std::string_view partyKey;
    std::string_view analyticsEvent;
    std::string_view statsEvent;
};

constexpr Direction kCredit{"earn", "source", "economy_earn", Stats::GameEventNames::CurrencyEarned};
constexpr Direction kDebit{"spend", "sink", "economy_spend", Stats::GameEventNames::CurrencySpent};

// The amount is positive for credits and debits alike; the two balances show which way it went.
struct Transfer {
    int amount = 0;
    ICurrencyManager::Note reason;
    ICurrencyManager::Note party;
    int balanceBefore = 0;
    int balanceAfter = 0;
};

// An absent note and an empty one both give the fallback.
std::string_view FilledOr(ICurrencyManager::Note note, std::string_view fallback) {
    return note && !note->empty() ? *note : fallback;
}

void Report(const Direction& direction, const Transfer& transfer) {
    const std::string partyKey(direction.partyKey);
    Analytics::Track(direction.analyticsEvent, {{"currency", CurrencyManager::CurrencyId},
                                                {"amount", transfer.amount},
                                                {partyKey, FilledOr(transfer.party, kUnknown)},
                                                {"reason", FilledOr(transfer.reason, direction.defaultReason)},
                                                {"balance_before", transfer.balanceBefore},
                                                {"balance_after", transfer.balanceAfter}});
    Stats::Track(direction.statsEvent, {{"amount", transfer.amount}, {partyKey, transfer.party.value_or(kUnknown)}});
}

} // namespace

void CurrencyManager::OnCreate() {
    if (!ClaimLastingInstance()) return;
    // The cap has to be read first: LoadState clamps to it, and against the initial cap of 0 any
    // savings would become 0.
    ApplyRC();
    LoadState();
}

void CurrencyManager::OnEnable() {
    ConfigAccess::SubscribeUpdated(*this, [this](const auto&...) { OnRCUpdated(); });
}

void CurrencyManager::OnDisable() {
    ConfigAccess::UnsubscribeUpdated(*this);
}

int CurrencyManager::Earn(int amount, Note reason, Note source) {
    if (amount <= 0) return 0;
    const int before = _balance;
    // With a balance of 90 and a cap of 100, earning 25 gives 100 and credits 10. The saturating
    // sum keeps a huge amount from wrapping to a negative balance.
    const int after = Clamp(SaturatingAdd(before, amount), 0, _cap);
    if (after <= before) return 0;

    // Set and stored before the listeners run, so they read the new balance. They may earn or
    // spend in turn, which is why the report below uses the local values and not the member.
    _balance = after;
    SaveState();
    const int credited = Saturate<int>(std::int64_t{after} - before);
    OnBalanceChanged.Emit(CurrencyId, credited, reason.value_or(kCredit.defaultReason));
    Report(kCredit, {credited, reason, source, before, after});
    // The missions count what was credited, not what was asked for.
    Guarded([credited] { Missions::MissionsService::NotifyCurrencyEarned(credited); });
    return credited;
}

bool CurrencyManager::Spend(int amount, Note reason, Note sink) {
    // Also guarantees that the amount is between 1 and the balance, so the subtraction below can
    // neither overflow nor fall under 0.
    if (!CanSpend(amount)) return false;
    const int before = _balance;
    const int after = Clamp(before - amount, 0, _cap);

    _balance = after;
    SaveState();
    // Listeners get a negative change, while the report carries the positive amount.
    OnBalanceChanged.Emit(CurrencyId, -amount, reason.value_or(kDebit.defaultReason));
    Report(kDebit, {amount, reason, sink, before, after});
    return true;
}

void CurrencyManager::SubscribeBalanceChanged(const Owner& owner, BalanceHandler handler) {
    if (handler) OnBalanceChanged.Connect(owner, std::move(handler));
}

void CurrencyManager::ClampToCap() {
    _balance = Clamp(_balance, 0, _cap);
}

// A cap of 0 or below is taken for no cap: one mistaken remote value must not erase every player's savings.
void CurrencyManager::ApplyRC() {
    const int cap = ConfigAccess::GetInt(Config::Keys::kBalanceCap, kDefaultCap);
    _cap = cap > 0 ? cap : kNoCap;
}

// The cut balance is stored, so raising the cap again later does not bring back what a lower one
// removed.
void CurrencyManager::OnRCUpdated() {
    ApplyRC();
    ClampToCap();
    SaveState();
}

// A stored value that is negative or above the cap is corrected in memory, and reaches the
// preferences with the next save.
void CurrencyManager::LoadState() {
    _balance = Prefs().GetInt(kBalanceKey);
    ClampToCap();
}

void CurrencyManager::SaveState() const {
    Prefs().SetInt(kBalanceKey, _balance);
    Prefs().Save();
}

} // namespace Quillmere::Economy
