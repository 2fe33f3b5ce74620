// Playing the game's tones on the desktop's sound server.
#include "pulse_sound.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "sound_module.h"
#include "tone_samples.h"

namespace zarlin {

namespace {

constexpr pa_sample_spec ToneFormat = {PA_SAMPLE_S16LE, SampleRate, 1};
// The stream is let go once this much silence has been mixed after the last tune or New Game:
// long enough for a playback at a flash every two seconds, or a player's pause to think.
constexpr std::size_t ReleaseAfter = 3 * SampleRate;
// A server that went away is looked for at most this often.
constexpr std::chrono::seconds LookAgainAfter{1};

// Holds the loop's lock, which every call on the context or the stream needs.
class Locked {
 public:
  explicit Locked(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
  ~Locked() { pa_threaded_mainloop_unlock(loop_); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  pa_threaded_mainloop* loop_;
};

}  // namespace

PulseSound::PulseSound(std::string application, std::string launcherId)
    : application_(std::move(application)),
      launcherId_(std::move(launcherId)),
      logUnderflows_(std::getenv("ZARLIN_LOG_UNDERFLOWS") != nullptr) {}

std::unique_ptr<PulseSound> PulseSound::Make(std::string application, std::string launcherId) {
  std::unique_ptr<PulseSound> sound(new PulseSound(std::move(application), std::move(launcherId)));
  sound->wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  sound->loop_ = pa_threaded_mainloop_new();
  if (sound->wake_ < 0 || sound->loop_ == nullptr) {
    std::fprintf(stderr, "zarlin: playing without sound: libpulse could not make its main loop\n");
    return nullptr;
  }
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(sound->loop_);
  sound->woken_ = api->io_new(api, sound->wake_, PA_IO_EVENT_INPUT, &PulseSound::Woken, sound.get());
  if (pa_threaded_mainloop_start(sound->loop_) < 0) {
    std::fprintf(stderr, "zarlin: playing without sound: libpulse could not start its thread\n");
    return nullptr;
  }
  sound->HandOver(std::nullopt, false);  // the first look for the server, on libpulse's thread
  return sound;
}

PulseSound::~PulseSound() {
  if (loop_ != nullptr) {
    {
      Locked locked(loop_);
      Disconnect();
      if (woken_ != nullptr) pa_threaded_mainloop_get_api(loop_)->io_free(woken_);
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
  }
  if (wake_ >= 0) close(wake_);
}

void PulseSound::Play(std::span<const Note> notes) {
  HandOver(std::vector<Note>(notes.begin(), notes.end()), false);
}

void PulseSound::GetReady() { HandOver(std::nullopt, true); }

// Every tune and every New Game also look for a server that went away.
void PulseSound::HandOver(std::optional<std::vector<Note>> tune, bool getReady) {
  {
    std::lock_guard lock(handOver_);
    if (tune) tune_ = std::move(tune);
    getReady_ = getReady_ || getReady;
    lookAgain_ = true;
  }
  const std::uint64_t once = 1;
  // Adding to the counter fails only past 2^64 - 2 wake-ups.
  [[maybe_unused]] const auto added = write(wake_, &once, sizeof once);
}

void PulseSound::Woken(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self) {
  std::uint64_t times = 0;
  [[maybe_unused]] const auto taken = read(fd, &times, sizeof times);
  static_cast<PulseSound*>(self)->TakeOver();
}

void PulseSound::TakeOver() {
  std::optional<std::vector<Note>> tune;
  bool getReady = false;
  bool look = false;
  {
    std::lock_guard lock(handOver_);
    tune.swap(tune_);
    getReady = std::exchange(getReady_, false);
    look = std::exchange(lookAgain_, false);
  }
  if (look && lost_ && std::chrono::steady_clock::now() - lastLook_ >= LookAgainAfter) {
    Disconnect();
    Connect();
  }
  if (lost_ || (!tune && !getReady)) return;
  if (tune) {
    mixer_.Play(Rendered(*tune));
  } else {
    mixer_.Hold();
  }
  wanted_ = true;
  OpenStream();
}

void PulseSound::Connect() {
  lastLook_ = std::chrono::steady_clock::now();
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, application_.c_str());
  pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, launcherId_.c_str());
  pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, launcherId_.c_str());
  context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), application_.c_str(), properties);
  pa_proplist_free(properties);
  if (context_ == nullptr) {
    Lost("libpulse could not make a context");
    return;
  }
  lost_ = false;
  pa_context_set_state_callback(context_, &PulseSound::ContextChanged, this);
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
    Lost(pa_strerror(pa_context_errno(context_)));
  }
}

void PulseSound::Disconnect() {
  CloseStream();
  mixer_.Clear();
  wanted_ = false;
  if (context_ != nullptr) {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
  }
}

void PulseSound::Lost(const char* why) {
  lost_ = true;
  if (!std::exchange(saidSo_, true)) std::fprintf(stderr, "zarlin: playing without sound: %s\n", why);
}

ToneMixer::Tune PulseSound::Rendered(const std::vector<Note>& notes) {
  constexpr std::size_t Kept = 16;
  for (const auto& [tune, samples] : rendered_) {
    if (tune == notes) return samples;
  }
  if (rendered_.size() == Kept) rendered_.clear();
  return rendered_.emplace_back(notes, std::make_shared<const std::vector<std::int16_t>>(ToneSamples(notes))).second;
}

