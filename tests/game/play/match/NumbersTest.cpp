/*
 * Checks that decimals on the screen use the mark of the selected language. The fixture stages one
 * situation after another in a running match, reads the number each one shows, and scans the whole
 * interface for the other language's mark at the same moment. The tests run this tour in English
 * and Spanish, and change the language while a countdown is paused.
 */
#include <algorithm>
#include <regex>

#include <gmock/gmock.h>

#include "engine/scene/Template.h"
#include "game/play/emergencies/overlay/SpecialTimerManager.h"
#include "game/play/traffic/CongestionManager.h"
#include "game/play/traffic/lights/TrafficLightManager.h"
#include "support/MatchTest.h"

namespace Quillmere {

namespace {

struct Reading {
    std::string place;
    std::string text;
};

/// Brings up, one after the other, every place of a match that shows a number with decimals, and reads it.
class Numbers : public Match {
protected:
    // The order matters, since the situations build on one match: the waiting car serves the first
    // two readings, the ambulance the next two, and the jam is left to the end because it changes
    // the lights and fills a lane.
    std::vector<Reading> ReadEveryPlace() {
        std::vector<Reading> readings;
        const auto read = [&](std::string_view place, std::string_view path) {
            readings.push_back({std::string(place), TextOf(path)});
            // Looks at the whole screen and not just the text read, so a wrong mark in some other
            // element is counted too.
            wrongFormsSeen += ShowsDecimalWith(wrongMark);
        };
        const auto car = SpawnAndWaitAtLine(kCentre);
        // Its countdown is drawn from the wait ahead of it, which then outlasts it.
        const auto ambulance = SendAmbulance();
        car->ForceRestartCheckpointTimer(100);
        Step(0.5);
        read("countdown above a vehicle", "TimerMain");
        TapOn(car);
        Step(0.5);
        read("countdown on the sheet", "TimerRow/TimerText");
        Tap("CloseModalButton");

        read("emergency countdown", "EmergencyTimer/TimerText");
        // The countdown is read again once the timeout is recorded, as its last value must still
        // be written with a decimal.
        EXPECT_TRUE(StepUntil([&] { return !Events("emergency_vehicle_timeout").empty(); }, 30));
        read("emergency countdown at its expiry", "EmergencyTimer/TimerText");
        ambulance->Object().Destroy();

        const auto overlay = CreateObjectWith<SpecialTimerManager>("Overlay", FindObject("GameCanvas"));
        // The label template has to be in place before a vehicle is registered, since the overlay
        // here is built by hand.
        overlay->timerUIPrefab = Template::Load("Emergencies/TimerLabel");
        overlay->RegisterSpecialVehicle(Spawn(kRight), 2);
        Step(0.5);
        read("emergency overlay", "SpecialTimerLabel");

        JamLeftLane();
        EXPECT_TRUE(StepUntil([] { return CongestionManager::Instance()->IsCountdownShown(); }, 3));
        Step(0.35);
        read("jam countdown", "TopDetailText");
        return readings;
    }

    /// Fills the one lane that is not red with vehicles that wait long at the line.
    void JamLeftLane() {
        using enum TrafficLightManager::TLState;
        TrafficLightManager::Instance()->SetTutorialModeEnabled(true);
        for (const auto [lane, state] : {std::pair(kLeft, Green), {kCentre, Red}, {kRight, Red}})
            TrafficLightManager::Instance()->ForceTrafficLightState(lane, state);
        for (int i = 0; i < 4; ++i) {
            // The pause gives each vehicle time to move on before the next is spawned in the same
            // lane.
            Step(1.5);
            const auto vehicle = Spawn(kLeft);
            // Equal limits leave no room for a random wait: each vehicle stays 100 seconds, so the
            // queue does not clear during the reading.
            vehicle->minCheckpointWait = vehicle->maxCheckpointWait = 100;
        }
    }

    static bool ShowsDecimalWith(char mark) {
        // The backslash before the mark is needed for the point, which would otherwise match any
        // character, so that "123" would pass for a decimal. Before a comma it changes nothing.
        const std::regex decimal(fmt::format("\\d\\{}\\d", mark));
        return std::ranges::any_of(Interface().Report(), [&](const ElementReport& element) {
            return element.text && std::regex_search(*element.text, decimal);
        });
    }

    char wrongMark = ',';
    int wrongFormsSeen = 0;
};

} // namespace

TEST_F(Numbers, EveryDecimalOnTheScreenIsWrittenAsTheGamesLanguageWritesIt) {
    for (const auto [language, mark, wrong] : {std::tuple{"en-US", '.', ','}, {"es-ES", ',', '.'}}) {
        SCOPED_TRACE(language);
        Preset("language", language);
        StartQuietMatch();
        // Set before the tour, because the mark is used during each reading and the fixture's
        // default suits English only.
        wrongMark = wrong;
        wrongFormsSeen = 0;
        const std::regex decimal(fmt::format("\\d\\{}\\d", mark));
        for (const auto& [place, text] : ReadEveryPlace())
            EXPECT_TRUE(std::regex_search(text, decimal)) << place << ": \"" << text << "\"";
        EXPECT_EQ(wrongFormsSeen, 0);
        Quit();
    }
}

TEST_F(Numbers, ACountdownHeldByThePauseTakesANewLanguageAtOnce) {
    StartQuietMatch();
    SpawnAndWaitAtLine()->ForceRestartCheckpointTimer(30);
    Step(0.5);
    Tap("PauseButton");
    Tap("OptionsButton");
    Tap("Lang_es-ES");
    // About 29.5 seconds are left when the match is paused. No game time passes afterwards, so the
    // comma can come only from redrawing the text on the change of language, not from the next
    // tick.
    EXPECT_THAT(TextOf("TimerMain"), testing::MatchesRegex("29,[0-9]"));
}

} // namespace Quillmere
