/*
 * Plays accident sounds through two voices. One-shot effects share the first, and the looping
 * smoke sound holds the second, whose nonzero handle is also the record that it is playing.
 * OnUpdate keeps the loop in step with pauses and ends it at game over.
 */
#include "game/play/accidents/AccidentAudioManager.h"

#include "engine/Engine.h"
#include "game/play/MatchState.h"

namespace Quillmere::Accidents {

void AccidentAudioManager::PlayCollisionSound(Vec2 position) {
    if (!PlaySoundEffect(collisionSound, collisionVolume)) return;
    Log::Info("[AccidentAudio] Playing collision sound at ({:.2f}, {:.2f})", position.x, position.y);
}

void AccidentAudioManager::PlayTowTruckArrivalSound(Vec2 position) {
    if (!PlaySoundEffect(towTruckArrivalSound, towTruckVolume)) return;
    Log::Info("[AccidentAudio] Playing tow truck arrival sound at ({:.2f}, {:.2f})", position.x, position.y);
}

void AccidentAudioManager::PlayAccidentResolvedSound() {
    if (!PlaySoundEffect(accidentResolvedSound, resolvedVolume)) return;
    Log::Info("[AccidentAudio] Playing accident resolved sound");
}

bool AccidentAudioManager::PlaySoundEffect(const AudioClip& clip, float volume) {
    if (!audioEnabled || !clip) return false;
    // The last handle is stopped before it is overwritten, since nothing else here remembers that
    // voice. Volumes multiply: a master of 0.5 and a clip volume of 0.6 play at 0.3.
    Audio().Stop(_effectVoice);
    _effectVoice = Audio().Play(clip, masterVolume * volume);
    return true;
}

void AccidentAudioManager::StartSmokeSound(Vec2 position) {
    // A second smoking site finds the loop already running and leaves it alone, so loops never
    // stack. The volume is fixed when the loop starts; later changes to the master volume reach
    // only the next start.
    if (!audioEnabled || !smokeSizzleSound || IsPlayingSmokeSound()) return;
    _smokeVoice = Audio().Play(smokeSizzleSound, masterVolume * smokeSizzleVolume, /*loop=*/true);
    Log::Info("[AccidentAudio] Starting smoke sound at ({:.2f}, {:.2f}) (volume: {})", position.x, position.y,
              smokeSizzleVolume);
}

void AccidentAudioManager::StopSmokeSound() {
    if (!IsPlayingSmokeSound()) return;
    // Zeroing the handle makes IsPlayingSmokeSound false, so a repeated stop does nothing.
    Audio().Stop(std::exchange(_smokeVoice, 0));
    Log::Info("[AccidentAudio] Stopping smoke sound");
}

// Disabling ends the loop at once but lets a one-shot effect play out. Enabling does not bring the
// loop back.
void AccidentAudioManager::SetAudioEnabled(bool enabled) {
    audioEnabled = enabled;
    if (!enabled) StopSmokeSound();
}

void AccidentAudioManager::OnUpdate() {
    if (!IsPlayingSmokeSound()) return;
    // Game over is tested before the pause, because the time scale stays at 0 afterwards and the
    // loop would otherwise be held paused instead of ended.
    if (MatchState::IsOver()) {
        StopSmokeSound();
    } else {
        Audio().SetPaused(_smokeVoice, Clock().TimeScale() == 0);
    }
}

void AccidentAudioManager::Describe(Schema& schema) {
    schema.Field("audioEnabled", audioEnabled).Field("masterVolume", masterVolume);
    schema.Field("collisionSound", collisionSound).Field("collisionVolume", collisionVolume);
    schema.Field("towTruckArrivalSound", towTruckArrivalSound).Field("towTruckVolume", towTruckVolume);
    schema.Field("accidentResolvedSound", accidentResolvedSound).Field("resolvedVolume", resolvedVolume);
    schema.Field("smokeSizzleSound", smokeSizzleSound).Field("smokeSizzleVolume", smokeSizzleVolume);

    schema.Command("TestCollisionSound", [this] { PlayCollisionSound(Position()); });
    schema.Command("TestTowTruckSound", [this] { PlayTowTruckArrivalSound(Position()); });
    schema.Command("TestSmokeSound",
                   [this] { IsPlayingSmokeSound() ? StopSmokeSound() : StartSmokeSound(Position()); });
    schema.Command("TestResolvedSound", [this] { PlayAccidentResolvedSound(); });
}

} // namespace Quillmere::Accidents
