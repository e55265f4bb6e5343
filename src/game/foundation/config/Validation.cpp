/*
 * Turns a raw configuration layer into one with known keys, converted types and limited ranges.
 * Both validations run the same Validator over tables of rules and differ in its two readers, in
 * whether missing keys are filled, and in how they treat progression values. Validate fills gaps
 * only in a layer that looks complete, so a partial one does not cover what lower layers set;
 * ValidateStrictly fills them always. IsStrictlyValidated derives its answer from the strict
 * result instead of a separate list.
 */
#include "game/foundation/config/Validation.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "game/foundation/config/ConfigKeys.h"
#include "game/foundation/config/ConfigUtils.h"

namespace Quillmere::Config {

namespace {

using namespace Keys;

// The largest float, so a number limited to it still fits the cast to float in Convert.
constexpr double kNoLimit = std::numeric_limits<float>::max();

enum class Kind { Float, Int, Flag };

// How one key is converted. The limits apply to floats and integers, and a rule without any still
// raises negative numbers to 0; a flag ignores them and becomes 0 or 1.
struct Rule {
    std::string_view key;
    Kind kind;
    double fallback;
    double min = 0;
    double max = kNoLimit;
};

// A start hour of 30 becomes 23, for example, and a missing one becomes 8 where gaps are filled.
constexpr std::array kMatchRules{
    Rule{kExtraVehicleChance, Kind::Float, 0.15, 0, 1},
    Rule{kExtraVehicleDelayMin, Kind::Float, 0.2},
    Rule{kExtraVehicleDelayMax, Kind::Float, 1},
    Rule{kGameSpeed, Kind::Float, 1},
    Rule{kStartHour, Kind::Int, 8, 0, 23},
    Rule{kStartMinute, Kind::Int, 0, 0, 59},
    Rule{kCongestionEnabled, Kind::Flag, 1},
    Rule{kCongestionCounterSeconds, Kind::Int, 10, 1},
    Rule{kCongestionCooldownSeconds, Kind::Int, 2},
    Rule{kCongestionPenalty, Kind::Int, 1},
    Rule{kSpecialsEnabled, Kind::Flag, 1},
    Rule{kSpecialsPenalty, Kind::Int, 1},
    Rule{kSpecialsInArcade, Kind::Flag, 1},
    Rule{kSpecialsInTutorial, Kind::Flag, 0},
    Rule{kSpecialsInNoRush, Kind::Flag, 0},
};

/// Only the strict validation converts and limits these; the game's own copies them as they come.
constexpr std::array kProgressionRules{
    Rule{kDailyMissionCount, Kind::Int, 3, 0, 10},
    Rule{kWeeklyMissionCount, Kind::Int, 2, 0, 10},
    Rule{kMonthlyMissionCount, Kind::Int, 1, 0, 10},
    Rule{kMissionRewardMultiplier, Kind::Float, 1},
    Rule{kBalanceCap, Kind::Int, 99'999'999},
    Rule{kDailyEnabled, Kind::Flag, 1},
    Rule{kDailyBaseReward, Kind::Int, 50},
    Rule{kDailyStreakMax, Kind::Int, 7, 1, 30},
    Rule{kDailyStreakStep, Kind::Float, 0.1, 0, 1},
    Rule{kDailyTimezoneGrace, Kind::Flag, 1},
    Rule{kHourlyEnabled, Kind::Flag, 1},
    Rule{kHourlyAmount, Kind::Int, 10},
    Rule{kMatchBaseReward, Kind::Int, 0},
    Rule{kMatchScoreMultiplier, Kind::Float, 0},
    Rule{kMatchRewardPerStreak, Kind::Int, 1},
    Rule{kShopPriceMultiplier, Kind::Float, 1},
};

/// The two validations have different defaults for these.
constexpr std::array kGamesStepRules{Rule{kDailyGamesStep, Kind::Int, 5}, Rule{kDailyGamesStepBoost, Kind::Int, 5}};
// The minimum of 1 turns a step of 0 into 1 here, while the other table's values are copied
// unlimited.
constexpr std::array kStrictGamesStepRules{Rule{kDailyGamesStep, Kind::Int, 3, 1},
                                           Rule{kDailyGamesStepBoost, Kind::Int, 10}};

// Neither converted nor filled in: these keys appear in the result only when the layer has them.
constexpr std::array kCopiedKeys{kSpecialsAllowed, kDailyRankMultipliers, kVersion};

/// Any of these marks a layer as complete.
constexpr std::array<std::string_view, 3> kCompleteLayerKeys{kGameSpeed, "missions_rewards_multiplier",
                                                             kLaneDelayMinMs};

/// Builds the validated form of one layer.
struct Validator {
    // A reference, so the layer must outlive the validator.
    const Json& raw;
    // The readers set the strictness: the lenient pair, or the pair that takes only the device's
    // decimal mark and refuses fractions in integer texts.
    float (*readFloat)(const Json&, std::string_view, float);
    int (*readInt)(const Json&, std::string_view, int);
    bool fillMissing;
    Json result = Json::Object();

