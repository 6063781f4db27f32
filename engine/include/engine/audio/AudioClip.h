#pragma once
// A sound as 16-bit mono samples at 44100 Hz, made in code (see Synth).

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    AudioClip() = default;
    AudioClip(std::string name, std::vector<std::int16_t> samples)
        : name_(std::move(name)), samples_(std::move(samples)) {}

    const std::string& name() const { return name_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    float length() const { return static_cast<float>(samples_.size()) / kSampleRate; }
    bool empty() const { return samples_.empty(); }

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
};

}  // namespace engine
