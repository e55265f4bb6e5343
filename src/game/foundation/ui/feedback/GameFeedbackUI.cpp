/*
 * Shows game messages on two panels, the bottom one for the outcome of a decision and the top one
 * for warnings and lasting notices. OnCreate builds the bottom panel in code or adopts one
 * authored in the scene, and builds the top one either way, so it has to run before anything is
 * shown. A show call picks the colour and sprite, fills the row, may turn part of a text into a
 * badge, and starts that panel's fader. Each panel has its own fader, so both can be up at once.
 */
#include "game/foundation/ui/feedback/GameFeedbackUI.h"

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "game/foundation/localization/UiText.h"
#include "game/foundation/ui/Kit.h"
#include "game/foundation/ui/TextTheme.h"
#include "game/foundation/ui/feedback/FeedbackFader.h"
#include "game/foundation/ui/feedback/FeedbackRow.h"

namespace Quillmere {

namespace {

constexpr Color kLossColor{1, 0.65f, 0, 1};
constexpr Color kGainColor{1, 0.85f, 0, 1};
constexpr float kBarOverhang = 10;
constexpr float kBarHeight = 160;
// With a share of 0.33 the reason takes about 79 of the 240, which leaves the main row about 161,
// close to the 160 it has alone.
constexpr float kBarWithReasonHeight = 240;
constexpr float kReasonShare = 0.33f;

// Font sizes without a theme.
constexpr int kTitleSize = 64;
constexpr int kDetailSize = 48;
constexpr int kReasonSize = 36;
constexpr int kCornerTextSize = 32;

constexpr FeedbackRow::Plan kTopPlan{"Top", "TopMainText", "TopDetailText", "TopRepLossValue", "TopRepLossLabel", 0.9f};
constexpr FeedbackRow::Plan kBottomPlan{"Bottom",           "BottomTitle",      "BottomPoints",
                                        "BottomRightUpper", "BottomRightLower", 0.85f};

/// A bar across the screen that grows from a height, upwards (`pivotY` 0) or downwards (1).
Ref<UiRect> BuildBar(ObjectArg parent, std::string_view name, float height, float pivotY, FeedbackFader& fader) {
    // Both anchors lie at one height, so SizeDelta alone decides how tall the bar is. SetReason
    // relies on that to resize it.
    const auto bar = Ui::Board(parent, name, kBarOverhang).Untouchable().Anchors({0.05f, height}, {0.95f, height});
    bar.Pivot({0.5f, pivotY}).SizeDelta({0, kBarHeight});
    // Attach records the present position as the resting one, so the bar has to be placed before
    // this.
    fader.Attach(bar.With<UiRect>(), bar.With<CanvasGroup>());
    return bar.With<UiRect>();
}

/// The bottom panel as it is built in code: the main row, and under it a reason row that shows when there is a reason.
struct DecisionPanel {
    DecisionPanel(ObjectArg parent, FeedbackFader& fader, const TextTheme* theme)
        : bar(BuildBar(parent, "GameFeedbackPanel", 0.02f, 0, fader)),
          mainRow(Ui::Group(bar, "BottomRowMain").Stretch()),
          row(mainRow, kBottomPlan) {
        row.SetTitleBold();
        // These sizes hold only without a theme, as ApplyTheme overrides them at the end.
        row.SetTextSizes(kTitleSize, kDetailSize);
        row.SetBadgeSizes(kTitleSize, kDetailSize);
        const auto reasonRow = Ui::Group(bar, "BottomRowReason").Anchors({0, 0}, {1, kReasonShare}).Hidden();
        reason = Ui::Label(reasonRow, "BottomReasonText")
                     .Anchors({0.02f, 0}, {0.98f, 1})
                     .Aligned(Align::Left)
                     .Size(kReasonSize)
                     .ShrinkToFit();
        ApplyTheme(theme);
    }

