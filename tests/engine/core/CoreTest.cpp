/*
 * Pins down the edge cases of the engine's basic helpers: numbers, text, JSON, dates, ramps,
 * random choice and signals. The tests call the helpers directly, without starting a game, and are
 * independent of one another. Most expectations concern input at or past a limit, where a helper
 * must saturate, refuse or replace instead of failing.
 */
#include <cmath>
#include <limits>
#include <map>

#include "engine/core/Date.h"
#include "engine/core/Ramp.h"
#include "engine/core/Signal.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

TEST(Numbers, RoundingGoesToTheEvenNeighbourAndSaturates) {
    // A tie goes to the even neighbour, so 0.5 gives 0 and 1.5 gives 2, while 2.51 is no tie and
    // gives 3. Values beyond int stop at its ends, and NaN becomes 0.
    const std::pair<double, int> cases[] = {{0.5, 0},  {1.5, 2},        {22.5, 22},           {-2.5, -2},
                                            {2.51, 3}, {1e30, kMaxInt}, {-HUGE_VAL, kMinInt}, {std::nan(""), 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;

    // This float is one more than kMaxInt. A float cannot hold kMaxInt itself, which rounds up to
    // this very value, so a careless comparison would let it through to an overflowing cast.
    EXPECT_EQ(Saturate<int>(2147483648.0f), kMaxInt);
    EXPECT_EQ(SaturatingAdd(kMaxInt - 1, 5), kMaxInt);
    EXPECT_EQ(SaturatingAdd(kMinInt, -1), kMinInt);
    EXPECT_EQ(SaturatingMultiply(-70000, 70000), kMinInt);
}

TEST(Numbers, OnlyAWholeTextIsANumber) {
    EXPECT_EQ(ParseInt(" +42\t"), 42);
    EXPECT_EQ(ParseReal("-1.5e2"), -150.0);
    EXPECT_EQ(ParseInteger("4000000000"), 4000000000);
    // 4000000000 fits the 64-bit result above but not an int, and must be refused here, not
    // saturated.
    for (const char* text : {"", "4000000000", "12px", "1.5", "+-1", "1 2"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e999", "1,5"}) EXPECT_FALSE(ParseReal(text)) << text;
    // The value rounds to zero, and the minus sign has to go with it.
    EXPECT_EQ(FormatFixed(-0.04, 1), "0.0");
}

TEST(Strings, MalformedUtf8IsReplacedByteByByte) {
    // In order: a lone continuation byte, an overlong form, a sequence cut short, a surrogate, and
    // a value past U+10FFFF. Each bad byte counts as one character.
    for (const std::string_view bad : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(IsValidUtf8(bad));
        EXPECT_EQ(CountCharacters(bad), Count(bad));
    }
    const std::string text = "añ€🚗";
    std::string copy;
    for (std::string_view rest = text; !rest.empty();) AppendCharacter(copy, TakeCharacter(rest));
    EXPECT_EQ(copy, text);
    // The first three characters take one UTF-16 unit each, and the car, lying beyond U+FFFF,
    // takes a pair.
    EXPECT_EQ(Utf16Length(text), 5);
}

TEST(Strings, CaseTrimmingAndPlaceholdersKnowSpanish) {
    EXPECT_EQ(ToUpper("marrón, ñ×1"), "MARRÓN, Ñ×1");
    EXPECT_EQ(Trim("\u00A0 sí \n"), "sí");
    EXPECT_TRUE(IsBlank(" \t\u3000"));
    // The inserted text "{1}" is not filled in again, and placeholders without an argument stay as
    // they are.
    EXPECT_EQ(FillPlaceholders("{1} de {0} {2} {name}", {"{1}", "b"}), "b de {1} {2} {name}");
}

TEST(Json, KeepsOrderAndExactNumbers) {
    // The integer is above 2 to the power of 53, so it would lose digits if it were kept as a
    // double.
    const std::string text = R"({"z":99999999999999999,"a":[0.1,true,null,"ñ"],"empty":{}})";
    EXPECT_EQ(Json::Parse(text).value().Dump(), text);
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    EXPECT_EQ(Json::Parse("1e300")->AsInt(), kMaxInt);
    EXPECT_EQ(Json("\xFF").Dump(), "\"\uFFFD\"");
}

TEST(Json, RefusesWhatIsMalformedOrTooDeep) {
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string("1e999"),
                                    std::string(100000, '[') + std::string(100000, ']')}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(Date, FollowsTheCalendar) {
    // February has no 31st, so the day is cut to the last of the month, the 29th in a leap year.
    EXPECT_EQ((Date{2024, 1, 31}.AddMonths(1)), (Date{2024, 2, 29}));
    EXPECT_EQ((Date{2025, 1, 1}.AddDays(-1)), (Date{2024, 12, 31}));
    // This day is a Sunday, so weekdays count from Monday as 0.
    EXPECT_EQ((Date{2025, 6, 15}.Weekday()), 6);
    EXPECT_EQ(DateTime::FromSeconds(-1).Format("yyyy-MM-dd HH:mm:ss"), "1969-12-31 23:59:59");
    EXPECT_EQ(DateTime::FromSeconds(std::numeric_limits<std::int64_t>::max()).date.year, 9999);
    EXPECT_EQ(Date::Parse("05/03/2024", "dd/MM/yyyy"), (Date{2024, 3, 5}));
    // A day that does not exist, a missing leading zero, wrong separators and a sign are all
    // refused.
    for (const char* text : {"30/02/2024", "5/3/2024", "05-03-2024", "+5/03/2024"})
        EXPECT_FALSE(Date::Parse(text, "dd/MM/yyyy")) << text;
}

TEST(Ramp, BlendsBetweenKeysAndIsLevelOutsideThem) {
    constexpr Ramp<float> kRamp{{1, 10}, {3, 20}, {5, 0}};
    // For example, 4.5 is three quarters of the way from key 3 to key 5, so 20 falls to 5.
    for (const auto& [at, value] : {std::pair{0.0f, 10.0f}, {2.0f, 15.0f}, {4.5f, 5.0f}, {9.0f, 0.0f}})
        EXPECT_FLOAT_EQ(kRamp.At(at), value);
}

TEST(Generator, WeightedChoiceFollowsTheWeights) {
    Generator random(7);
    const auto itself = [](float weight) { return weight; };
    std::map<int, int> drawn;
    // The choice is an index into the weights. Index 3 has 3 of the 4 parts, hence about 3000 of
    // 4000 draws, and the indices of weight zero must never appear.
    for (int i = 0; i < 4000; ++i) ++drawn[WeightedChoice(random, std::vector<float>{0, 1, 0, 3}, itself).value()];
    EXPECT_EQ(drawn.size(), 2U);
    EXPECT_NEAR(drawn[3], 3000, 120);
    EXPECT_FALSE(WeightedChoice(random, std::vector<float>{0, 0}, itself));
}

struct Listener : Owner {};

// In turn 1 the first listener destroys the owner of "b" before its call and connects "d", which
// is not called until the next emission. In turn 3 it destroys the signal itself, so "c" and "d"
// are no longer reached.
TEST(Signal, SurvivesChangesMadeWhileItIsEmitted) {
    auto signal = std::make_unique<Signal<int>>();
    auto second = std::make_unique<Listener>();
    std::string calls;
    signal->Connect([&](int turn) {
        calls += "a";
        second.reset();
        if (turn == 1) signal->Connect([&](int) { calls += "d"; });
        if (turn == 3) signal.reset();
    });
    signal->Connect(*second, [&](int) { calls += "b"; });
    signal->Connect([&](int) { calls += "c"; });

    for (const int turn : {1, 2, 3}) signal->Emit(turn);
    EXPECT_EQ(calls,
              "ac"
              "acd"
              "a");
}

} // namespace
} // namespace Quillmere
