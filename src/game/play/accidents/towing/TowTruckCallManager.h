#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Names.h"
#include "engine/core/Signal.h"
#include "engine/scene/Singleton.h"

namespace Quillmere::Accidents {

class AccidentController;

/// The press-and-hold behind the tow button. Progress fills while the button is held and drains when it is let go; a
/// full hold sends a truck to the site furthest down the road, unless a free vehicle stands in its way. It runs on game
/// time, and outlives scenes and matches with its progress.
class TowTruckCallManager : public Singleton<TowTruckCallManager> {
public:
    enum class CallState { Idle, Holding, Decaying, Completed };
    friend constexpr auto EnumNames(CallState) { return std::array{"Idle", "Holding", "Decaying", "Completed"}; }

    static constexpr std::string_view Fail_NoManager = "no_manager";
    static constexpr std::string_view Fail_NoAccidents = "no_accidents";
    /// Every site has its truck on the way.
    static constexpr std::string_view Fail_NoActive = "no_active";
    /// No site has a vehicle left.
    static constexpr std::string_view Fail_NoBest = "no_best";
    static constexpr std::string_view Fail_Blocked = "blocked";
    static constexpr std::string_view Fail_Dispatch = "dispatch_fail";

    bool enableVibration = true;
    /// These two count only while there is no accident manager.
    float holdDurationRequired = 2.5f;
    float fallbackDecayDuration = 1;
    bool debugLogs = false;

    Signal<> OnHoldStarted;
    Signal<float> OnProgressChanged;
    /// Carries the reason.
    Signal<std::string_view> OnCallFailed;
    /// Carries the site's id and its number of vehicles.
    Signal<const std::string&, int> OnCallSucceeded;

    /// Goes on from the progress that is left.
    void BeginHold();
    /// `cancelled` is true when the finger slid off the button.
    void EndHold(bool cancelled);
    CallState CurrentState() const { return _state; }
    float Progress01() const { return _currentProgress; }
    bool IsHolding() const { return _state == CallState::Holding; }

    void RegisterAccidentDispatched(Ref<AccidentController> site);
    void OnAccidentResolved(Ref<AccidentController> site);

    /// The endings of a full hold. Each leaves the bar empty.
    void ReportSelectionFail(std::string_view reason);
    void ReportSelectionSuccess(const std::string& targetId, int vehicleCount);
    void ResetProgressInternal();

    void Describe(Schema& schema) override;

private:
    void OnCreate() override { ClaimLastingInstance(); }
    void OnStart() override;
    void OnUpdate() override;

    void LoadConfig();
    float HoldSeconds() const;
    float DrainFactor() const;
    void Fill();
    void Drain();
    void Vibrate() const;

    void SelectAndDispatch();
    void Dispatch(AccidentController& site);
    static Routine ShowSelection(Ref<AccidentController> site);

    CallState _state = CallState::Idle;
    float _currentProgress = 0;
    int _lastVibrationSecond = -1;
    std::set<int> _dispatchedAccidents;
};

} // namespace Quillmere::Accidents
