/*
 * Turns an ability text into a kind and its parameters. Parse splits the text at spaces, lets
 * KindOf decide on the first word and passes each later word to ReadParameter, which overwrites
 * the defaults in one Ability. When a key is repeated, the last readable value wins.
 */
#include "game/play/powerups/Ability.h"

#include <algorithm>
#include <limits>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace Quillmere::PowerUps {

namespace {

std::optional<Ability::Kind> KindOf(std::string_view word) {
    const std::string name = ToLower(Trim(word));
    if (name.starts_with("power:radar")) return Ability::Kind::Radar;
    if (name.starts_with("power:clear_lane")) return Ability::Kind::ClearLane;
    if (name.starts_with("power:rep_boost")) return Ability::Kind::ReputationBoost;
    return std::nullopt;
}

void ReadParameter(std::string_view word, Ability& ability) {
    // Key and value must share one word: "lane = 1" is split into three words and sets nothing.
    const std::size_t sign = word.find('=');
    if (sign == std::string_view::npos) return;
    const std::string key = ToLower(Trim(word.substr(0, sign)));
    const std::string_view value = Trim(word.substr(sign + 1));

    if (const auto seconds = ParseReal(value); seconds && key == "duration") {
        // Capped before the cast, because converting a double beyond the float range has no
        // defined result.
        const double limited = std::min<double>(*seconds, std::numeric_limits<float>::max());
        ability.durationSeconds = limited > 0 ? static_cast<float>(limited) : Ability{}.durationSeconds;
    } else if (const auto number = ParseInt(value)) {
        // A negative lane is kept here; PowerUpService::Execute raises it to 0.
        if (key == "lane") ability.lane = number;
        if (key == "amount") ability.amount = *number > 0 ? *number : Ability{}.amount;
    }
}

} // namespace

std::optional<Ability> Ability::Parse(std::string_view text) {
    const std::vector<std::string> words = Split(Trim(text), ' ');
    const std::optional<Kind> kind = words.empty() ? std::nullopt : KindOf(words.front());
    if (!kind) return std::nullopt;

    Ability ability{.kind = *kind};
    for (std::size_t i = 1; i < words.size(); ++i) ReadParameter(words[i], ability);
    return ability;
}

} // namespace Quillmere::PowerUps
