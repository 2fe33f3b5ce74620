// The samples of the game's tones: as long as their notes, at about -10 dBFS, and mixed without a
// click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sound/tone_mixer.h"
#include "sound/tone_samples.h"

namespace zarlin {
namespace {

TEST(ToneSamples, LastTheirNotesAtAModerateLevelAndFadeInAndOut) {
  struct Row {
    std::vector<Note> notes;
    std::size_t length;  // at 48000 samples a second
  };
  const Row rows[] = {
      {{{523.25, 200}}, 9600},
      {{{196.00, 500}}, 24000},
      {{{523.25, 120}, {659.26, 120}, {783.99, 120}, {1046.50, 360}}, 34560},
      {{{880.00, 0}}, 0},
      {{{880.00, -5}}, 0},
      {{{880.00, 60'000}}, 96000},  // two seconds at most
  };
  for (const Row& row : rows) {
    const std::vector<std::int16_t> samples = ToneSamples(row.notes);
    ASSERT_EQ(samples.size(), row.length) << row.notes.front().milliseconds;
    if (samples.empty()) continue;
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_NEAR(20 * std::log10(peak / 32768.0), -10, 0.5);
    // Silent at either end, and still below a tenth of the peak a millisecond in.
    EXPECT_EQ(samples.front(), 0);
    EXPECT_LT(std::abs(int(samples.back())), 10);
    for (std::size_t i = 0; i < 48; ++i) EXPECT_LT(std::abs(int(samples[i])), peak / 10) << i;
  }
}

// Largest step between two samples, in samples: a click shows as one.
int LargestStep(const std::vector<std::int16_t>& heard) {
  int largest = 0;
  for (std::size_t i = 1; i < heard.size(); ++i) largest = std::max(largest, std::abs(heard[i] - heard[i - 1]));
  return largest;
}

// Tunes cut in the mixer, from any sample of any colour's tone or the game over's, into the game
// over's tone or a colour's, and cut again before a sample of the second is mixed: no step
// between two samples above a tenth of full scale, a click, however the server's requests fall.
TEST(ToneMixer, CutsWithoutAClick) {
  const double pitches[] = {523.25, 587.33, 659.26, 783.99, 880.00, 1046.50, 196.00};
  for (double pitch : pitches) {
    const Note sounding[] = {{pitch, 200}};
    const Note next[] = {{pitch == 196.00 ? 1046.50 : 196.00, 500}};
    const auto tone = std::make_shared<const std::vector<std::int16_t>>(ToneSamples(sounding));
    const auto after = std::make_shared<const std::vector<std::int16_t>>(ToneSamples(next));
    // Every phase of a period at the start, in the middle and near the end; and past the end.
    for (std::size_t from : {std::size_t{1}, std::size_t{4800}, tone->size() - 300, tone->size() + 10}) {
      for (std::size_t phase = 0; phase < 245; ++phase) {
        for (const bool twice : {false, true}) {
          ToneMixer mixer;
          mixer.Play(tone);
          std::vector<std::int16_t> heard(from + phase);
          mixer.Mix(heard);
          mixer.Play(after);
          if (twice) mixer.Play(tone);
          heard.resize(heard.size() + 24000);
          mixer.Mix(std::span(heard).last(24000));
          ASSERT_LE(LargestStep(heard), 0.1 * 32768) << pitch << " Hz cut at sample " << from + phase << (twice ? " twice" : "");
        }
      }
    }
  }
}

// The mixer counts the quiet after a tune, for the sound to be let go three seconds on: not
// while a tune sounds, and afresh when a game gets ready.
TEST(ToneMixer, CountsTheQuietAfterATune) {
  const Note note[] = {{523.25, 200}};
  ToneMixer mixer;
  mixer.Play(std::make_shared<const std::vector<std::int16_t>>(ToneSamples(note)));
  std::vector<std::int16_t> mixed(9600 + 144000 - 1);
  mixer.Mix(mixed);
  EXPECT_FALSE(mixer.QuietFor(144000));
  EXPECT_EQ(std::count(mixed.begin() + 9600, mixed.end(), 0), 144000 - 1);
  mixer.Mix(std::span(mixed).first(1));
  EXPECT_TRUE(mixer.QuietFor(144000));
  mixer.Hold();
  EXPECT_FALSE(mixer.QuietFor(1));
}

}  // namespace
}  // namespace zarlin