    // The layer is a parameter so that CopyOrFill can pass an empty one and get the rule's
    // fallback.
    Json Convert(const Rule& rule, const Json& layer) const {
        if (rule.kind == Kind::Float) {
            const double value = readFloat(layer, rule.key, static_cast<float>(rule.fallback));
            // Limited as a double and only then narrowed.
            return static_cast<float>(Clamp(value, rule.min, rule.max));
        }
        const int value = readInt(layer, rule.key, RoundToInt(rule.fallback));
        if (rule.kind == Kind::Flag) return value != 0 ? 1 : 0;
        return Clamp(value, RoundToInt(rule.min), RoundToInt(rule.max));
    }

    void Write(const Rule& rule) {
        if (fillMissing || raw.Find(rule.key)) result.Set(rule.key, Convert(rule, raw));
    }

    void Copy(std::string_view key) {
        if (const Json* value = raw.Find(key)) result.Set(key, *value);
    }

    void CopyOrFill(const Rule& rule) {
        // A value that exists is kept as it came, outside the range too: a longest streak of 50
        // stays 50, where Write would make it 30.
        if (fillMissing || raw.Find(rule.key)) CopyIfExists(raw, result, rule.key, Convert(rule, Json()));
    }

    /// Lanes go by their names or by their numbers.
    Json NormalizeLaneMs(std::string_view key) const {
        const Json given = ConfigUtils::GetStructure(raw, key);
        Json lanes = Json::Object();
        for (std::size_t i = 0; i < kLanes.size(); ++i) {
            // The name wins when a lane is given both ways; otherwise its position in kLanes is
            // tried, so "0" means the first lane.
            const std::string name = given.Find(kLanes[i]) ? std::string(kLanes[i]) : std::to_string(i);
            // A lane given in neither form is left out, while a negative or unreadable delay
            // becomes 0.
            if (given.Find(name)) lanes.Set(kLanes[i], std::max(0, readInt(given, name, 0)));
        }
        return lanes;
    }

    void WriteLaneDelays() {
        Json shortest = NormalizeLaneMs(kLaneDelayMinMs);
        Json longest = NormalizeLaneMs(kLaneDelayMaxMs);
        // A lane with 5000 as minimum and 3000 as maximum ends up with 3000 and 5000. A lane found
        // in only one of the two is left alone.
        for (const std::string_view lane : kLanes) PutInOrder(shortest, lane, longest, lane);
        // An empty object would replace a lower layer's delays in Apply, so none is written.
        if (!shortest.GetMembers().empty()) result.Set(kLaneDelayMinMs, shortest);
        if (!longest.GetMembers().empty()) result.Set(kLaneDelayMaxMs, longest);
    }

    void WriteSpecials() {
        // -1 marks a chance that is missing or unreadable, and a negative one is treated alike:
        // the older rate is read instead. A chance of 0 counts as given and wins over the rate.
        const float chance = readFloat(raw, kSpecialsSpawnChance, -1);
        result.Set(kSpecialsSpawnChance, Clamp01(chance >= 0 ? chance : readFloat(raw, kSpecialsSpawnRate, 0)));
        const float reduction = readFloat(raw, kSpecialsAheadReduction, 0);
        // Zero or less is left out, and since no rule covers this key, nothing fills it.
        if (reduction > 0) result.Set(kSpecialsAheadReduction, reduction);
    }

