#include "engine/audio/AudioClip.h"
#include "engine/audio/Backends.h"

namespace engine {
namespace {

/// Plays nothing; every Play is recorded and returns -1 (no channel).
class NullAudioDevice final : public AudioDevice {
public:
    int Play(const AudioClip& clip, float) override {
        Record(clip.name());
        return -1;
    }
    void Stop(int) override {}
    bool IsPlaying(int) const override { return false; }
};

}  // namespace

std::unique_ptr<AudioDevice> MakeNullAudioDevice() {
    return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
