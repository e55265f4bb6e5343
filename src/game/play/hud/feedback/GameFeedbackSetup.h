#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/ui/feedback/FeedbackStyle.h"

namespace Quillmere {

class GameFeedbackUI;

/// Hands the authored sprites, timings and colours to the feedback popups, making them first when the scene has none.
/// It also carries their debug commands.
class GameFeedbackSetup : public Component, public FeedbackStyle {
public:
    static constexpr int kMainTextSize = 64;
    static constexpr int kDetailTextSize = 38;

    /// Only reported by the status command.
    int mainTextSize = kMainTextSize;
    int detailTextSize = kDetailTextSize;
    bool setupOnStart = true;

    void SetupGameFeedback();
    void ApplyConfigurationToFeedbackUI(GameFeedbackUI& popups) const;

    void Describe(Schema& schema) override;

private:
    void OnStart() override;

    bool HasBasicSprites() const { return successSprite && errorSprite && warningSprite; }
    void Preview(const std::function<void(GameFeedbackUI&)>& show) const;
    void QuickSetupRecommended();
    void CheckSystemStatus() const;
    void QuickTestCompleteSystem() const;
};

} // namespace Quillmere
