#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Backends.h"

namespace engine {
namespace {

constexpr int kChannels = 16;
constexpr int kChunkSize = 512;  ///< samples per mixing buffer: about 12 ms of latency

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

/// Cheap identity of a clip's samples: its length and a few of its samples, so
/// that a different clip under a known name is converted anew.
std::uint64_t Fingerprint(const std::vector<std::int16_t>& samples) {
    std::uint64_t hash = 1469598103934665603ull ^ samples.size();
    // Takes every sample of a short clip and about 64 of a long one: 6400 samples give a stride of
    // 100.
    const std::size_t stride = std::max<std::size_t>(1, samples.size() / 64);
    for (std::size_t i = 0; i < samples.size(); i += stride) {
        hash = (hash ^ static_cast<std::uint16_t>(samples[i])) * 1099511628211ull;
    }
    return hash;
}

/// Plays clips through SDL2_mixer. Each clip is converted to the device's format
/// once and kept under its name. Play returns an id of its own (not the mixer's
/// channel number), so that a stale id never stops a later sound on the channel.
class MixerAudioDevice final : public AudioDevice {
public:
    explicit MixerAudioDevice(bool openNow) {
        if (openNow)
            Open();
    }

    void Open() override {
        if (open_ || tried_)
            return;
        tried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("Audio is off: ") + SDL_GetError());
            return;
        }
        if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kChunkSize) != 0) {
            Log::Warning(std::string("Audio is off: ") + Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        int channels = 0;
        if (Mix_QuerySpec(&frequency_, &format_, &channels) == 0) {
            Log::Warning(std::string("Audio is off: ") + Mix_GetError());
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        outputChannels_ = channels;
        ids_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), -1);
        open_ = true;
    }

    ~MixerAudioDevice() override {
        if (!open_)
            return;
        // The order matters: playback stops, then the chunks are freed while the mixer is still
        // open, and the device closes last.
        Mix_HaltChannel(-1);
        cache_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    int Play(const AudioClip& clip, float volume) override {
        // Recorded before any check, so requests are noted even when audio is off.
        Record(clip.name());
        if (!open_ || clip.empty())
            return -1;
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk)
            return -1;
        // Channel -1 asks for the first free one; when all are busy the call fails and the sound
        // is dropped.
        const int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel < 0 || static_cast<std::size_t>(channel) >= ids_.size())
            return -1;
        // Volume belongs to the channel and outlasts a sound, so it is set for every play. 0.5
        // becomes 64 of 128.
        Mix_Volume(channel,
                   static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        const int id = nextId_;
        // Wraps to 0 rather than overflowing, since negative ids mean no sound.
        nextId_ = nextId_ == INT32_MAX ? 0 : nextId_ + 1;
        // Replaces the id of the channel's earlier sound, which from now on resolves to nothing.
        ids_[static_cast<std::size_t>(channel)] = id;
        return id;
    }

    void Stop(int id) override {
        const int channel = ChannelOf(id);
        if (channel >= 0)
            Mix_HaltChannel(channel);
    }

    bool IsPlaying(int id) const override {
        const int channel = ChannelOf(id);
        // An id remains listed after its sound ends, so the mixer has to be asked as well.
        return channel >= 0 && Mix_Playing(channel) != 0;
    }

private:
    // Members are destroyed in reverse order, so the chunk is freed before the samples it points
    // to.
    struct Converted {
        std::uint64_t fingerprint = 0;
        std::vector<Uint8> data;  // must outlive the chunk, which points into it
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };

    int ChannelOf(int id) const {
        // Without this test -1 would match an unused channel.
        if (id < 0)
            return -1;
        const auto it = std::find(ids_.begin(), ids_.end(), id);
        return it == ids_.end() ? -1 : static_cast<int>(it - ids_.begin());
    }

    Mix_Chunk* ChunkFor(const AudioClip& clip) {
        const std::uint64_t fingerprint = Fingerprint(clip.samples());
        auto it = cache_.find(clip.name());
        if (it != cache_.end() && it->second.fingerprint == fingerprint)
            return it->second.chunk.get();
        Converted converted;
        converted.fingerprint = fingerprint;
        if (!Convert(clip, converted.data)) {
            Log::Warning("Sound '" + clip.name() + "' cannot be converted: " + SDL_GetError());
            return nullptr;
        }
        // The mixer borrows these bytes without copying them. Moving the vector into the cache
        // later keeps its buffer, so the chunk's pointer remains valid.
        converted.chunk.reset(
            Mix_QuickLoad_RAW(converted.data.data(), static_cast<Uint32>(converted.data.size())));
        if (!converted.chunk)
            return nullptr;
        Mix_Chunk* chunk = converted.chunk.get();
        // Erasing halts and frees the old chunk before its samples go.
        if (it != cache_.end())
            cache_.erase(it);
        // emplace does not overwrite an existing key, which is why the old entry had to be erased.
        cache_.emplace(clip.name(), std::move(converted));
        return chunk;
    }

    bool Convert(const AudioClip& clip, std::vector<Uint8>& out) const {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, AudioClip::kSampleRate, format_,
                              static_cast<Uint8>(outputChannels_), frequency_) < 0) {
            return false;
        }
        const std::size_t bytes = clip.samples().size() * sizeof(std::int16_t);
        // SDL converts in place, so the buffer needs room for the largest intermediate size. With
        // a len_mult of 2, 1000 mono samples take 2000 bytes in a buffer of 4000.
        out.resize(bytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(out.data(), clip.samples().data(), bytes);
        if (!cvt.needed) {
            out.resize(bytes);
            return true;
        }
        cvt.buf = out.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0)
            return false;
        // Cuts the working space down to the bytes the conversion produced.
        out.resize(static_cast<std::size_t>(cvt.len_cvt));
        return true;
    }

    bool open_ = false;
    bool tried_ = false;  ///< Open ran (a failed open is not tried again)
    int frequency_ = AudioClip::kSampleRate;
    Uint16 format_ = AUDIO_S16SYS;
    int outputChannels_ = 2;
    std::vector<int> ids_;  ///< id of the sound last started on each mixer channel
    int nextId_ = 0;
    std::unordered_map<std::string, Converted> cache_;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeMixerAudioDevice(bool openNow) {
    return std::make_unique<MixerAudioDevice>(openNow);
}

}  // namespace engine
