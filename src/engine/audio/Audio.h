#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmere {

struct Authored;

/// A short sound. The handle is cheap to copy, and tests as false when it is empty.
class AudioClip {
public:
    /// Loads "sounds/<name>.wav". Throws `AssetError`.
    static AudioClip Load(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    const std::string& Name() const { return _data->name; }
    /// Mono, at the mixer's rate.
    const std::vector<float>& Samples() const { return _data->samples; }

private:
    struct Data {
        std::string name;
        std::vector<float> samples;
    };
    std::shared_ptr<const Data> _data;
};

/// Authored as the clip's name.
void Read(const Authored& in, AudioClip& out);

/// Plays clips. It mixes on the main thread, a little ahead of the device; without a device the clips run in silence.
class Mixer {
public:
    static constexpr int kSampleRate = 22050;

    /// One playing of a clip; 0 is none.
    using Voice = int;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// The global volume, from 0 to 1.
    float volume = 1;

    /// An empty clip plays nothing.
    Voice Play(const AudioClip& clip, float clipVolume = 1, bool loop = false);
    void Stop(Voice voice);
    void SetPaused(Voice voice, bool paused);
    /// The names of the clips that are sounding now.
    std::vector<std::string> Sounding() const;

    /// For the host. A device that cannot be opened means silence.
    void OpenDevice();
    /// For the frame loop.
    void Advance(float realSeconds);

private:
    struct Playing {
        Voice voice = 0;
        AudioClip clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        std::size_t position = 0;
    };

    void Mix(std::size_t sampleCount);

    std::vector<Playing> _playing;
    std::vector<float> _buffer;
    Voice _lastVoice = 0;
    std::uint32_t _device = 0;
};

Mixer& Audio();

} // namespace Quillmere
