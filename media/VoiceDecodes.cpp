#include "media/VoiceDecodes.h"

#include <mutex>
#include <optional>
#include <utility>

#include "talos/System/Delegator.h"
#include "talos/Worker/WorkerThreadPool.h"

class VoiceDecodes::HandOver {
public:
    // The round a decode started now belongs to.
    std::uint64_t CurrentRound() {
        std::lock_guard lock(mutex_);
        return round_;
    }

    // Keeps a decode's end (no sound when it never ran) unless its round has been dropped.
    void Deliver(std::uint64_t round, int id, std::optional<DecodedSound> sound) {
        std::lock_guard lock(mutex_);
        if (round == round_) {
            finished_.push_back({id, std::move(sound)});
        }
    }

    struct End {
        int id;
        std::optional<DecodedSound> sound;
    };
    std::vector<End> Take() {
        std::lock_guard lock(mutex_);
        return std::exchange(finished_, {});
    }

    void DropRound() {
        std::lock_guard lock(mutex_);
        ++round_;
        finished_.clear();
    }

private:
    std::mutex mutex_;  // guards everything below
    std::uint64_t round_ = 0;
    std::vector<End> finished_;
};

namespace {

// One voice decoded on a worker. Run or deleted unrun (a stopping pool), it hands over its end
// when it goes, its decoder (and the bytes it reads) freed first.
class VoiceDecodeTask final : public Delegator {
public:
    VoiceDecodeTask(std::shared_ptr<VoiceDecodes::HandOver> handOver, int id,
                    std::unique_ptr<DecoderBase> decoder)
        : handOver_(std::move(handOver)),
          round_(handOver_->CurrentRound()),
          id_(id),
          decoder_(std::move(decoder)) {}

    ~VoiceDecodeTask() override {
        decoder_.reset();
        handOver_->Deliver(round_, id_, std::move(sound_));
    }

    void Run() override {
        if (decoder_) {
            sound_ = DecodeWhole(*decoder_);
            decoder_.reset();
        }
    }

private:
    std::shared_ptr<VoiceDecodes::HandOver> handOver_;
    std::uint64_t round_;
    int id_;
    std::unique_ptr<DecoderBase> decoder_;
    std::optional<DecodedSound> sound_;
};

}  // namespace

VoiceDecodes::VoiceDecodes(Talos::Worker::WorkerThreadPool* pool)
    : pool_(pool), handOver_(std::make_shared<HandOver>()) {}

void VoiceDecodes::Start(int id, std::unique_ptr<DecoderBase> decoder) {
    if (!decoding_.insert(id).second) {
        return;
    }
    Talos::Worker::WorkerThreadPool& pool =
        pool_ != nullptr ? *pool_ : Talos::Worker::WorkerThreadPool::GetInstance();
    pool.Post(new VoiceDecodeTask(handOver_, id, std::move(decoder)));
}

std::vector<FinishedVoice> VoiceDecodes::TakeFinished() {
    std::vector<FinishedVoice> voices;
    for (HandOver::End& end : handOver_->Take()) {
        decoding_.erase(end.id);
        if (end.sound) {
            voices.push_back({end.id, std::move(*end.sound)});
        }
    }
    return voices;
}

void VoiceDecodes::DropAll() {
    handOver_->DropRound();
    decoding_.clear();
}
