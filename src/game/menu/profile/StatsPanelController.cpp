/*
 * Writes a `StatsSnapshot` into the statistics panel. `OnEnable` subscribes to the stats service
 * and draws once; from then on each update, and each reset, goes through `Refresh`, which writes
 * the figures and then the recent matches, as rows or as one line of text. The score, time stamp
 * and duration of a match are found at the same index of three separate lists, with the newest
 * match last. Before either form is drawn, missing and invalid stamps are filled in inside the
 * snapshot.
 */
#include "game/menu/profile/StatsPanelController.h"

#include "engine/Engine.h"
#include "engine/device/WallClock.h"
#include "game/foundation/ui/PartAt.h"
#include "game/menu/common/ListKit.h"
#include "game/progression/stats/StatsBootstrap.h"

namespace Quillmere::Stats {

namespace {

/// Between the dates that are made up for matches without one.
constexpr std::int64_t kStampStepSeconds = 60;
constexpr int kHoursOnTheDial = 12;

// The dashes are what the single placeholder row shows when no match has been recorded.
struct MatchTexts {
    std::string date = "-";
    std::string score = "-";
    std::string duration = "-";
};

std::int64_t StepsAgo(int steps) {
    return WallClock().UnixSeconds() - kStampStepSeconds * steps;
}

void FillMissingStamps(StatsSnapshot& snapshot) {
    std::vector<std::int64_t>& stamps = snapshot.lastMatchTimestamps;
    // Missing stamps are taken to belong to the oldest matches, so they go in at the front and
    // those present stay aligned with the last scores. Afterwards there is at least one stamp for
    // each score, which `TextsOf` relies on when it indexes.
    for (int steps = Count(snapshot.lastScores) - Count(stamps); steps > 0; --steps) {
        stamps.insert(stamps.begin(), StepsAgo(steps));
    }
}

/// Gives each stamp that is not valid the value of `guess(position)`, from the front.
void RepairStamps(std::vector<std::int64_t>& stamps, const std::function<std::int64_t(int)>& guess) {
    // Runs from the front and writes in place, so a guess for one position can build on the stamp
    // before it, which is already valid by then.
    for (int i = 0; i < Count(stamps); ++i) {
        if (stamps[i] <= 0) stamps[i] = guess(i);
    }
}

/// The stamps must have been filled.
MatchTexts TextsOf(const StatsSnapshot& snapshot, int match) {
    const std::vector<std::int64_t>& durations = snapshot.lastMatchDurations;
    // Durations are not filled up as stamps are, so a match beyond the end of that list counts as
    // 0 seconds.
    return {StatsPanelController::FormatDate(snapshot.lastMatchTimestamps[match]),
            std::to_string(snapshot.lastScores[match]),
            StatsPanelController::FormatDurationShort(match < Count(durations) ? durations[match] : 0)};
}

void Write(Ref<Text> text, std::string_view value) {
    if (text) text->SetText(value);
}

/// Copies what a row is made of: its place, its layout, its texts and its image.
Ref<SceneObject> CopyElement(const SceneObject& original, ObjectArg parent) {
    // The hidden state is not carried over, which is why copies of the hidden template can be
    // seen. The name is kept, since `AddRow` finds the cells by it.
    const auto copy = Ui::Group(parent, original.Name());
    if (const auto rect = original.Get<UiRect>()) {
        copy.Anchors(rect->AnchorMin(), rect->AnchorMax()).Pivot(rect->Pivot());
        copy.At(rect->AnchoredPosition()).SizeDelta(rect->SizeDelta());
    }
    if (const auto element = original.Get<LayoutElement>()) copy.Sizes(element->sizes);
    if (const auto group = original.Get<LayoutGroup>()) copy.With<LayoutGroup>()->settings = group->settings;
    if (const auto image = original.Get<Image>())
        copy.With<Image>().Tint(image->color).Mode(image->mode)->sprite = image->sprite;
    if (const auto text = original.Get<Text>()) {
        // Takes the look of the text but not its wording; `AddRow` writes that for the three
        // cells.
        copy.With<Text>().Tint(text->color)->style = text->style;
        copy.With<Text>()->underlay = text->underlay;
    }
    for (const SceneObject* child : original.Children()) CopyElement(*child, copy);
    return &copy.Object();
}

void AddRow(const SceneObject& rowTemplate, ObjectArg content, const MatchTexts& texts, Color tint) {
    const Ref<SceneObject> row = CopyElement(rowTemplate, content);
    row->SetName("ScoreRow");
    row->GetOrAdd<Image>()->color = tint;
    Write(PartAt<Text>(row, "Date"), texts.date);
    Write(PartAt<Text>(row, "Score"), texts.score);
    Write(PartAt<Text>(row, "Duration"), texts.duration);
}

} // namespace

void StatsPanelController::Describe(Schema& schema) {
    schema.Field("matchesText", matchesText).Field("bestScoreText", bestScoreText).Field("playtimeText", playtimeText);
    schema.Field("challengesText", challengesText).Field("correctReportsText", correctReportsText);
    schema.Field("coinsEarnedText", coinsEarnedText).Field("coinsSpentText", coinsSpentText);
    schema.Field("totalScoreText", totalScoreText).Field("lastScoresText", lastScoresText);
    schema.Field("lastScoresScroll", lastScoresScroll).Field("lastScoresContent", lastScoresContent);
    schema.Field("lastScoreItemTemplate", lastScoreItemTemplate);
}

void StatsPanelController::OnEnable() {
    IStatsService& stats = StatsBootstrap::Ensure();
    // The snapshot passed along is const, while `Refresh` may repair stamps, so the callback
    // fetches the service's own. `OnDisable` undoes this connection.
    stats.OnStatsUpdated.Connect(*this, [this, &stats](const StatsSnapshot&) { Refresh(stats.GetSnapshot()); });
    Refresh(stats.GetSnapshot());
}

void StatsPanelController::OnDisable() {
    if (IStatsService* stats = StatsBootstrap::Instance()) stats->OnStatsUpdated.Disconnect(*this);
}

void StatsPanelController::OnClickResetStats() const {
    IStatsService* stats = StatsBootstrap::Instance();
    if (!stats) return;
    stats->Reset();
    // Tracked after the reset, as the reset would otherwise wipe its effect.
    stats->Track(GameEventNames::SessionStart);
    Refresh(stats->GetSnapshot());
}

void StatsPanelController::Refresh(StatsSnapshot& snapshot) const {
    ShowFigures(snapshot);
    // Rows need both the content and the template; with either one absent the single line is used,
    // if there is one.
    if (lastScoresContent && lastScoreItemTemplate) {
        ShowMatchRows(snapshot);
    } else if (lastScoresText) {
        ShowMatchLine(snapshot);
    }
}

void StatsPanelController::ShowFigures(const StatsSnapshot& snapshot) const {
    Write(matchesText, std::to_string(snapshot.matches));
    Write(bestScoreText, std::to_string(snapshot.bestScore));
    Write(playtimeText, FormatPlaytime(snapshot.playtime_s));
    Write(challengesText, std::to_string(snapshot.challengesCompleted));
    Write(correctReportsText, std::to_string(snapshot.correctReports));
    Write(coinsEarnedText, std::to_string(snapshot.coinsEarned));
    Write(coinsSpentText, std::to_string(snapshot.coinsSpent));
    Write(totalScoreText, std::to_string(snapshot.totalScore));
}

void StatsPanelController::ShowMatchRows(StatsSnapshot& snapshot) const {
    FillMissingStamps(snapshot);
    std::vector<std::int64_t>& stamps = snapshot.lastMatchTimestamps;
    RepairStamps(stamps, [&](int i) {
        // Each guess lies 60 seconds after its predecessor, and the first is set so that a wholly
        // invalid list ends now: three zeros become now - 120, now - 60 and now. The saturating
        // addition keeps a huge predecessor from overflowing.
        return i > 0 ? SaturatingAdd(stamps[i - 1], kStampStepSeconds) : StepsAgo(Count(stamps) - 1);
    });

    if (lastScoresText) lastScoresText->Hide();
    // The template lives in the same content as the rows and is copied again below, so it is named
    // here as the child to keep.
    Ui::ClearRows(lastScoresContent, lastScoreItemTemplate);
    const int matches = Count(snapshot.lastScores);
    if (matches == 0) AddRow(*lastScoreItemTemplate, lastScoresContent, {}, Palette::kStripe);
    // Only one row is marked as the best, and a best of 0 marks none. With the scores 50, 80, 80
    // and a best of 80, the newest 80 is marked and the older one keeps its stripe.
    bool bestIsUnmarked = snapshot.bestScore > 0;
    for (int row = 0; row < matches; ++row) {
        // Turns the order round so that the newest match is on top: of three matches, row 0 shows
        // index 2 and row 2 shows index 0.
        const int match = matches - 1 - row;
        const bool isBest = bestIsUnmarked && snapshot.lastScores[match] == snapshot.bestScore;
        if (isBest) bestIsUnmarked = false;
        const Color stripe = row % 2 == 0 ? Palette::kRow : Palette::kStripe;
        AddRow(*lastScoreItemTemplate, lastScoresContent, TextsOf(snapshot, match), isBest ? Palette::kOwnRow : stripe);
    }
    if (lastScoresScroll) lastScoresScroll->ScrollToTop();
}

void StatsPanelController::ShowMatchLine(StatsSnapshot& snapshot) const {
    FillMissingStamps(snapshot);
    std::vector<std::int64_t>& stamps = snapshot.lastMatchTimestamps;
    // Depends on the position alone, not on the neighbours: three invalid stamps become 180, 120
    // and 60 seconds ago. Unlike the rows, the line runs from oldest to newest.
    RepairStamps(stamps, [&](int i) { return StepsAgo(Count(stamps) - i); });

    std::vector<std::string> entries;
    for (int match = 0; match < Count(snapshot.lastScores); ++match) {
        const MatchTexts texts = TextsOf(snapshot, match);
        entries.push_back(fmt::format("{} • {} ({})", texts.date, texts.score, texts.duration));
    }
    lastScoresText->SetText(entries.empty() ? "-" : Join(entries, ", "));
}

std::string StatsPanelController::FormatDate(std::int64_t unixSeconds) {
    if (unixSeconds <= 0) return "-";
    const DateTime local = WallClock().ToLocal(unixSeconds);
    const std::string date = Locale().ShortDate(local.date);
    if (Locale().Selected() != "en-US") return fmt::format("{} {}:{:02}", date, local.hour, local.minute);
    // Maps the 24 hours onto 1 to 12: hour 0 gives (0 + 11) % 12 + 1 = 12, and hour 13 gives 24 %
    // 12 + 1 = 1. AM or PM is still chosen by the original hour.
    const int hour = (local.hour + kHoursOnTheDial - 1) % kHoursOnTheDial + 1;
    return fmt::format("{} {}:{:02} {}", date, hour, local.minute, local.hour < kHoursOnTheDial ? "AM" : "PM");
}

} // namespace Quillmere::Stats
