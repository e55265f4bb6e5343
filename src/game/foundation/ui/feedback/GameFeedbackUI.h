#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Singleton.h"
#include "game/foundation/ui/feedback/FeedbackStyle.h"

namespace Quillmere {

class CanvasGroup;
class Image;
class Text;

/// The feedback popups: a bottom panel for the results of decisions, and a top panel for everything else. Each shows
/// one popup at a time, a new one cutting the last one off, and neither takes touches.
class GameFeedbackUI : public Singleton<GameFeedbackUI>, public FeedbackStyle {
public:
    enum class FeedbackType { Success, Error, Warning, Info, Jam, EmergencyExpired };
    friend constexpr auto EnumNames(FeedbackType) {
        return std::array{"Success", "Error", "Warning", "Info", "Jam", "EmergencyExpired"};
    }

    /// The right text of a correct decision that completes a streak.
    static constexpr std::string_view kReputationGained = "+1 REP";

    GameFeedbackUI();
    ~GameFeedbackUI() override;

    /// Makes the component on a new object that covers a canvas.
    static Ref<GameFeedbackUI> CreateUnder(ObjectArg canvas);

    /// An authored bottom panel, in place of the one built in code.
    Ref<Text> feedbackText;
    Ref<Text> detailText;
    Ref<Text> reputationText;
    Ref<Text> bottomLeftText;
    Ref<Text> bottomRightText;
    Ref<Image> leftFeedbackIcon;
    Ref<CanvasGroup> canvasGroup;
    bool autoCreateUI = true;

    // The top panel. Extra information that holds a loss such as "-3" shows it as the badge of lost reputation.
    void ShowFeedback(FeedbackType type, std::string_view title, std::string_view details,
                      std::string_view extraInfo = {});
    /// Stays until it is hidden or replaced.
    void ShowTopPersistent(FeedbackType type, std::string_view title, std::string_view details,
                           const Sprite& overrideSprite = {});
    void ShowLaneOvercrowdingWarning(int lane, int vehicleCount);
    void ShowVehicleTimeoutWarning(std::string_view brand, std::string_view model);
    void HideTopFeedback();
    /// A timed top popup is fading in, holding or fading out.
    bool IsTopTimedShowing() const;

    // The bottom panel.
    void ShowCorrectDecision(std::string_view details, std::string_view pointsText, std::string_view rightText,
                             const std::optional<std::string>& customTitle = {});
    void ShowCorrectDecision(std::string_view pointsText, std::string_view rightText);
    void ShowDecisionFeedback(FeedbackType type, std::string_view title, std::string_view details,
                              std::string_view reputationInfo);
    void ShowIncorrectDecision(std::string_view errorDetails);
    void HideFeedback();
    bool IsShowing() const;

    void HideAllFeedback();
    void SetTextTheme(std::shared_ptr<const TextTheme> theme) { textTheme = std::move(theme); }
    void RefreshSprites();

    /// The extra information of a penalty that took `points` of reputation; empty when it took none.
    static std::string ReputationLossText(int points);

    void Describe(Schema& schema) override;

private:
    struct Panels;

    void OnCreate() override;
    void AdoptAuthoredLayout();
    Sprite SpriteOf(FeedbackType type) const;
    Color ColorOf(FeedbackType type) const;
    void FillTopPanel(FeedbackType type, const Sprite& sprite, std::string_view title, std::string_view details);
    void FillAuthoredLayout(FeedbackType type, std::string_view title, std::string_view details);

    std::unique_ptr<Panels> _panels;
};

} // namespace Quillmere
