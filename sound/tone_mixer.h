// The game's own mixer: the tune sounding, and the one it cut fading out under it, mixed into
// whatever the sound server asks for next. A cut is a fade of ours, so it never clicks, whatever
// the server does with what it has been given.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace zarlin {

class ToneMixer {
 public:
  using Tune = std::shared_ptr<const std::vector<std::int16_t>>;

  // The tune sounds from the next sample mixed on; whatever still sounds fades out under it.
  void Play(Tune tune);
  // Nothing sounds from the next sample on, and nothing is left to fade.
  void Clear();
  // The next samples of the mix, silence where nothing sounds.
  void Mix(std::span<std::int16_t> out);
  // Starts the count of quiet samples afresh, as a tune does: a game starting wants the sound
  // kept ready for a while.
  void Hold() { quiet_ = 0; }
  // Whether this many samples of silence have been mixed since the last tune ended or Hold.
  bool QuietFor(std::size_t samples) const { return quiet_ >= samples; }

 private:
  Tune sounding_;
  std::size_t at_ = 0;
  // What is left of the tunes cut, already faded out.
  std::vector<std::int16_t> fading_;
  std::size_t fadingAt_ = 0;
  std::size_t quiet_ = 0;
};

}  // namespace zarlin
