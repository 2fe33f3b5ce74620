// Rendering tones into samples.
#include "tone_samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zarlin {

std::vector<std::int16_t> ToneSamples(std::span<const Note> notes) {
  std::vector<std::int16_t> samples;
  constexpr int FadeLength = SampleRate * FadeMilliseconds / 1000;
  for (const Note& note : notes) {
    // A negative length counts as none and a longer one as LongestNote, so a 60000 ms note yields
    // 48 × 2000 = 96000 samples.
    const int milliseconds = std::clamp(note.milliseconds, 0, LongestNote);
    const int length = SampleRate / 1000 * milliseconds;
    // The fade is at most half the note, so the two ramps never overlap; a one-sample note gets a
    // fade of 0, and edge >= fade then skips the division.
    const int fade = std::min(FadeLength, length / 2);
    for (int i = 0; i < length; ++i) {
      // A raised cosine from 0 to 1 over the fade, at either end.
      const int edge = std::min(i, length - 1 - i);
      const double gain =
          edge >= fade ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * edge / fade);
      // The phase restarts at zero for each note, so every note begins on a zero crossing.
      const double wave = std::sin(2 * std::numbers::pi * note.hertz * i / SampleRate);
      samples.push_back(static_cast<std::int16_t>(std::lround(32767 * TonePeak * gain * wave)));
    }
  }
  return samples;
}

}  // namespace zarlin
