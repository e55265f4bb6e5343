/*
 * Fills a scrolling list with the active missions, grouped by period, and handles their claim
 * buttons. Build and Rebuild both end in TryRebuild, which empties the list and adds a section for
 * each period that has missions. A click goes through OnClaim to the service, shows the outcome
 * and then rebuilds the whole list, so rows are never updated in place. The missions come from
 * MissionsService, and without it the list shows only its empty message.
 */
#include "game/menu/missions/MissionsPanelBuilder.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/core/GuardedStep.h"
#include "engine/device/WallClock.h"
#include "game/foundation/localization/UiText.h"
#include "game/foundation/ui/feedback/GameFeedbackUI.h"
#include "game/menu/common/Durations.h"
#include "game/menu/common/ListKit.h"
#include "game/menu/missions/CoinFlyUpEffect.h"
#include "game/progression/missions/MissionsService.h"

namespace Quillmere::UI::MissionsPanelBuilder {

using namespace Missions;

namespace {

/// Darker than the green of the buttons, so that the small count can be read on it.
constexpr Color kBarFillColor = Palette::Hex(0x23924c);

struct Section {
    MissionPeriod period;
    std::string_view key;
    std::string_view fallback;
};

// The sections appear in the list in this order.
constexpr std::array kSections{
    Section{MissionPeriod::Daily, "missions_section_daily", "Diarias"},
    Section{MissionPeriod::Weekly, "missions_section_weekly", "Semanales"},
    Section{MissionPeriod::Monthly, "missions_section_monthly", "Mensuales"},
};

// Declared ahead because OnClaim rebuilds the list whose rows call OnClaim.
void TryRebuild(ObjectArg content);

void ShowRewardPopup(int reward) {
    if (const auto popups = GameFeedbackUI::Instance()) {
        popups->ShowFeedback(GameFeedbackUI::FeedbackType::Success,
                             UiText("missions_reward_title", "¡Recompensa obtenida!"),
                             UiAmount("missions_reward_detail", "+{amount} brevins", reward));
    }
    // Logged even when there is no feedback UI to show the popup.
    Log::Info("💰 Misión reclamada: +{} brevins", reward);
}

void ShowNoRoomPopup() {
    if (const auto popups = GameFeedbackUI::Instance()) {
        popups->ShowFeedback(GameFeedbackUI::FeedbackType::Warning,
                             UiText("missions_no_room_title", "No has recibido brevins"),
                             UiText("missions_no_room_detail", "Tu monedero está lleno. Reclama cuando tengas sitio."));
    }
}

// The row that holds the clicked button is destroyed by the rebuild at the end, so the button and
// the id are used only before it.
void OnClaim(Ref<SceneObject> content, Ref<Button> button, std::string_view missionId) {
    const std::optional<int> reward = TryClaim(missionId);
    // An empty optional compares as not greater than 0, so a claim that was not due skips both
    // branches and only refreshes the list. A claim of 0 takes the second one, as the wallet had
    // no room.
    if (reward > 0) {
        // The coins need the button's place on the screen, so they start before the rebuild. Each
        // step is guarded on its own, so that a fault in the show does not keep the list from
        // being refreshed.
        GuardedStep("Error creando efecto fly-up", [&] { CoinFlyUpEffect::Create(button, *reward); });
        GuardedStep("Error mostrando popup de recompensa", [&] { ShowRewardPopup(*reward); });
    } else if (reward) {
        GuardedStep("Error mostrando popup de recompensa", ShowNoRoomPopup);
    }
    TryRebuild(content);
}

void AddSectionHeader(ObjectArg content, const Section& section, std::int64_t resetUnixSeconds) {
    const auto header = Ui::Group(content, "SectionHeaderContainer").Sizes({.minHeight = 80, .preferredHeight = 80});
    const auto title = Ui::Cell(header, "SectionTitle", 56, Align::Left).Anchors({0.02f, 0}, {0.6f, 1});
    title.Tint(Palette::kAmber)->Bind({"UI", section.key, section.fallback});
    const auto timer = Ui::Cell(header, "SectionTimer", 42, Align::Right).Anchors({0.6f, 0}, {0.98f, 1});
    // The time left is worked out once, from the reset time less the present time, both in Unix
    // seconds.
    timer.Tint(Palette::kMutedText)->SetText(Durations::TimeLeft(resetUnixSeconds - WallClock().UnixSeconds()));
}

void AddTexts(ObjectArg row, const MissionDef& mission) {
    // A mission without a key of its own gets one made from its id: id "d1" and part "title" give
    // "mission.d1.title".
    const auto keyOr = [&](const std::string& key, std::string_view part) {
        return key.empty() ? fmt::format("mission.{}.{}", mission.id, part) : key;
    };
    const auto title = Ui::Cell(row, "Title", 48, Align::Left).Anchors({0.02f, 0.54f}, {0.68f, 0.92f});
    title->Bind({"Missions", keyOr(mission.titleKey, "title"), "Misión"});

    // The goal serves as fallback text only for a mission with neither a description key nor an
    // id, and only if its target is at least 1.
    const bool hasKey = !mission.descKey.empty() || !mission.id.empty();
    const std::string goal = hasKey || mission.target < 1 ? "" : fmt::format("Objetivo: {}", mission.target);
    const auto description =
        Ui::Cell(row, "Description", 36, Align::Left).Anchors({0.02f, 0.16f}, {0.68f, 0.5f}).At({0, 12});
    description.Tint(Palette::kCream)->Bind({"Missions", keyOr(mission.descKey, "desc"), goal});
}

void AddProgressBar(ObjectArg row, const MissionState& mission) {
    const auto bar = Ui::Card(row, "BarBg").Anchors({0.02f, 0.05f}, {0.66f, 0.12f}).Offsets({0, 2}, {0, 20});
    // The ratio is the right anchor of the fill, so 0.4 covers 40 percent of the bar at whatever
    // width it has.
    Ui::Card(bar, "BarFill", kBarFillColor).Anchors({0, 0}, {mission.Ratio(), 1});
    const int target = mission.def->target;
    // Without a target there is nothing to count towards, so the bar stays without a label.
    if (target < 1) return;
    // Progress beyond the target is capped: 12 of 10 reads "10/10".
    const std::string count = fmt::format("{}/{}", std::min(mission.progress->value, target), target);
    Ui::Label(bar, "BarLabel", count).Size(28).Stretch().Shadowed();
}

void AddMissionRow(Ref<SceneObject> content, const MissionState& mission) {
    const auto row = Ui::ListRow(content, "MissionRow", 160);
    AddTexts(row, *mission.def);
    AddProgressBar(row, mission);
    const auto claim = Ui::RowButton(row, "ClaimButton", {"Missions", "claim_button", "Reclamar"});
    claim.Anchors({0.72f, 0.2f}, {0.98f, 0.8f});
    claim.OnClick([content, claim, id = mission.def->id] { OnClaim(content, claim, id); });
    // A claimedAtEpoch of 0 means not yet claimed; a mission already claimed keeps its row, but
    // its button is not available.
    Ui::SetAvailable(claim, mission.progress->claimable && mission.progress->claimedAtEpoch == 0);
}

void AddSection(ObjectArg content, const Section& section, IMissionsService& missions) {
    std::vector<MissionState> members = missions.GetActive();
    std::erase_if(members, [&](const MissionState& mission) { return mission.def->period != section.period; });
    // A period without missions gets no header either.
    if (members.empty()) return;
    AddSectionHeader(content, section, missions.GetNextResetEpochSeconds(section.period));
    for (const MissionState& mission : members) AddMissionRow(content.Get(), mission);
}

void TryRebuild(ObjectArg content) {
    if (!content) return;
    content->DestroyChildren();
    if (const auto missions = MissionsService::Instance()) {
        for (const Section& section : kSections) AddSection(content, section, *missions);
    }
    // Covers both a missing service and a service with no missions in any of the sections.
    if (content->Children().empty())
        Ui::ListMessage(content).Size(50)->Bind({"UI", "missions_empty", "No hay misiones"});
}

} // namespace

Ref<SceneObject> Build(ObjectArg parent) {
    const auto panel = Ui::Group(parent, "MissionsPanel").Stretch();
    const auto list = Ui::ScrollList(panel, "MissionsScroll", 12).Stretch();
    list->content->Get<LayoutGroup>()->settings.padding = {10, 10, 10, 10};
    // The list is filled at once, so a new panel needs no Rebuild before it is shown.
    TryRebuild(list->content);
    return &panel.Object();
}

void Rebuild(ObjectArg panel) {
    // The path follows the scroll list that Build names "MissionsScroll"; renaming it there would
    // leave the list unrefreshed.
    if (panel) TryRebuild(panel->FindChild("MissionsScroll/Viewport/Content"));
}

// A missing service gives the same empty result as a claim that was not due.
std::optional<int> TryClaim(std::string_view missionId) {
    const auto missions = MissionsService::Instance();
    return missions ? missions->TryClaim(missionId) : std::nullopt;
}

} // namespace Quillmere::UI::MissionsPanelBuilder
