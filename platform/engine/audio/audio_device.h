// The sound card as the game sees it: SDL_mixer opened once for the whole run. Without a usable
// device (headless runs, SDL_AUDIODRIVER=dummy, a machine with no sound) the channels still keep
// all their state and record what they start, so the game and its tests behave the same, only
// silently.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// What kind of playback was started.
enum class PlayKind { Music, OneShot };

/// One playback a channel started, for tests and diagnostics.
struct PlayRecord {
    PlayKind kind;
    std::string path;
    /// The volume asked for (0..1). For music, the channel volume at the start, muted or not.
    float volume;
    /// For music: whether the channel was muted when the track started.
    bool muted = false;

    bool operator==(const PlayRecord&) const = default;
};

/// Opens and closes the mixer and keeps the record of started playbacks. Main thread only.
class AudioDevice {
  public:
    /// Mixer group tag of the one-shot channels (all of them: music streams beside the channels).
    static constexpr int kSoundGroup = 1;
    /// Mixer channels in all, every one for one-shot sounds.
    static constexpr int kMixerChannels = 16;
    /// Speakers the mix is made for (stereo).
    static constexpr int kOutputChannels = 2;
    /// Playback records kept; older ones are dropped so a long session does not grow without end.
    static constexpr std::size_t kHistoryLimit = 1024;

    /// Opens the mixer, with a limiter on the finished mix (MasterLimiter) so that overlapping
    /// sounds never clip. The first call decides: later calls answer the same result without trying
    /// again (until Close). A device that cannot be opened is logged as a warning and the game
    /// runs silently. True if the mixer is open.
    static bool Open();
    /// True while the mixer is open.
    static bool IsOpen();
    /// Stops everything and closes the mixer; the next Open tries again. Clips loaded while it was
    /// open stay silent from then on.
    static void Close();
    /// Counts successful opens; a clip remembers the one it was loaded under.
    static std::uint32_t Generation();

    /// Streams the music file `file` from its start, looping, in place of any track streaming now.
    /// Music is read from disk as it plays rather than decoded whole: a track costs a small buffer
    /// instead of its full length in mixer samples. Logs a warning and stays silent when the file
    /// cannot be streamed. Does nothing while the mixer is closed. True if the track started.
    static bool StreamMusic(const std::filesystem::path& file);
    /// Stops and releases the streamed track, if any.
    static void StopMusic();
    /// The file streaming now, or empty.
    static std::filesystem::path StreamedMusic();

    /// Playbacks started so far, oldest first (at most kHistoryLimit).
    static std::vector<PlayRecord> History();
    /// Forgets the recorded playbacks.
    static void ClearHistory();
    /// Adds a playback to the history; the channels call it whenever they start one. Once a path
    /// has been recorded and the history is full, recording allocates nothing.
    static void Record(PlayKind kind, const std::string& path, float volume, bool muted = false);
    /// Makes the history know `path` ahead of its first playback (a clip does as it loads).
    static void KnowPath(const std::string& path);
};

/// A volume made safe for the mixer: clamped to 0..1, and 0 for NaN.
float ClampVolume(float volume);

/// The mixer's volume scale (0..MIX_MAX_VOLUME) for a 0..1 volume.
int ToMixerVolume(float volume);

}  // namespace engine
