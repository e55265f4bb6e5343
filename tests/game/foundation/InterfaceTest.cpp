/*
 * Exercises the shared interface on a running game: the choice of language, the options panel, the
 * popup cards, the close icon and the fit of the texts. A test starts the game with an empty
 * canvas, lets the builders put panels on it, taps objects by name or path, and then reads back
 * texts, stored preferences and recorded events. The preferences outlast a new start within a
 * test, which is how the effect of a restart is checked.
 */
#include "engine/audio/Audio.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Font.h"
#include "game/foundation/localization/BootLocale.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/localization/LocalizationUIHelper.h"
#include "game/foundation/localization/UILocalizationUtils.h"
#include "game/foundation/ui/InstructionsPanelBuilder.h"
#include "game/foundation/ui/Kit.h"
#include "game/foundation/ui/ModalPopupBuilder.h"
#include "game/foundation/ui/OptionsPanelBuilder.h"
#include "game/foundation/ui/TutorialPopupBuilder.h"
#include "game/foundation/ui/UIAssetUtils.h"
#include "support/GameTest.h"

namespace Quillmere::UI {
namespace {

namespace Options = Menu::OptionsPanelBuilder;

class Screens : public GameTest {
protected:
    // May be called again within a test: the game starts anew and `canvas` is replaced, so panels
    // from before must not be used any more. The last step gives the new objects a frame before a
    // test touches them.
    void StartWithCanvas() {
        Start();
        Template::Load("Shared/Foundation").Spawn({});
        canvas = Ui::ScreenCanvas("Canvas", 0);
        Step();
    }
    // Can be called repeatedly; the canvas still ends up with one options panel.
    Options::Refs OpenOptions() {
        const Options::Refs refs = Options::Build(canvas, {.includeUpdatesButton = true});
        Ui::OpenInFront(refs.panel);
        return refs;
    }

