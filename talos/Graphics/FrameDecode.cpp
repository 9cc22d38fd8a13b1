/*
 * Turns an entry's bytes into images, with flags under one mutex deciding who may decode and who
 * may take the result. Begin lets a single Run pass; it decodes with the mutex free, so Cancel can
 * get in between frames, then publishes the images and sets done_ under the mutex.
 */
#include "talos/Graphics/FrameDecode.h"

#include "talos/FileArchiver/EntryBytes.h"

namespace Talos::Graphics {

bool FrameDecode::Begin() {
    std::lock_guard lock(mutex_);
    if (cancelled_ || running_ || done_) {
        return false;
    }
    running_ = true;
    return true;
}

bool FrameDecode::Cancelled() {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

std::vector<std::unique_ptr<IDecodedImage>> FrameDecode::DecodeFrames(ITextureMaker& maker) {
    std::vector<std::unique_ptr<IDecodedImage>> frames;
    if (!grouped_) {
        frames.push_back(maker.Decode(bytes_.data(), static_cast<std::uint32_t>(bytes_.size())));
        return frames;
    }
    FileArchiver::TaArchiveManager archive;
    if (FileArchiver::OpenInMemory(archive, bytes_.data(), static_cast<std::uint32_t>(bytes_.size()))) {
        for (std::uint32_t i = 0; i < archive.GetEntryCount() && !Cancelled(); ++i) {
            const FileArchiver::TaEntryBytes image(archive, i);
            frames.push_back(image.Empty() ? nullptr : maker.Decode(image.Data(), image.Size()));
        }
    }
    return frames;
}

void FrameDecode::Run(ITextureMaker& maker) {
    if (!Begin()) {
        return;
    }
    std::vector<std::unique_ptr<IDecodedImage>> frames = DecodeFrames(maker);
    std::lock_guard lock(mutex_);
    // A cancel may have come after the last check between frames, so it is tested again before the
    // images are kept.
    if (!cancelled_) {
        frames_ = std::move(frames);
    }
    running_ = false;
    done_ = true;
    ended_.notify_all();
}

void FrameDecode::Cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    frames_.clear();
}

void FrameDecode::CancelAndWait() {
    std::unique_lock lock(mutex_);
    cancelled_ = true;
    frames_.clear();
    ended_.wait(lock, [this] { return !running_; });
}

void FrameDecode::RunOrWait(ITextureMaker& maker) {
    Run(maker);
    std::unique_lock lock(mutex_);
    // Run returns at once when a worker holds the decode; this wait covers that case and passes
    // straight through after a run made here.
    ended_.wait(lock, [this] { return !running_; });
}

bool FrameDecode::IsSettled() {
    std::lock_guard lock(mutex_);
    // A decode cancelled before Begin never sets done_, so the second test is what settles it.
    return done_ || (cancelled_ && !running_);
}

bool FrameDecode::TakeFrames(std::vector<std::unique_ptr<IDecodedImage>>& frames) {
    std::lock_guard lock(mutex_);
    if (!done_ || cancelled_) {
        return false;
    }
    frames = std::move(frames_);
    return true;
}

void RunFrameDecode(std::shared_ptr<FrameDecode> decode, ITextureMaker* maker) {
    decode->Run(*maker);
}

}  // namespace Talos::Graphics
