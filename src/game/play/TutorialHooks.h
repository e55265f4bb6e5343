#pragma once

#include <functional>

#include "engine/scene/Ref.h"

namespace Quillmere {

class VehicleController;

/// What a match asks of the tutorial and tells it. The default answers are those of a match without one.
class TutorialHooks {
public:
    /// The tutorial, or the default answers while there is none.
    static TutorialHooks& Current();

    /// Makes the tutorial when it does not exist yet. The application provides it; without it there is no tutorial.
    struct Factory {
        std::function<void()> ensure;
    };

    virtual bool IsRunning() const { return false; }
    virtual void StartTutorial() {}
    virtual void RestartTutorial() {}

    virtual bool IsSelectionBlockedNow() const { return false; }
    virtual bool ShouldDisableTimerFor(Ref<VehicleController> /*vehicle*/) const { return false; }
    virtual bool ShouldForceApproveOnly(Ref<VehicleController> /*vehicle*/) const { return false; }
    virtual bool ShouldForceReportOnly(Ref<VehicleController> /*vehicle*/) const { return false; }
    /// True when an explanation is due before the vehicle's sheet; `ShowPreSheetPopup` then shows it.
    virtual bool ShouldShowPreSheetPopup(Ref<VehicleController> /*vehicle*/) { return false; }
    virtual void ShowPreSheetPopup(const std::function<void()>& onContinue) { onContinue(); }

    virtual void OnVehicleEnteredCheckpoint(Ref<VehicleController> /*vehicle*/) {}
    virtual void NotifyVehicleTimeout(Ref<VehicleController> /*vehicle*/) {}
    virtual void NotifyFirstVehicleApproved(Ref<VehicleController> /*vehicle*/) {}
    virtual void NotifyVehicleApproved(Ref<VehicleController> /*vehicle*/) {}
    virtual void NotifySecondVehicleReported(Ref<VehicleController> /*vehicle*/) {}
    virtual void NotifyVehicleReported(Ref<VehicleController> /*vehicle*/) {}
    virtual void NotifyTrafficLightDecision(Ref<VehicleController> /*vehicle*/, bool /*wasReported*/) {}
    /// Takes the place of the game over while the tutorial runs.
    virtual void NotifyReputationZero() {}
    virtual void NotifyJamStarted() {}
    /// How long a jam countdown lasts that the configuration makes `configured` seconds long: the tutorial holds it to
    /// the length that its lesson is written for.
    virtual int JamCountdownSeconds(int configured) const { return configured; }
    virtual void NotifyLaneOvercrowding(int /*lane*/, int /*vehicleCount*/) {}

    virtual ~TutorialHooks() = default;
};

} // namespace Quillmere