    Ref<Canvas> canvas;
};

TEST_F(Screens, TheStoredOrElseTheDevicesLanguagePicksTheLocale) {
    // An exact match with a supported locale is stored at once and nothing is asked. A near match
    // (es-MX) or none (fr-FR) only sets the language shown: nothing is stored, so the selector
    // still asks. A stored language beats the device, and the short form "en" is rewritten as
    // "en-US".
    const struct {
        const char *stored, *device, *selected, *storedAfter;
        bool asks;
    } cases[] = {
        {"", "es-ES", "es-ES", "es-ES", false},
        {"", "en-US", "en-US", "en-US", false},
        {"", "es-MX", "es-ES", "", true},
        {"", "fr-FR", "en-US", "", true},
        {"", "", "en-US", "", true},
        {"en", "es-ES", "en-US", "en-US", false},
        {"es-ES", "en-US", "es-ES", "es-ES", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} on {}", each.stored, each.device));
        Preset("language", each.stored);
        options.runtime.device.locale = each.device;
        StartWithCanvas();
        EXPECT_EQ(Locale().Selected(), each.selected);
        EXPECT_EQ(Prefs().GetString("language"), each.storedAfter);
        EXPECT_EQ(BootLocale::ShouldShowFirstRunSelector(), each.asks);
    }
}

TEST_F(Screens, AMissingTranslationShowsTheFallbackOrTheKey) {
    StartWithCanvas();
    const auto text = Ui::Label(canvas, "Probe");
    // The two helpers differ for a missing key: this one shows the fallback text, while
    // LocalizeText() shows the key even though a fallback was given.
    UILocalizationUtils::ApplyLocalizedText(text, {"UI", "no_such_key", "Reserva"});
    EXPECT_EQ(text->GetText(), "Reserva");
    LocalizationUIHelper::LocalizeText(text, {"UI", "no_such_key", "Reserva"});
    EXPECT_EQ(text->GetText(), "no_such_key");
}

TEST_F(Screens, AFlagChangesTheLanguageOfEverythingShown) {
    StartWithCanvas();
    int announcements = 0;
    LocalizationManager::LocaleChanged().Connect([&] { ++announcements; });
    OpenOptions();
    EXPECT_EQ(TextOf("OptionsTitle"), "OPTIONS");

    Tap("Lang_es-ES");
    // The second tap picks the language already in use and must stay silent, hence one
    // announcement and one event below.
    Tap("Lang_es-ES");
    EXPECT_EQ(TextOf("OptionsTitle"), "OPCIONES");
    EXPECT_TRUE(IsShown("Lang_es-ES/Highlight"));
    EXPECT_FALSE(IsShown("Lang_en-US/Highlight"));
    EXPECT_EQ(announcements, 1);
    ASSERT_EQ(Events("language_changed").size(), 1U);
    EXPECT_EQ(Events("language_changed")[0]["lang_prev"], "en-US");
}

TEST_F(Screens, ReopenedOptionsShowALanguageChosenElsewhere) {
    StartWithCanvas();
    // This panel exists before the language changes, so its highlight has to be brought up to date
    // when the options are opened again.
    Options::Build(canvas);
    BootLocale::Choose(BootLocale::kSpanish);
    OpenOptions();
    EXPECT_TRUE(IsShown("Lang_es-ES/Highlight"));
}

TEST_F(Screens, ASwitchFlipsOnceHoweverOftenTheOptionsWereOpened) {
    StartWithCanvas();
    int closings = 0;
    Options::OnClosed().Connect([&] { ++closings; });
    // Building and closing three times would pile up handlers if each build connected its own.
    // With the opening below that makes four, and four flips on one tap would bring the volume
    // back to 1 instead of 0.
    for (int i = 0; i < 3; ++i) {
        OpenOptions();
        Tap("CloseOptionsIcon");
    }
    EXPECT_EQ(closings, 3);
    EXPECT_EQ(Events("decision").at(0)["context"], "options");
    EXPECT_EQ(canvas->Object().Children().size(), 1U);

    OpenOptions();
    Tap("AudioButton");
    EXPECT_EQ(Audio().volume, 0);
    EXPECT_TRUE(IsShown("AudioButton/DisabledOverlay"));
    ASSERT_EQ(Events("settings_audio_toggled").size(), 1U);
    EXPECT_EQ(Events("settings_audio_toggled")[0]["enabled"], false);
}

TEST_F(Screens, SwitchedOffMeansSilentAndStillAfterARestartUntilDefaultsAreRestored) {
    StartWithCanvas();
    OpenOptions();
    Tap("AudioButton");
    Tap("VibrationButton");

    // Acts as the restart: the volume and the vibration switch can now come only from the stored
    // preferences.
    StartWithCanvas();
    Device().Vibrate();
    EXPECT_EQ(Audio().volume, 0);
    EXPECT_EQ(Device().VibrationCount(), 0);

    OpenOptions();
    // Brings back sound and vibration. The Spanish flag ends up lit as well, but no
    // language_changed event is recorded for it.
    Tap("RestoreDefaultsButton");
    Device().Vibrate();
    EXPECT_EQ(Audio().volume, 1);
    EXPECT_EQ(Device().VibrationCount(), 1);
    EXPECT_FALSE(IsShown("DisabledOverlay"));
    EXPECT_TRUE(IsShown("Lang_es-ES/Highlight"));
    EXPECT_TRUE(Events("language_changed").empty());
}

TEST_F(Screens, ACardAnswersOnceAndMayShowTheNext) {
    StartWithCanvas();
    const LocalizedText text{"UI", "howto_title", ""};
    const auto first = TutorialPopupBuilder::BuildWithSecondary(canvas, text, text, text);
    std::string answers;
    first->onContinue = [&] { answers += "continue "; };
    first->onSecondary = [&] {
        answers += "secondary ";
        // Clicks the other button while the first answer is still being handled. The card has
        // already answered, so "continue" must not turn up in `answers`.
        first->continueButton->onClick.Emit();
        // Opens a second card from within the callback of the first, which must not be removed
        // along with it.
        TutorialPopupBuilder::Build(canvas, text, text)->onContinue = [&] { answers += "next"; };
    };
    Tap("SecondaryButton");
    EXPECT_FALSE(first->panel);
    Tap("ContinueButton");
    EXPECT_EQ(answers, "secondary next");
    EXPECT_TRUE(canvas->Object().Children().empty());
}

TEST_F(Screens, ACardTakesTouchesOnlyWhereItsBoardIsDrawn) {
    StartWithCanvas();
    const LocalizedText text{"UI", "howto_title", ""};
    for (const bool secondary : {false, true}) {
        SCOPED_TRACE(secondary ? "with a second button" : "with one button");
        const auto card = secondary ? TutorialPopupBuilder::BuildWithSecondary(canvas, text, text, text)
                                    : TutorialPopupBuilder::Build(canvas, text, text);
        Step();
        const Rect box = Driver::Locate("TutorialPopup").value().rect;
        const Rect board = Driver::Locate("TutorialPopup/Board").value().rect;
        constexpr int kProbes = 40;
        for (int i = 0; i < kProbes; ++i) {
            // Probes the middles of 40 equal bands down the centre line, at heights from 0.0125 to
            // 0.9875 of the popup's box, so no probe lies on the box's edge. A touch has to hit
            // the card exactly where the point lies on the board, and pass through the rest of the
            // box.
            const Vec2 point = box.At({0.5f, (static_cast<float>(i) + 0.5f) / kProbes});
            const Ref<SceneObject> hit = Interface().HitAt(point);
            EXPECT_EQ(hit && hit->IsInside(card->panel), board.Contains(point)) << "at y " << point.y;
        }
        // Otherwise the first card would still be there to catch the probes meant for the second.
        card->panel->Destroy();
    }
}

TEST_F(Screens, TheCloseIconComesFromASourceInTheSceneBeforeTheShippedOne) {
    // A source that lives in the scene as a component. It returns the fallback sprite because that
    // can be told apart from the shipped "ui/close".
    struct Sheet : Component, CloseSpriteSource {
        Sprite CloseSprite() const override { return UIAssetUtils::CreateFallbackCloseSprite(); }
    };
    Start();
    EXPECT_EQ(UIAssetUtils::ResolveCloseSprite().Name(), "ui/close");
    CreateObjectWith<Sheet>("Sheet");
    EXPECT_EQ(UIAssetUtils::ResolveCloseSprite(), UIAssetUtils::CreateFallbackCloseSprite());
}

TEST_F(Screens, EveryTextIsTranslatedAndStaysInItsBoxInTheOutlinedFont) {
    StartWithCanvas();
    EXPECT_GT(Font::Default()->outlineWidth, 0);
    OpenOptions();
    // All three panels are shown together, so that one report for each language covers their
    // texts.
    Menu::InstructionsPanelBuilder::Build(canvas).panel->Show();
    ModalPopupBuilder::BuildConfirm(canvas, "howto_title", "").panel->Show();
    for (const std::string& code : StringTables::Available()) {
        Locale().Select(code);
        for (const ElementReport& element : Interface().Report()) {
            if (!element.text) continue;
            // Joining the box with the drawn ink leaves the box unchanged only if the ink lies
            // wholly within it.
            EXPECT_EQ(element.rect.Union(element.ink), element.rect) << *element.text;
        }
    }
    // Read after the loop, so it covers each language selected there.
    EXPECT_TRUE(Locale().Misses().empty());
}

} // namespace
} // namespace Quillmere::UI
