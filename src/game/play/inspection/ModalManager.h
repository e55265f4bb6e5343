#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/foundation/ui/UIAssetUtils.h"
#include "game/play/vehicles/SheetHooks.h"

namespace Quillmere {

class Button;
class Canvas;
class Image;
class ModalPreviewCamera;
class RawImage;
class Text;
class VehicleController;
class VehicleGlowController;
class VehicleSelector;
struct TextTheme;

/// The inspection sheet: a vehicle's picture, countdown and papers, and the buttons that pass or report it. It is built
/// once, and shows whichever waiting vehicle the selector holds.
class ModalManager : public Component, public UI::CloseSpriteSource, public SheetHooks {
public:
    bool debugLogs = false;
    /// An authored sheet may supply these; otherwise they are built.
    Ref<SceneObject> modalPanel;
    Ref<SceneObject> vehiclePreviewWindow;
    Ref<Text> vehicleInfoText;
    Ref<Text> driverInfoText;
    Ref<Button> reportButton;
    Ref<Button> passButton;

    bool showModalOnVehicleSelect = true;
    /// The scene's, when absent.
    Ref<Canvas> gameCanvas;
    Sprite leftTimerIcon;
    Sprite closeModalSprite;
    /// False shows the vehicle's sprite in place of the live picture.
    bool useRealtimePreview = true;
    std::shared_ptr<const TextTheme> textTheme;

    /// For reading.
    Ref<VehicleController> currentSelectedVehicle;
    bool isModalOpen = false;

    /// The tutorial may put an explanation first.
    void OpenModal(Ref<VehicleController> vehicle);
    void CloseModal();
    void OnVehicleTimedOut(Ref<VehicleController> vehicle) override;
    bool IsModalOpen() const { return isModalOpen; }
    Ref<VehicleController> GetCurrentVehicle() const { return currentSelectedVehicle; }

    void UpdateVehicleInfo(Ref<VehicleController> vehicle) const;
    void UpdateDriverInfo(Ref<VehicleController> vehicle) const;
    void OnLocaleChangedForModal() const;

    void OnReportButtonClicked() { Decide(false); }
    void OnPassButtonClicked() { Decide(true); }
    void OnCloseModalButtonClicked();
    static bool CheckDecisionCorrectness(Ref<VehicleController> vehicle, bool approved);
    /// Reputation, points, the vehicle's release and its glow.
    static void ApplyDecisionEffects(Ref<VehicleController> vehicle, bool approved, bool decisionCorrect);
    void TryApplyTutorialButtonForcing(Ref<VehicleController> vehicle) const;

    Sprite CloseSprite() const override { return closeModalSprite; }
    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void BuildSheet();
    void BuildPicture(ObjectArg content);
    void BuildCountdown(ObjectArg content);
    void BuildPapers(ObjectArg content);
    void BuildButtons(ObjectArg content);
    void WireButtons();
    const TextTheme& Theme() const;

    void FollowSelection();
    void SuspendGlow(Ref<VehicleController> vehicle);
    void RestoreGlow();
    void ShowPicture(Ref<VehicleController> vehicle);
    void UpdatePreviewTimer(Ref<VehicleController> vehicle);
    void Decide(bool approved);

    void CheckModalInitialState() const;

    Ref<VehicleSelector> _vehicleSelector;
    Ref<ModalPreviewCamera> _previewHelper;
    Ref<Image> _spritePreview;
    Ref<RawImage> _vehicleRealtimeRawImage;
    Ref<Text> _modalTimerText;
    /// What the countdown reads, in tenths of a second.
    int _shownTenths = 0;
    Ref<VehicleGlowController> _lastSelectedGlow;
    bool _lastSelectedGlowEnabled = false;
    bool _isSystemReady = false;
};

} // namespace Quillmere