// No role: the servers remember a stream's volume by its role before its application, and the
// game's mute would silence every game. The server's memory of this ID alone applies, as no
// volume or mute of ours is given.
void PulseSound::OpenStream() {
  if (stream_ != nullptr || !wanted_ || pa_context_get_state(context_) != PA_CONTEXT_READY) return;
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, "module-stream-restore.id", ("sink-input-by-application-id:" + launcherId_).c_str());
  stream_ = pa_stream_new_with_proplist(context_, "Tones", &ToneFormat, nullptr, properties);
  pa_proplist_free(properties);
  if (stream_ == nullptr) {
    Lost(pa_strerror(pa_context_errno(context_)));
    return;
  }
  wanted_ = false;
  written_ = 0;
  pa_stream_set_state_callback(stream_, &PulseSound::StreamChanged, this);
  pa_stream_set_write_callback(stream_, &PulseSound::Requested, this);
  pa_stream_set_underflow_callback(stream_, &PulseSound::RanDry, this);
  constexpr auto ServersChoice = static_cast<std::uint32_t>(-1);
  constexpr auto Frame = static_cast<std::uint32_t>(sizeof(std::int16_t));
  // Playing starts as soon as anything is written: no start threshold.
  const pa_buffer_attr buffer = {ServersChoice, targetFrames_ * Frame, 0, RequestFrames * Frame, ServersChoice};
  if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
    Lost(pa_strerror(pa_context_errno(context_)));
  }
}

void PulseSound::CloseStream() {
  if (stream_ == nullptr) return;
  pa_stream_set_state_callback(stream_, nullptr, nullptr);
  pa_stream_set_write_callback(stream_, nullptr, nullptr);
  pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
  pa_stream_disconnect(stream_);
  pa_stream_unref(stream_);
  stream_ = nullptr;
}

void PulseSound::ContextChanged(pa_context* context, void* self) {
  auto& sound = *static_cast<PulseSound*>(self);
  switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
      sound.OpenStream();
      break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      sound.Lost(pa_strerror(pa_context_errno(context)));
      break;
    default:
      break;
  }
}

// A stream the server ended, its sink gone, say, is made again by the next tune.
void PulseSound::StreamChanged(pa_stream* stream, void* self) {
  const pa_stream_state_t state = pa_stream_get_state(stream);
  if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) static_cast<PulseSound*>(self)->CloseStream();
}

// Each request is answered in full from the mixer, once the stream has been given one target
// length of silence, as long as the server now reports: a server starts a new stream where it
// likes within what it holds, and the start of a tune there could be lost. Once the game has
// been quiet long enough, the stream is let go.
void PulseSound::Requested(pa_stream* stream, std::size_t, void* self) {
  auto& sound = *static_cast<PulseSound*>(self);
  const pa_buffer_attr* buffer = pa_stream_get_buffer_attr(stream);
  const std::size_t leadIn = buffer != nullptr ? buffer->tlength : TargetFrames * sizeof(std::int16_t);
  for (std::size_t bytes = pa_stream_writable_size(stream); bytes != static_cast<std::size_t>(-1) && bytes >= sizeof(std::int16_t);
       bytes = pa_stream_writable_size(stream)) {
    void* data = nullptr;
    if (pa_stream_begin_write(stream, &data, &bytes) < 0 || data == nullptr) return;
    const std::span samples(static_cast<std::int16_t*>(data), bytes / sizeof(std::int16_t));
    const std::size_t silent = std::min(samples.size(), (leadIn - std::min(leadIn, sound.written_)) / sizeof(std::int16_t));
    std::fill_n(samples.begin(), silent, std::int16_t{0});
    sound.mixer_.Mix(samples.subspan(silent));
    if (pa_stream_write(stream, data, samples.size_bytes(), nullptr, 0, PA_SEEK_RELATIVE) < 0) {
      pa_stream_cancel_write(stream);
      return;
    }
    sound.written_ += samples.size_bytes();
  }
  if (sound.mixer_.QuietFor(ReleaseAfter)) sound.CloseStream();
}

void PulseSound::RanDry(pa_stream* stream, void* self) {
  auto& sound = *static_cast<PulseSound*>(self);
  // A stream runs dry as it starts, before its first answer arrives; only a gap in a tone counts.
  const bool inATone = !sound.mixer_.QuietFor(1);
  if (sound.logUnderflows_) std::fprintf(stderr, "zarlin: the sound stream ran dry%s\n", inATone ? " in a tone" : "");
  constexpr std::uint32_t Most = 2 * TargetFrames;
  if (!inATone || sound.targetFrames_ >= Most) return;
  sound.targetFrames_ = std::min(Most, sound.targetFrames_ + TargetFrames / 4);
  const pa_buffer_attr* told = pa_stream_get_buffer_attr(stream);
  if (told == nullptr) return;
  pa_buffer_attr buffer = *told;
  buffer.tlength = std::max(buffer.tlength, sound.targetFrames_ * static_cast<std::uint32_t>(sizeof(std::int16_t)));
  if (pa_operation* asked = pa_stream_set_buffer_attr(stream, &buffer, nullptr, nullptr)) pa_operation_unref(asked);
}

}  // namespace zarlin

extern "C" [[gnu::visibility("default")]] zarlin::Sound* ZARLIN_SOUND_MODULE_ENTRY(const char* application,
                                                                                  const char* launcherId) {
  return zarlin::PulseSound::Make(application, launcherId).release();
}
static_assert(std::is_same_v<decltype(&ZARLIN_SOUND_MODULE_ENTRY), zarlin::MakeModuleSound>);