    // Runs again before each decision is shown, so changed theme values reach the next popup.
    // Without a theme the present sizes stay.
    void ApplyTheme(const TextTheme* theme) const {
        if (!theme) return;
        row.SetTextSizes(theme->feedbackMainTitleSize, theme->feedbackDetailSize);
        row.SetBadgeSizes(theme->feedbackMainTitleSize, theme->feedbackDetailSize);
        reason->style.size = static_cast<float>(theme->feedbackDetailSize);
        reason->style.characterSpacing = theme->defaultCharacterSpacing;
        reason->style.lineSpacing = theme->defaultLineSpacing;
    }

    // An empty text folds the reason away: its row is hidden, the bar goes back to 160 and the
    // main row fills it.
    void SetReason(std::string_view text, Color color) const {
        const bool shown = !text.empty();
        reason->SetText(text);
        reason->color = color;
        // The parent is the reason row, which the constructor leaves hidden.
        reason->Object().Parent()->SetActive(shown);
        bar->SetSizeDelta({0, shown ? kBarWithReasonHeight : kBarHeight});
        mainRow->SetAnchors({0, shown ? kReasonShare : 0}, {1, 1});
    }

    // The order of these fields matters. Members are initialised as declared, and the bar is the
    // parent of the main row, which is the parent of the row's elements.
    Ref<UiRect> bar;
    Ref<UiRect> mainRow;
    FeedbackRow row;
    Ref<Text> reason;
};

std::string ReputationAbbreviation() {
    return UiText("abbr_reputation", "Rep.");
}

/// The loss that a text such as "-3 reputation" names, sign included; empty when it names none.
std::string_view LossIn(std::string_view text) {
    // Only the first minus counts. In "-3 reputation" it is at 0 and the first character that is
    // no digit is at 2, which gives "-3". The result is a view into the given text and must not
    // outlive it.
    const std::size_t minus = text.find('-');
    if (minus == std::string_view::npos) return {};
    const std::size_t digits = text.find_first_not_of("0123456789", minus + 1);
    // When the digits run to the end of the text, npos as the length takes all that is left.
    const std::string_view loss = text.substr(minus, digits == std::string_view::npos ? digits : digits - minus);
    // A minus with no digit after it has length 1 and counts as no loss.
    return loss.size() > 1 ? loss : std::string_view();
}

// Call it after Fill, which would remove the badge again. Without a loss the icon stays at the
// right.
void ShowLossIfAny(const FeedbackRow& row, std::string_view extraInfo) {
    if (const std::string_view loss = LossIn(extraInfo); !loss.empty())
        row.ShowBadge(loss, ReputationAbbreviation(), kLossColor);
}

void ShowGainOrStreakIfAny(const FeedbackRow& row, std::string_view rightText) {
    const std::string streakLabel = UiText("streak_label", "Racha");
    std::string streakPrefix = UiText("streak_prefix", "Racha:");
    // Drops the colons at the end: in "Racha:" the last other character is at 4, so the text is
    // cut from 5 on.
    streakPrefix.erase(streakPrefix.find_last_not_of(':') + 1);

    // The gain is tested first, so a text that names both a gain and a streak shows the gain.
    if (ContainsIgnoringCase(rightText, GameFeedbackUI::kReputationGained)) {
        row.ShowBadge("+1", ReputationAbbreviation(), kGainColor);
    } else if (Contains(rightText, streakLabel) || Contains(rightText, streakPrefix)) {
        // Takes the last word as the value: "Racha: 5" has its last space at 6, so the badge reads
        // "5". Without a space the whole text is used.
        row.ShowBadge(Trim(rightText.substr(rightText.rfind(' ') + 1)), streakLabel, Colors::kCyan);
    }
}

// Lanes count from 0 at the left. A number other than 0 and 1 gives the name of the right lane.
std::string LaneName(int lane) {
    if (lane == 0) return UiText("lane_left", "izquierdo");
    return lane == 1 ? UiText("lane_center", "central") : UiText("lane_right", "derecho");
}

} // namespace

struct GameFeedbackUI::Panels {
    FeedbackFader bottomFader;
    FeedbackFader topFader;
    /// Absent under an authored layout.
    std::optional<DecisionPanel> bottom;
    // Filled by OnCreate, which has to run before a call that fills or hides the top panel.
    std::optional<FeedbackRow> top;
};

GameFeedbackUI::GameFeedbackUI() : _panels(std::make_unique<Panels>()) {}

// Defined here because deleting Panels through its owning pointer needs the complete type.
GameFeedbackUI::~GameFeedbackUI() = default;

Ref<GameFeedbackUI> GameFeedbackUI::CreateUnder(ObjectArg canvas) {
    return Ui::Group(canvas, "GameFeedbackUI").Stretch().With<GameFeedbackUI>();
}

void GameFeedbackUI::Describe(Schema& schema) {
    DescribeStyle(schema);
    schema.Field("feedbackText", feedbackText).Field("detailText", detailText).Field("reputationText", reputationText);
    schema.Field("bottomLeftText", bottomLeftText).Field("bottomRightText", bottomRightText);
    schema.Field("leftFeedbackIcon", leftFeedbackIcon).Field("canvasGroup", canvasGroup);
    schema.Field("autoCreateUI", autoCreateUI);
}

void GameFeedbackUI::OnCreate() {
    // When the claim fails, no panel is built and no fader is attached.
    if (!ClaimInstance()) return;
    // The theme replaces four of the authored colours. Those for jams and expired emergencies stay
    // as authored.
    if (textTheme) TakeBasicColors(*textTheme);

    // The corner texts and the canvas group are not asked for, since AdoptAuthoredLayout makes
    // them when they are absent.
    const bool isFullyAuthored = feedbackText && detailText && reputationText && leftFeedbackIcon;
    if (autoCreateUI && !isFullyAuthored) {
        _panels->bottom.emplace(this, _panels->bottomFader, textTheme.get());
    } else {
        AdoptAuthoredLayout();
    }

    // An authored bottom panel fades this whole object, so the top panel has to stand beside it.
    const Ref<SceneObject> topParent = _panels->bottom ? Ref(&Object()) : Object().Parent();
    const FeedbackRow& top =
        _panels->top.emplace(BuildBar(topParent, "GameFeedbackTopPanel", 0.7f, 1, _panels->topFader), kTopPlan);
    top.SetTextSizes(textTheme ? textTheme->topFeedbackTitleSize : kTitleSize,
                     textTheme ? textTheme->topFeedbackDetailSize : kDetailSize);
    top.SetBadgeSizes(textTheme ? textTheme->topRepLossValueSize : kTitleSize,
                      textTheme ? textTheme->topRepLossLabelSize : kDetailSize);
}

void GameFeedbackUI::AdoptAuthoredLayout() {
    for (Ref<Text>* text : {&feedbackText, &detailText, &reputationText}) {
        if (!*text) *text = Object().GetInChildren<Text>();
    }
    if (!canvasGroup) canvasGroup = GetOrAdd<CanvasGroup>();
    // The position given in the scene becomes the one the fader returns to after each rise.
    _panels->bottomFader.Attach(GetOrAdd<UiRect>(), canvasGroup);

    // Only corner texts made here take this size, and authored ones keep their own.
    const auto size = static_cast<float>(textTheme ? textTheme->smallBodySize : kCornerTextSize);
    if (!bottomLeftText) {
        bottomLeftText =
            Ui::Label(this, "BottomLeftText").Anchors({0, 0}, {0.5f, 0.3f}).Aligned(Align::Left).Size(size);
    }
    if (!bottomRightText) {
        bottomRightText =
            Ui::Label(this, "BottomRightText").Anchors({0.5f, 0}, {1, 0.3f}).Aligned(Align::Right).Size(size);
    }
    if (leftFeedbackIcon) Ui::Edit(leftFeedbackIcon).SizeDelta({120, 120});
}

// A jam borrows the warning sprite and an expired emergency the error sprite when they have none
// of their own. The result may still be empty, and the callers that draw it put the placeholder in
// its place.
Sprite GameFeedbackUI::SpriteOf(FeedbackType type) const {
    switch (type) {
        case FeedbackType::Error: return errorSprite;
        case FeedbackType::Warning: return warningSprite;
        case FeedbackType::Info: return infoSprite;
        case FeedbackType::Jam: return jamSprite ? jamSprite : warningSprite;
        case FeedbackType::EmergencyExpired: return emergencyExpiredSprite ? emergencyExpiredSprite : errorSprite;
        default: return successSprite;
    }
}

// A colour has no empty state, so there is no fallback here as there is for the sprites.
Color GameFeedbackUI::ColorOf(FeedbackType type) const {
    switch (type) {
        case FeedbackType::Error: return errorColor;
        case FeedbackType::Warning: return warningColor;
        case FeedbackType::Info: return infoColor;
        case FeedbackType::Jam: return jamColor;
        case FeedbackType::EmergencyExpired: return emergencyExpiredColor;
        default: return successColor;
    }
}

void GameFeedbackUI::FillTopPanel(FeedbackType type, const Sprite& sprite, std::string_view title,
                                  std::string_view details) {
    // A given sprite wins over the one for the type, and Fill covers the case where both are
    // empty.
    _panels->top->Fill(sprite ? sprite : SpriteOf(type), title, details, ColorOf(type));
    if (type == FeedbackType::Jam) _panels->top->CentreTexts();
}

void GameFeedbackUI::ShowFeedback(FeedbackType type, std::string_view title, std::string_view details,
                                  std::string_view extraInfo) {
    FillTopPanel(type, {}, title, details);
    ShowLossIfAny(*_panels->top, extraInfo);
    // Copies only the timings out of this object, so setting the rise to 0 keeps the top panel in
    // place and leaves the bottom panel's rise alone.
    FeedbackTimings inPlace = *this;
    inPlace.upwardMovement = 0;
    _panels->topFader.ShowTimed(*this, inPlace);
}

// No routine runs for this message, so IsTopTimedShowing is false while it is up. It stays until
// HideTopFeedback is called or another top message takes its place.
void GameFeedbackUI::ShowTopPersistent(FeedbackType type, std::string_view title, std::string_view details,
                                       const Sprite& overrideSprite) {
    FillTopPanel(type, overrideSprite, title, details);
    _panels->topFader.ShowUntilHidden();
}

void GameFeedbackUI::ShowLaneOvercrowdingWarning(int lane, int /*vehicleCount*/) {
    const std::string details = UiText("warning_lane_overcrowding_detail", "Carril {lane} con atasco");
    // The loss goes in as text, and ShowFeedback reads the number back out: "-1 reputación"
    // becomes the badge "-1".
    ShowFeedback(FeedbackType::Warning, UiText("warning_lane_overcrowding_title", "ATASCO EN CARRIL"),
                 ReplaceAll(details, "{lane}", LaneName(lane)), ReputationLossText(1));
}

void GameFeedbackUI::ShowVehicleTimeoutWarning(std::string_view brand, std::string_view model) {
    // Each name has its own marker, so a translation may put the brand and the model in either
    // order.
    const std::string details = UiText("warning_vehicle_timeout_detail", "{brand} {model} se ha marchado");
    ShowFeedback(FeedbackType::Warning, UiText("warning_vehicle_timeout_title", "SE FUE SIN REVISAR"),
                 ReplaceAll(ReplaceAll(details, "{brand}", brand), "{model}", model), ReputationLossText(1));
}

void GameFeedbackUI::HideTopFeedback() {
    _panels->topFader.Hide();
    // Hiding only brings the alpha to 0. The refill also clears the old texts and badge from the
    // row.
    _panels->top->Fill(successSprite, {}, {}, successColor);
}

bool GameFeedbackUI::IsTopTimedShowing() const {
    return _panels->topFader.IsTimed();
}

void GameFeedbackUI::ShowCorrectDecision(std::string_view details, std::string_view pointsText,
                                         std::string_view rightText, const std::optional<std::string>& customTitle) {
    if (const auto& panel = _panels->bottom) {
        panel->ApplyTheme(textTheme.get());
        panel->row.Fill(successSprite, customTitle.value_or(UiText("gameplay_correct", "CORRECTO")), pointsText,
                        successColor);
        // Has to follow Fill, which empties the badge and shows the icon again.
        ShowGainOrStreakIfAny(panel->row, rightText);
        // Shortens the opening of a report, so "Vehículo denunciado por: X" becomes "Denunciado
        // por X". Details without that opening stay as they are, and empty ones fold the reason
        // row away.
        panel->SetReason(ReplaceAll(details, UiText("report_vehicle_prefix", "Vehículo denunciado por:"),
                                    UiText("reported_for_prefix", "Denunciado por")),
                         successColor);
    }
    // This object serves twice, as the host of the routine and as the source of the timings.
    _panels->bottomFader.ShowTimed(*this, *this);
}

// Empty details mean that this form shows no reason row.
void GameFeedbackUI::ShowCorrectDecision(std::string_view pointsText, std::string_view rightText) {
    ShowCorrectDecision({}, pointsText, rightText);
}

// Writes to the authored elements and to the built panel, and skips what is absent, so one call
// serves both set-ups.
void GameFeedbackUI::ShowDecisionFeedback(FeedbackType type, std::string_view title, std::string_view details,
                                          std::string_view reputationInfo) {
    FillAuthoredLayout(type, title, details);
    if (const auto& panel = _panels->bottom) {
        panel->ApplyTheme(textTheme.get());
        panel->row.Fill(SpriteOf(type), title, details, ColorOf(type));
        ShowLossIfAny(panel->row, reputationInfo);
        // Folds away the reason that an earlier correct decision may have left.
        panel->SetReason({}, ColorOf(type));
    }
    _panels->bottomFader.ShowTimed(*this, *this);
}

void GameFeedbackUI::FillAuthoredLayout(FeedbackType type, std::string_view title, std::string_view details) {
    if (leftFeedbackIcon) {
        // An empty sprite is logged, and the placeholder is drawn so that the icon still shows.
        Log::WarningIf(!SpriteOf(type), "GameFeedbackUI: no hay sprite para el tipo {}", NameOf(type));
        leftFeedbackIcon->sprite = FeedbackRow::OrPlaceholder(SpriteOf(type));
    }
    if (feedbackText) Ui::Edit(feedbackText).Tint(ColorOf(type))->SetText(title);
    if (detailText) Ui::Edit(detailText).Tint(ColorOf(type))->SetText(details);
}

void GameFeedbackUI::ShowIncorrectDecision(std::string_view errorDetails) {
    ShowDecisionFeedback(FeedbackType::Error, UiText("gameplay_incorrect", "INCORRECTO"), errorDetails,
                         ReputationLossText(1));
}

void GameFeedbackUI::HideFeedback() {
    _panels->bottomFader.Hide();
}

// Speaks for the bottom panel alone, and stays true through the fade-out until the fader rests at
// 0.
bool GameFeedbackUI::IsShowing() const {
    return _panels->bottomFader.IsShowing();
}

void GameFeedbackUI::HideAllFeedback() {
    HideFeedback();
    HideTopFeedback();
}

void GameFeedbackUI::RefreshSprites() {
    // Only the authored icon needs this, as the built rows take their sprite anew at each Fill.
    if (leftFeedbackIcon) {
        leftFeedbackIcon->sprite = FeedbackRow::OrPlaceholder(successSprite);
    } else {
        Log::Warning("GameFeedbackUI: no hay leftFeedbackIcon que refrescar");
    }
}

std::string GameFeedbackUI::ReputationLossText(int points) {
    // An empty result holds no minus, so LossIn finds no loss and no badge is shown.
    if (points <= 0) return {};
    // One point has its own text, so a translation can word it apart from larger amounts. With 3
    // points the default pattern gives "-3 reputación".
    if (points == 1) return UiText("reputation_minus1", "-1 reputación");
    return UiAmount("reputation_minus", "-{amount} reputación", points);
}

} // namespace Quillmere
