#pragma once

#include <gmock/gmock.h>

#include "support/GameTest.h"

namespace Quillmere {

/// The main menu, played by taps.
class MenuTest : public GameTest {
protected:
    /// Long enough for every answer of a back end that is not made to wait.
    static constexpr double kSettleSeconds = 0.3;

    void StartMenu() {
        Start("MainMenu");
        Step(kSettleSeconds);
    }

    /// As somebody who has a name and has been through the tutorial.
    void StartAsRegular() {
        Preset("player_name", "Marta");
        Preset("tutorial_completed", 1);
        StartMenu();
    }

    void TapAndSettle(std::string_view path) {
        Tap(path);
        Step(kSettleSeconds);
    }

    static bool CanTap(std::string_view path) {
        const auto element = Driver::Locate(path);
        return element && element->reachable;
    }

    /// Whether an event was recorded that has at least these parameters.
    bool Recorded(std::string_view name, const Json::Members& expected) const {
        for (const Json& params : Events(name)) {
            bool matches = true;
            for (const auto& [key, value] : expected) matches = matches && params[key] == value;
            if (matches) return true;
        }
        return false;
    }
};

} // namespace Quillmere
