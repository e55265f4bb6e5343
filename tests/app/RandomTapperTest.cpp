/*
 * Plays the game with random taps, drags, typing and loss of focus, and checks that it logs no
 * errors, lacks no texts and can still be brought back to the main menu. A seed decides the
 * setting and each action, so a failing seed can be run again by itself. Whenever a button is to
 * be tapped, the whole interface is first checked for elements under the insets and for unfilled
 * placeholders.
 */
#include <gmock/gmock.h>

#include "engine/locale/Locale.h"
#include "engine/ui/Canvas.h"
#include "game/play/vehicles/VehicleController.h"
#include "support/GameTest.h"
#include "support/LongRun.h"

namespace Quillmere {
namespace {

/// Somebody who presses anything at any moment. The seed also picks the device and how far the player has come.
class RandomTapper : public GameTest, public testing::WithParamInterface<int> {
protected:
    // The generator is seeded before the first pick, and the picks keep their order, because a
    // changed order would give the same seed another device and other actions.
    void StartAfresh(int seed) {
        Quit();
        options.runtime.dataFolder = fmt::format("{}/{}", dataFolder.Path(), seed);
        random = Generator(seed);
        const std::array sizes{Vec2{1080, 1920}, Vec2{1080, 2400}, Vec2{1536, 2048}};
        const std::array locales{"es-ES", "en-US", "fr-FR"};
        options.runtime.seed = seed;
        options.runtime.screen = {.size = random.Pick(sizes), .topInset = 120, .bottomInset = 60};
        options.runtime.device.locale = random.Pick(locales);
        // The two remainders mix the states: seed 1 has both presets, 3 only the balance, 4 only
        // the tutorial, and 6 neither.
        if (seed % 3 != 0) Preset("tutorial_completed", 1);
        if (seed % 2 != 0) Preset("economy_brevins_balance", 5000);
        Start("MainMenu");
    }

    Vec2 AnyPoint() { return Vec2{random.Value(), random.Value()} * Screen().size; }

    static void ExpectPresentable(const ElementReport& element) {
        const auto canvas = element.object->GetInParents<Canvas>();
        if (canvas->mode == Canvas::Mode::World) return; // it drives in and out with its vehicle
        // Text is judged by its ink and other elements by their rectangle if they can be reached.
        // The rest give an empty rectangle, which passes.
        const Rect used = element.text ? element.ink : (element.reachable ? element.rect : Rect{});
        // The overlap equals the rectangle only when it lies wholly within the safe area.
        const bool isSafe = used.IsEmpty() || used.Intersection(Screen().SafeArea()) == used;
        EXPECT_TRUE(isSafe) << element.object->Path() << " lies under an inset";
        // Names typed by the player may rightly hold a brace, as "#{0}%s" does. Elsewhere a brace
        // means a placeholder that was not filled in.
        const bool isTyped =
            Contains(element.object->Path(), "NamePanel") || Contains(element.object->Path(), "Ranking");
        EXPECT_TRUE(isTyped || !Contains(element.text.value_or(""), "{")) << *element.text;
    }

    void TapAnyButton() {
        std::vector<ElementReport> buttons = Interface().Report();
        // All elements are checked here, before those that cannot be tapped are dropped from the
        // list.
        for (const ElementReport& element : buttons) ExpectPresentable(element);
        std::erase_if(buttons,
                      [](const ElementReport& element) { return !element.reachable || element.interactable != true; });
        if (buttons.empty()) return;
        const ElementReport& button = random.Pick(buttons);
        // Left to itself it would spend its life on the pause button and never see a match.
        if (button.object->Name() != "PauseButton" || random.Chance(0.1f)) driver->Tap(Driver::PointOf(button));
    }

    void TapAnyVehicle() {
        const auto vehicles = FindAll<VehicleController>();
        if (!vehicles.empty()) TapOn(random.Pick(vehicles));
    }

    void HoldOrDrag() {
        driver->Press(random.Chance(0.3f) ? Screen().size * Vec2{0.5f, 0.91f} : AnyPoint());
        Step(random.Chance(0.2f) ? 6 : 0.1);
        // A draw of zero or below gives no moves, so part of the presses are plain holds.
        for (int moves = random.Between(-3, 6); moves > 0; --moves) driver->Move(AnyPoint());
        driver->Release();
    }

    void TypeAnything() {
        // Among them are a blank, an emoji, bytes that are not valid UTF-8, format marks and a
        // text far too long for any name.
        const std::array<std::string, 6> texts{"Ana", " ", "ñ🚗", "\xFF\xC3", "#{0}%s", std::string(10000, 'W')};
        if (IsShown("NamePanel/Input")) Tap("NamePanel/Input");
        random.Chance(0.3f) ? driver->Backspace() : driver->Type(random.Pick(texts));
    }

    void Act() {
        // One draw is held against rising limits, so a share is the gap between two of them: 0.4
        // for buttons, 0.2 for vehicles, and the last 0.15 for waiting. A new action has to keep
        // the limits in order.
        const float draw = random.Value();
        if (draw < 0.4f) return TapAnyButton();
        if (draw < 0.6f) return TapAnyVehicle();
        if (draw < 0.7f) return driver->Tap(AnyPoint());
        if (draw < 0.77f) return HoldOrDrag();
        if (draw < 0.8f) return TypeAnything();
        // Without focus the game gets it back for certain; with focus it loses it half of the
        // time.
        if (draw < 0.85f) return driver->SetFocus(!Device().hasFocus || random.Chance(0.5f));
        Step(random.Range(0, 4));
    }

    static bool IsAtMainMenu() {
        const auto play = Driver::Locate("PlayButton");
        return play && play->reachable;
    }

    void TapFor(double seconds) {
        while (seconds > 0 && !HasFailure()) {
            const double before = Clock().RealSeconds();
            Act();
            // Actions take different amounts of game time, so what each has used is measured. One
            // that takes none leaves the budget as it was.
            seconds -= Clock().RealSeconds() - before;
            ASSERT_THAT(Locale().Misses(), testing::IsEmpty());
            // Random taps may well leave the game; it is started again and the time goes on.
            if (Device().IsQuitRequested()) Restart();
        }
    }

    bool FindWayToMenu() {
        // The last action may have taken the focus away.
        driver->SetFocus(true);
        for (int taps = 0; taps < 5000 && !IsAtMainMenu(); ++taps) {
            TapAnyButton();
            Step(0.05);
        }
        return IsAtMainMenu();
    }

    Generator random;
};

constexpr int kShares = 8;
// The seeds are dealt out in turn, so that shares can run separately: of 16 seeds, share 3 takes 3
// and 11.
INSTANTIATE_TEST_SUITE_P(ShareOfSeeds, RandomTapper, testing::Range(0, kShares));

TEST_P(RandomTapper, BreaksNothingAndCanAlwaysGetBackToTheMenu) {
    for (int seed = GetParam(); seed < ShortOrLong(16, 200); seed += kShares) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        StartAfresh(seed);
        TapFor(5 * 60);
        EXPECT_TRUE(FindWayToMenu());
        EXPECT_THAT(TakeLog(LogLevel::Error), testing::IsEmpty());
        Quit();
    }
}

} // namespace
} // namespace Quillmere
