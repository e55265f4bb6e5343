#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace Quillmere::Accidents {

/// The scene's accident sounds. A new effect cuts off the last one; the sizzle of the smoke loops beside them, is
/// silent during a pause and ends with the match. Positions serve only the log.
class AccidentAudioManager : public Component {
public:
    bool audioEnabled = true;
    float masterVolume = 1;
    AudioClip collisionSound;
    AudioClip towTruckArrivalSound;
    AudioClip accidentResolvedSound;
    AudioClip smokeSizzleSound;
    float collisionVolume = 0.8f;
    float towTruckVolume = 0.6f;
    float smokeSizzleVolume = 0.3f;
    float resolvedVolume = 0.5f;

    void PlayCollisionSound(Vec2 position);
    void PlayTowTruckArrivalSound(Vec2 position);
    void PlayAccidentResolvedSound();
    void StartSmokeSound(Vec2 position);
    void StopSmokeSound();
    bool IsPlayingSmokeSound() const { return _smokeVoice != 0; }

    void SetAudioEnabled(bool enabled);
    void SetMasterVolume(float volume) { masterVolume = Clamp01(volume); }

    void Describe(Schema& schema) override;

private:
    void OnUpdate() override;
    void OnDisable() override { StopSmokeSound(); }

    /// False when there is nothing to hear.
    bool PlaySoundEffect(const AudioClip& clip, float volume);

    Mixer::Voice _effectVoice = 0;
    Mixer::Voice _smokeVoice = 0;
};

} // namespace Quillmere::Accidents
