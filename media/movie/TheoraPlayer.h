#pragma once
// The movie decoder: an Ogg file with one Theora video stream and, optionally, one Vorbis audio
// stream, played on three threads of its own. The reader thread starts the video and audio threads
// and, for a looping movie, starts them again from the first page once both have ended. The video
// thread decodes every frame on the clock that starts with Start and converts a picture into the
// BGRA frame buffer when it is on time, or when the last one is 0.25 s old; the audio thread fills
// the PCM ring ahead of the feeder that reads it. Video and audio run on their own clocks.
//
// Open, Start, RequestStop and Close belong to one thread (the game thread); CopyFrame and ReadPcm
// may run on any thread while the movie plays.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "media/movie/PcmRing.h"
#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/IO/StreamReader.h"
#include "talos/Thread/CriticalSection.h"
#include "talos/Timer/SystemClock.h"
#include "talos/Worker/GameThread.h"

class TheoraPlayer {
public:
    // The largest picture side accepted.
    static constexpr int kMaxPictureSide = 4096;
    // A late frame is shown when the picture on screen is this old.
    static constexpr double kLatePictureSeconds = 0.25;

    // Paced by the clock (null: the system clock), which must outlive the player.
    explicit TheoraPlayer(Talos::Timer::ITalosClock* clock = nullptr);
    TheoraPlayer(const TheoraPlayer&) = delete;
    TheoraPlayer& operator=(const TheoraPlayer&) = delete;
    ~TheoraPlayer();

    // Takes the bank (may be null) and the movie's stream, and reads the headers. False, with
    // nothing kept, when the player is already open, when the stream has no Theora stream, a
    // header is damaged or missing, the picture is empty, larger than kMaxPictureSide or outside
    // its frame, the chroma layout is unknown, or the Vorbis stream has more than 8 channels.
    // Without `decodeSound` the movie plays silently (nothing would read its sound).
    bool Open(std::unique_ptr<Talos::FileArchiver::TaArchiveManager> bank,
              std::unique_ptr<Talos::IO::ITalosStreamReader> stream, bool decodeSound = true);
    // Stops and joins the three threads, then frees everything Open made.
    void Close();
    // Takes the loop flag and starts the reader thread; false (only the flag changed) while it
    // runs or when nothing is open. A movie that ended plays again from its start.
    bool Start(bool loop);
    // Asks every thread to end, without waiting.
    void RequestStop();

    bool IsOpen() const { return open_; }
    // From Start until the reader thread ends.
    bool IsPlaying() const { return playing_; }
    // Once the first picture has been converted.
    bool IsFrameReady() const { return frameReady_; }
    bool HasAudio() const { return hasAudio_; }
    // The picture rectangle's size, which is the frame buffer's.
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    int GetChannels() const { return channels_; }
    int GetSampleRate() const { return sampleRate_; }

    // Copies the frame buffer row by row, under the frame lock, into `out` with `pitch` words a row.
    void CopyFrame(std::uint32_t* out, std::size_t pitch) const;
    // Waits for the next filled PCM buffer and copies it (up to 2048 bytes); false when the player
    // stops, or has ended and every buffer was read.
    bool ReadPcm(std::uint8_t* out, std::uint32_t& bytes);

    // What the video thread has shown: the frame number of the picture in the frame buffer (-1
    // before the first), how many pictures it converted since Open, and the rounds played.
    struct Progress {
        std::int64_t shownFrame = -1;
        std::uint32_t pictures = 0;
        std::uint32_t rounds = 0;
    };
    Progress GetProgress() const;

private:
    struct Codec;

    static void ReaderMain(void* self);
    static void VideoMain(void* self);
    static void AudioMain(void* self);
    void ReaderThread();
    void VideoThread();
    void AudioThread();
    bool PlayRound();
    void MarkEnded(bool video);
    bool StopRequested() const { return stop_; }
    // Sleeps on the clock in short steps until `seconds` after the start time, ending early on a stop.
    void SleepUntil(std::uint32_t startTime, double seconds);
    void ConvertPicture(std::int64_t frame);

    Talos::Timer::ITalosClock* clock_;
    std::unique_ptr<Talos::FileArchiver::TaArchiveManager> bank_;
    std::unique_ptr<Talos::IO::ITalosStreamReader> stream_;
    std::unique_ptr<Codec> codec_;
    std::unique_ptr<std::uint32_t[]> frame_;
    PcmRing pcm_;
    bool open_ = false;
    bool hasAudio_ = false;
    bool rewindFirst_ = false;  // the stream was read by an earlier play
    int width_ = 0;
    int height_ = 0;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::atomic<bool> loop_{false};
    std::atomic<bool> playing_{false};
    std::atomic<bool> frameReady_{false};
    std::atomic<bool> stop_{false};
    mutable Talos::Thread::TaCriticalSection streamLock_;  // the Ogg and decoder states
    mutable Talos::Thread::TaCriticalSection frameLock_;   // the frame buffer and the progress
    Progress progress_;
    std::mutex roundMutex_;  // the two threads' ends, for the reader's wait
    std::condition_variable roundChanged_;
    bool videoEnded_ = false;
    bool audioEnded_ = false;
    Talos::Worker::Thread reader_;
    Talos::Worker::Thread video_;
    Talos::Worker::Thread audio_;
};
