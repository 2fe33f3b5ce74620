// Mixing the game's tunes, each cut by the next with a fade.
#include "tone_mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tone_samples.h"

namespace zarlin {

namespace {

// A tune cut by another fades out over this long: short enough not to be heard under the next.
constexpr std::size_t CutFadeSamples = SampleRate * 3 / 1000;

}  // namespace

void ToneMixer::Play(Tune tune) {
  // What is left of an earlier cut still fades beside this one's: both go on from the sample
  // last mixed, so neither steps.
  std::vector<std::int16_t> fading(CutFadeSamples);
  for (std::size_t i = 0; i < fading.size(); ++i) {
    double sample = fadingAt_ + i < fading_.size() ? fading_[fadingAt_ + i] : 0;
    if (sounding_ && at_ + i < sounding_->size()) {
      // A raised cosine from 1, where the sample before was heard whole, down towards 0.
      const double gain = 0.5 + 0.5 * std::cos(std::numbers::pi * double(i) / double(CutFadeSamples));
      sample += gain * (*sounding_)[at_ + i];
    }
    fading[i] = static_cast<std::int16_t>(std::lround(sample));
  }
  fading_ = std::move(fading);
  fadingAt_ = 0;
  sounding_ = std::move(tune);
  at_ = 0;
  quiet_ = 0;
}

void ToneMixer::Clear() {
  sounding_.reset();
  fading_.clear();
  fadingAt_ = 0;
}

void ToneMixer::Mix(std::span<std::int16_t> out) {
  for (std::int16_t& sample : out) {
    const bool fading = fadingAt_ < fading_.size();
    const bool sounding = sounding_ && at_ < sounding_->size();
    if (!fading && !sounding) {
      sample = 0;
      ++quiet_;
      continue;
    }
    // Two tones at the game's level add up to well inside full scale.
    sample = static_cast<std::int16_t>((fading ? fading_[fadingAt_++] : 0) + (sounding ? (*sounding_)[at_++] : 0));
  }
}

}  // namespace zarlin
