// The game's sound through the desktop's sound server, PulseAudio's or PipeWire's, by libpulse:
// a module of its own, which the program loads once its first window is up (sound.cpp), so that
// libpulse and the dozen libraries it brings cost the start-up nothing.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pulse/pulseaudio.h>

#include "sound.h"
#include "tone_mixer.h"

namespace zarlin {

// Everything said to the server happens on a thread of libpulse's own: the user-interface thread
// only hands each tune over. While the game sounds, from New Game or a tune until three seconds
// of silence after the last, one playback stream runs without a pause, and every request of the
// server's is answered from the game's own mixer: nothing is ever written where the server has
// read, flushed, corked or rewound, so no cut depends on what the server does. Quiet, the game
// lets the stream go, so that the sound card returns to what the other programs ask of it, and
// can sleep.
// It never starts a server, and a server that is missing or goes away makes the game silent,
// said once on standard error, until GetReady or a tune finds one again.
class PulseSound final : public Sound {
 public:
  // The desktop's mixer lists the game by the application's name and the launcher's ID, which
  // names its icon too, and remembers the game's volume under that ID. Null, said on standard
  // error, where libpulse's thread cannot start.
  static std::unique_ptr<PulseSound> Make(std::string application, std::string launcherId);
  ~PulseSound() override;
  PulseSound(const PulseSound&) = delete;
  PulseSound& operator=(const PulseSound&) = delete;

  void Play(std::span<const Note> notes) override;
  void GetReady() override;

  // What the game asks of the server, in frames: the server keeps this much of the game's sound
  // ahead of the card, and asks for more whenever this much has played. PulseAudio then runs the
  // card at 10.7 ms and a tune is heard some 27 ms after it is handed over; PipeWire runs its
  // graph at 256 frames a cycle. The card's own minimum would cost every program on it a wake-up
  // a few milliseconds apart, for a gain no player hears.
  static constexpr std::uint32_t TargetFrames = 1280;
  static constexpr std::uint32_t RequestFrames = 128;

 private:
  PulseSound(std::string application, std::string launcherId);
  // A tune to play, or a game getting ready; with neither, only a look for the server.
  void HandOver(std::optional<std::vector<Note>> tune, bool getReady);
  // On libpulse's thread, with its lock held, as everything below.
  void TakeOver();
  void Connect();
  void Disconnect();
  void Lost(const char* why);
  void OpenStream();
  void CloseStream();
  ToneMixer::Tune Rendered(const std::vector<Note>& notes);
  static void Woken(pa_mainloop_api* api, pa_io_event* event, int fd, pa_io_event_flags_t flags, void* self);
  static void ContextChanged(pa_context* context, void* self);
  static void StreamChanged(pa_stream* stream, void* self);
  static void Requested(pa_stream* stream, std::size_t bytes, void* self);
  static void RanDry(pa_stream* stream, void* self);

  const std::string application_;
  const std::string launcherId_;
  pa_threaded_mainloop* loop_ = nullptr;
  // The user-interface thread wakes libpulse's by this event counter, never taking its lock.
  int wake_ = -1;
  pa_io_event* woken_ = nullptr;

  // What the user-interface thread hands over, under this lock alone, held for a moment.
  std::mutex handOver_;
  std::optional<std::vector<Note>> tune_;
  bool getReady_ = false;
  bool lookAgain_ = false;

  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  bool lost_ = true;
  bool saidSo_ = false;
  std::chrono::steady_clock::time_point lastLook_{};
  // A tune or a game wants the stream, which waits for the context to be ready.
  bool wanted_ = false;
  // What the stream has been given since it was made, in bytes.
  std::size_t written_ = 0;
  // A stream that runs dry asks for more, for as long as the game runs: a machine too busy to
  // answer the server in time once will be again, and a tone a little later beats one with a gap.
  std::uint32_t targetFrames_ = TargetFrames;
  // Underflows are said on standard error where ZARLIN_LOG_UNDERFLOWS is set, as the tests set it.
  const bool logUnderflows_;
  ToneMixer mixer_;
  // The tunes played so far, rendered once each: the six colours and the two notices, in a game.
  std::vector<std::pair<std::vector<Note>, ToneMixer::Tune>> rendered_;
};

}  // namespace zarlin
