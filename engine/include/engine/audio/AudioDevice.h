#pragma once
// What a sound backend offers: play a clip once. The null device records what
// was played so that tests can see whether a sound played.

#include <string>
#include <vector>

namespace engine {

class AudioClip;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Plays `clip` once at `volume` (0..1). Returns a channel id, or -1.
    virtual int Play(const AudioClip& clip, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    /// Opens the output of a device made closed (a browser lets a page sound only
    /// after the player's first touch); no effect on an open or null device.
    virtual void Open() {}
    /// Names of the clips played, in order (every device keeps the most recent
    /// kPlayedKept of them).
    const std::vector<std::string>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    static constexpr std::size_t kPlayedKept = 4096;

protected:
    void Record(const std::string& name) {
        if (played_.size() >= kPlayedKept)
            played_.erase(played_.begin(), played_.begin() + kPlayedKept / 2);
        played_.push_back(name);
    }

private:
    std::vector<std::string> played_;
};

}  // namespace engine
