/*
 * Decodes WAV files to mono float samples and mixes the playing ones into a single stream. A clip
 * shares its samples with its copies, and each call of Play adds an entry with its own position to
 * the mixer's list. Once per frame Advance decides how many samples are due, Mix adds them up and
 * drops finished voices, and the result is queued on the SDL device if OpenDevice got one. Without
 * a device the same mixing runs on elapsed time, so voices still end.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Assets.h"

namespace Quillmere {

namespace {

/// How far the mixer stays ahead of the device: enough for a slow frame, too little to hear as a delay.
constexpr std::size_t kLeadSamples = Mixer::kSampleRate / 12;
// About 23 ms at the mixer's rate, well inside the lead of 1837 samples (about 83 ms).
constexpr Uint16 kDeviceBufferSamples = 512;

std::optional<std::vector<float>> Decode(const std::string& file) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    // The argument 1 makes SDL close the memory stream itself, also when loading fails.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), Count(file)), 1, &format, &bytes, &size)) return std::nullopt;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(bytes, SDL_FreeWAV);

    SDL_AudioCVT conversion{};
    // Only a negative result is an error; 0 means that the sound already has the right format, and
    // SDL_ConvertAudio then leaves the data as it is.
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_F32SYS, 1,
                          Mixer::kSampleRate) < 0) {
        return std::nullopt;
    }
    // SDL converts in place, so the buffer needs `len_mult` times the source size. The extra
    // element makes up for the division rounding down: 10 bytes with a factor of 1 give 10 / 4 + 1
    // = 3 floats, or 12 bytes.
    std::vector<float> samples(std::size_t{size} * conversion.len_mult / sizeof(float) + 1);
    std::memcpy(samples.data(), bytes, size);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = Saturate<int>(size);
    if (SDL_ConvertAudio(&conversion) != 0) return std::nullopt;
    // `len_cvt` is the converted length in bytes; the spare room is cut off here, or it would play
    // as silence at the end.
    samples.resize(conversion.len_cvt / sizeof(float));
    return samples;
}

} // namespace

AudioClip AudioClip::Load(std::string_view name) {
    const std::string path = fmt::format("sounds/{}.wav", name);
    auto samples = Decode(Assets().ReadBytes(path));
    // A file that decodes to no samples fails like an unreadable one, so a loaded clip has at
    // least one sample.
    if (!samples || samples->empty()) throw AssetError(fmt::format("{}: not a usable sound", path));
    AudioClip clip;
    clip._data = std::make_shared<Data>(Data{std::string(name), std::move(*samples)});
    return clip;
}

void Read(const Authored& in, AudioClip& out) {
    if (!Assets().Locate(fmt::format("sounds/{}.wav", in.Text()))) in.Fail("no sound \"" + in.Text() + "\"");
    out = AudioClip::Load(in.Text());
}

Mixer::Mixer() = default;

Mixer::~Mixer() {
    if (_device != 0) SDL_CloseAudioDevice(_device);
}

// Voices count up from 1, which keeps 0 free for "none". A caller may hold on to a voice that has
// ended: Stop and SetPaused find no match and do nothing.
Mixer::Voice Mixer::Play(const AudioClip& clip, float clipVolume, bool loop) {
    if (!clip) return 0;
    _playing.push_back({.voice = ++_lastVoice, .clip = clip, .volume = clipVolume, .loop = loop});
    return _lastVoice;
}

void Mixer::Stop(Voice voice) {
    std::erase_if(_playing, [=](const Playing& playing) { return playing.voice == voice; });
}

void Mixer::SetPaused(Voice voice, bool paused) {
    const auto found = std::ranges::find(_playing, voice, &Playing::voice);
    if (found != _playing.end()) found->paused = paused;
}

std::vector<std::string> Mixer::Sounding() const {
    std::vector<std::string> names;
    for (const Playing& playing : _playing) {
        if (!playing.paused) names.push_back(playing.clip.Name());
    }
    return names;
}

void Mixer::OpenDevice() {
    const SDL_AudioSpec wanted{
        .freq = kSampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = kDeviceBufferSamples};
    // Without a callback the device is fed through SDL_QueueAudio. As no format changes are
    // allowed, SDL converts for the hardware and the mixer can go on producing mono floats at its
    // own rate.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (_device == 0) return Log::Info("No audio device: {}", SDL_GetError());
    // SDL opens a device paused; this starts it.
    SDL_PauseAudioDevice(_device, 0);
}

void Mixer::Advance(float realSeconds) {
    if (_playing.empty()) return;
    // Silent running consumes as many samples as the time is worth, so 0.5 s moves each unpaused
    // voice by 11025. The cap of one second bounds the work after a long stall.
    if (_device == 0) return Mix(RoundToInt(std::min(realSeconds, 1.0f) * kSampleRate));

    const std::size_t queued = SDL_GetQueuedAudioSize(_device) / sizeof(float);
    // Tops the queue up to the lead: with 1000 samples waiting, 837 are mixed. The inner `min`
    // keeps the unsigned subtraction from wrapping when more than the lead is queued.
    Mix(kLeadSamples - std::min(queued, kLeadSamples));
    SDL_QueueAudio(_device, _buffer.data(), static_cast<Uint32>(_buffer.size() * sizeof(float)));
}

void Mixer::Mix(std::size_t sampleCount) {
    _buffer.assign(sampleCount, 0);
    for (Playing& playing : _playing) {
        // A paused voice keeps its position and resumes from there.
        if (playing.paused) continue;
        const std::vector<float>& samples = playing.clip.Samples();
        for (std::size_t i = 0; i < sampleCount && playing.position < samples.size(); ++i) {
            _buffer[i] += samples[playing.position++] * playing.volume;
            // Wraps at once, so a looping voice is never at its end when the finished ones are
            // erased below; it goes on until Stop.
            if (playing.loop) playing.position %= samples.size();
        }
    }
    // Clipping comes after the global volume: two samples of 0.8 add up to 1.6, which is cut to 1
    // at full volume but passes as 0.8 at half.
    for (float& sample : _buffer) sample = Clamp(sample * Clamp01(volume), -1.0f, 1.0f);
    std::erase_if(_playing, [](const Playing& playing) { return playing.position >= playing.clip.Samples().size(); });
}

Mixer& Audio() {
    return Local<Mixer>();
}

} // namespace Quillmere
