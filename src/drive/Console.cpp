/*
 * Turns one line of text into an action on a running game and a JSON reply. The line is split into
 * a name and an argument, which go first to Ask, for commands that answer with data, and then to
 * Act, for those that only do something. Helpers below them report bad input by throwing, and
 * RunConsoleCommand turns that into a reply with an error. The Describe overloads decide how each
 * kind of value looks in JSON.
 */
#include "drive/Console.h"

#include <algorithm>
#include <stdexcept>

#include "drive/Driver.h"
#include "drive/FrameStatistics.h"
#include "drive/GameState.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/Preferences.h"

namespace Quillmere {

namespace {

using Reply = Json::Members;

template <class T>
T Require(const std::optional<T>& value, std::string_view expected) {
    if (!value) throw std::runtime_error(fmt::format("expected {}", expected));
    return *value;
}

// Reads "540 960" as x 540 and y 960. The second part keeps its leading space, so ParseReal has to
// accept one.
std::optional<Vec2> ParsePoint(std::string_view text) {
    constexpr double kFarthest = 1e6;
    // Without a space, find gives npos, and substr would throw for a start beyond the end. The cap
    // makes the second part empty instead.
    const std::size_t space = std::min(text.find(' '), text.size());
    const auto x = ParseReal(text.substr(0, space));
    const auto y = ParseReal(text.substr(space));
    // Up to a million a float still tells apart steps of 0.0625, so little is lost in the
    // conversion below.
    if (!x || !y || std::abs(*x) > kFarthest || std::abs(*y) > kFarthest) return std::nullopt;
    return Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

double ReadSeconds(std::string_view text) {
    const auto seconds = ParseReal(text);
    // An empty optional compares as less than 0, so text that is no number and a negative number
    // end in the same error.
    return Require(seconds >= 0 ? seconds : std::nullopt, "a number of seconds");
}

bool ReadSwitch(std::string_view text) {
    if (text != "on" && text != "off") throw std::runtime_error("expected on or off");
    return text == "on";
}

// Gives x, y, width and height, measured from the top-left corner after Flip. An inside-out
// rectangle with a width of -4 is reported with 0, but keeps its corner.
Json Describe(const Rect& rect) {
    const Vec2 topLeft = Driver::Flip(rect.At({0, 1}));
    return Json::Array({topLeft.x, topLeft.y, std::max(0.0f, rect.Width()), std::max(0.0f, rect.Height())});
}

// The optional members are left out rather than sent as null, so a caller can tell by their
// presence whether an element has text or can be used.
Json Describe(const ElementReport& element) {
    Json described = Json::Object({{"path", element.object->Path()}, {"rect", Describe(element.rect)}});
    if (element.text) {
        described.Set("text", *element.text);
        described.Set("ink", Describe(element.ink));
    }
    if (element.interactable) {
        described.Set("interactable", *element.interactable);
        described.Set("reachable", element.reachable);
    }
    return described;
}

Json Describe(const Driver::Event& event) {
    return Json::Object({{"name", event.name}, {"params", event.params}});
}

Json Describe(const Driver::LogLine& line) {
    return Json::Object({{"level", NameOf(line.level)}, {"text", line.text}});
}

Json Describe(const Percentiles& ms) {
    return Json::Object({{"p50", ms.p50}, {"p99", ms.p99}, {"max", ms.max}});
}

// Lets DescribeAll handle plain strings. It must be declared before that template, because lookup
// by argument would search only std for a string.
Json Describe(const std::string& text) {
    return text;
}

template <class T>
Json DescribeAll(const std::vector<T>& items) {
    Json list = Json::Array();
    for (const T& item : items) list.Append(Describe(item));
    return list;
}

Reply Bench(Driver& driver, double seconds) {
    const FrameStatistics frames = MeasureFrames(driver, seconds);
    return {
        {"logicMs", Describe(frames.logicMs)}, {"frameMs", Describe(frames.frameMs)}, {"drawCalls", frames.drawCalls}};
}

void Call(std::string_view command) {
    if (!Local<ComponentRegistry>().RunCommand(command))
        throw std::runtime_error(fmt::format("no debug command \"{}\"", command));
}

// An empty result means that the name is not a question, and sends the caller on to Act. A
// question with nothing to tell still gives a reply, such as an empty list.
std::optional<Reply> Ask(Driver& driver, std::string_view name, std::string_view argument) {
    if (name == "ui") return Reply{{"elements", DescribeAll(Interface().Report())}};
    if (name == "state") return DescribeGameState().GetMembers();
    // The exchange empties the driver's list, so each event is reported once. The log below works
    // the same way.
    if (name == "events") return Reply{{"events", DescribeAll(std::exchange(driver.events, {}))}};
    if (name == "log") return Reply{{"lines", DescribeAll(std::exchange(driver.log, {}))}};
    if (name == "prefs") return Reply{{"prefs", Prefs().All()}};
    if (name == "commands") return Reply{{"commands", DescribeAll(Local<ComponentRegistry>().ListCommands())}};
    if (name == "draw") return Reply{{"drawCalls", driver.Draw()}};
    if (name == "bench") return Bench(driver, ReadSeconds(argument));
    return std::nullopt;
}

// Runs a command that has no data to return. The argument is trimmed for all but "type", where
// spaces may be part of what is typed.
void Act(Driver& driver, std::string_view name, std::string_view typed) {
    const std::string_view argument = Trim(typed);
    // Failing to parse is no error yet, since most commands take no point. For "tap" it decides
    // the meaning: "tap 540 960" hits a position, and "tap ShopButton" looks for a name.
    const std::optional<Vec2> point = ParsePoint(argument);
    if (name == "step") return driver.Step(ReadSeconds(argument));
    if (name == "tap") return point ? driver.Tap(*point) : driver.Tap(argument);
    if (name == "press") return driver.Press(Require(point, "X and Y"));
    if (name == "move") return driver.Move(Require(point, "X and Y"));
    if (name == "release") return driver.Release();
    if (name == "type") return driver.Type(typed);
    if (name == "backspace") return driver.Backspace();
    if (name == "focus") return driver.SetFocus(ReadSwitch(argument));
    if (name == "shot") return driver.SaveScreenshot(std::string(argument));
    if (name == "call") return Call(argument);
    // Every other name has returned by now, so a new command must be handled above this check.
    if (name != "overlay") throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
    driver.GetRuntime().showsDebugShapes = ReadSwitch(argument);
}

} // namespace

Json RunConsoleCommand(Driver& driver, std::string_view line) {
    // Input with Windows line ends still carries this character, which would otherwise become part
    // of the name or argument.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t space = line.find(' ');
    const std::string_view name = line.substr(0, space);
    // Only the first space separates, so "type  hi" with two spaces types one space and then "hi".
    const std::string_view argument = space == std::string_view::npos ? "" : line.substr(space + 1);
    try {
        std::optional<Reply> reply = Ask(driver, name, argument);
        if (!reply) Act(driver, name, argument);
        Reply members = std::move(reply).value_or(Reply{});
        // Put in front so that every successful reply begins with "ok". An action has no other
        // members.
        members.emplace(members.begin(), "ok", true);
        return Json::Object(std::move(members));
    } catch (const std::exception& error) {
        // A failed command is answered like any other, so the caller can go on with the next line.
        // What it did before failing is not undone.
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
}

} // namespace Quillmere
