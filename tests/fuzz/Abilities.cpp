// The ability text of a shop item.

#include "Fuzz.h"
#include "game/play/powerups/Ability.h"

void Quillmere::Fuzz(std::string_view input) {
    const auto ability = PowerUps::Ability::Parse(input);
    Check(!ability || (ability->durationSeconds > 0 && ability->amount > 0), "An ability without an effect");
}
