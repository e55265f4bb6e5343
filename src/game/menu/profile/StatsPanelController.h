#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "game/menu/common/Durations.h"

namespace Quillmere {
class ScrollView;
class Text;
class UiRect;
} // namespace Quillmere

namespace Quillmere::Stats {

struct StatsSnapshot;

/// Shows the lifetime figures and the last matches, and keeps them current while it is shown. Any field may be empty.
class StatsPanelController : public Component {
public:
    Ref<Text> matchesText;
    Ref<Text> bestScoreText;
    Ref<Text> playtimeText;
    Ref<Text> challengesText;
    Ref<Text> correctReportsText;
    Ref<Text> coinsEarnedText;
    Ref<Text> coinsSpentText;
    Ref<Text> totalScoreText;

    Ref<ScrollView> lastScoresScroll;
    Ref<UiRect> lastScoresContent;
    /// A hidden row in the content, with an image and the texts "Date", "Score" and "Duration".
    Ref<SceneObject> lastScoreItemTemplate;
    /// Takes the matches as one line when there is no content or no template.
    Ref<Text> lastScoresText;

    /// Matches that have no valid date are given one, in the record itself, so that it stays the same from then on.
    void Refresh(StatsSnapshot& snapshot) const;
    void OnClickResetStats() const;

    static std::string FormatPlaytime(std::int64_t seconds) { return Durations::FromHours(seconds); }
    static std::string FormatDurationShort(std::int64_t seconds) { return Durations::FromMinutes(seconds); }
    /// The local date and time as the selected language writes them; "-" for 0 or less.
    static std::string FormatDate(std::int64_t unixSeconds);

    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowFigures(const StatsSnapshot& snapshot) const;
    void ShowMatchRows(StatsSnapshot& snapshot) const;
    void ShowMatchLine(StatsSnapshot& snapshot) const;
};

} // namespace Quillmere::Stats