    void WriteCommonKeys() {
        WriteLaneDelays();
        for (const Rule& rule : kMatchRules) Write(rule);
        // Has to follow the loop, which writes both delays as numbers. In a partial layer with
        // only one of them, nothing is swapped.
        PutInOrder(result, kExtraVehicleDelayMin, result, kExtraVehicleDelayMax);
        WriteSpecials();
        for (const std::string_view key : kCopiedKeys) Copy(key);
    }

    /// Swaps a minimum and a maximum when both exist and are the wrong way round.
    static void PutInOrder(Json& minima, std::string_view minKey, Json& maxima, std::string_view maxKey) {
        // Copies, because the first Set overwrites a value the second still needs, and both sides
        // may be the same object.
        const Json min = minima[minKey];
        const Json max = maxima[maxKey];
        if (!min.IsNumber() || !max.IsNumber() || min.AsDouble() <= max.AsDouble()) return;
        minima.Set(minKey, max);
        maxima.Set(maxKey, min);
    }
};

bool AllLanesAre(const Json& values, std::string_view key, int milliseconds) {
    const Json lanes = ConfigUtils::GetStructure(values, key);
    // A missing lane reads as -1 and so never matches, which means a partial set of lanes does not
    // pass.
    return std::ranges::all_of(
        kLanes, [&](std::string_view lane) { return ConfigUtils::GetInt(lanes, lane, -1) == milliseconds; });
}

} // namespace

Json Validate(const Json& raw) {
    // One of the keys is enough. A layer with only a start hour is partial, so the other rules
    // write nothing for it.
    const bool complete = std::ranges::any_of(kCompleteLayerKeys, [&](auto key) { return raw.Find(key) != nullptr; });
    Validator validator{raw, ConfigUtils::GetFloat, ConfigUtils::GetInt, complete};
    validator.WriteCommonKeys();
    for (const std::string_view key : kLightsKeys) validator.Copy(key);
    // Unlike the match rules, these are copied unconverted, so readers must cope with texts and
    // numbers outside the range.
    for (const Rule& rule : kProgressionRules) validator.CopyOrFill(rule);
    for (const Rule& rule : kGamesStepRules) validator.CopyOrFill(rule);
    return validator.result;
}

Json ValidateStrictly(const Json& raw) {
    Validator validator{raw, ConfigUtils::GetRegionalFloat, ConfigUtils::GetWholeInt, true};
    validator.WriteCommonKeys();
    // Write converts and limits here, where the other validation only copies.
    for (const Rule& rule : kProgressionRules) validator.Write(rule);
    for (const Rule& rule : kStrictGamesStepRules) validator.Write(rule);
    return validator.result;
}

bool IsStrictlyValidated(std::string_view key) {
    // The keys named here are written only when present, or only read, so the empty layer below
    // would not show them. Validating that layer yields every key with a strict rule, so a new
    // rule is recognised without a change here.
    return key == kLaneDelayMinMs || key == kLaneDelayMaxMs || key == kSpecialsSpawnRate ||
           key == kSpecialsAheadReduction || std::ranges::count(kCopiedKeys, key) > 0 ||
           ValidateStrictly(Json()).Find(key);
}

void CopyIfExists(const Json& raw, Json& target, std::string_view key, const Json& fallback) {
    const Json* value = raw.Find(key);
    // A key that is present with null counts as existing, so null is copied and not the fallback.
    target.Set(key, value ? *value : fallback);
}

bool LooksLikeFallback2000_4000(const Json& values) {
    // Both must match in every lane: minimum 2000 with maximum 4001 in one lane counts as real
    // settings.
    return AllLanesAre(values, kLaneDelayMinMs, 2000) && AllLanesAre(values, kLaneDelayMaxMs, 4000);
}

} // namespace Quillmere::Config
