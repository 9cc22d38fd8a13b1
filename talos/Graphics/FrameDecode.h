#pragma once
// The frames of a catalogue entry decoded on a worker thread (a grouped entry's archive of frames, or
// a single entry's one picture): the entry's bytes copied in on the drawing thread, the decoded
// images taken back there for their upload. Shared by the entry and
// the worker's task, so that either may let go first; a cancelled decode stops at the next frame and
// its images are dropped.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "talos/Graphics/TextureMaker.h"

namespace Talos::Graphics {

class FrameDecode {
public:
    // Grouped bytes are an archive whose entries are the frames; otherwise they are one picture.
    FrameDecode(std::vector<std::uint8_t> bytes, bool grouped)
        : bytes_(std::move(bytes)), grouped_(grouped) {}
    FrameDecode(const FrameDecode&) = delete;
    FrameDecode& operator=(const FrameDecode&) = delete;

    // Worker: decodes the frames in order (a frame that is no image stays null; grouped bytes that do
    // not open give no frames). Nothing when cancelled before.
    void Run(ITextureMaker& maker);
    // Any thread: the decode stops at its next frame and keeps nothing.
    void Cancel();
    // Cancels, and waits while Run is in progress: afterwards the decode no longer uses the maker.
    void CancelAndWait();
    // Runs the decode on this thread when no worker has begun it, else waits for the worker's end.
    void RunOrWait(ITextureMaker& maker);
    // Whether it can no longer use the maker: finished, or cancelled and not running.
    bool IsSettled();
    // The decoded frames, moved out once Run has finished; false before that or once cancelled.
    bool TakeFrames(std::vector<std::unique_ptr<IDecodedImage>>& frames);

private:
    bool Begin();
    bool Cancelled();
    std::vector<std::unique_ptr<IDecodedImage>> DecodeFrames(ITextureMaker& maker);

    const std::vector<std::uint8_t> bytes_;
    const bool grouped_;
    std::mutex mutex_;
    std::condition_variable ended_;
    std::vector<std::unique_ptr<IDecodedImage>> frames_;
    bool cancelled_ = false;
    bool running_ = false;
    bool done_ = false;
};

// The worker pool's task: the decode run with the maker.
void RunFrameDecode(std::shared_ptr<FrameDecode> decode, ITextureMaker* maker);

}  // namespace Talos::Graphics
