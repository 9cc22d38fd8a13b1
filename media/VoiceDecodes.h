#pragma once
// Voices decoded whole on the worker pool, while their first hearing streams: the game thread
// starts a decode with a decoder opened on bytes of its own and later takes the finished sounds for
// the voice cache. A decode owns its decoder and its bytes and hands its sound over through a box
// it shares with this object, so it never touches the sound banks, this object or the cache, and
// may outlive all three. Decodes started before the last DropAll are thrown away when they finish.
// Every call but the decodes themselves runs on the game thread.

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "media/VoiceCache.h"

namespace Talos::Worker {
class WorkerThreadPool;
}

struct FinishedVoice {
    int id;
    DecodedSound sound;
};

class VoiceDecodes {
public:
    // Decodes on `pool`, or on the process's pool when it is null.
    explicit VoiceDecodes(Talos::Worker::WorkerThreadPool* pool);

    // Posts the decode of voice `id` from its opened decoder; nothing while `id` is decoding.
    void Start(int id, std::unique_ptr<DecoderBase> decoder);
    bool IsDecoding(int id) const { return decoding_.contains(id); }
    // The voices decoded since the last call, in the order they finished.
    std::vector<FinishedVoice> TakeFinished();
    // Forgets every decode under way: what they hand over later is dropped.
    void DropAll();

    // The box a decode hands its sound over through (shared with the decodes under way).
    class HandOver;

private:
    Talos::Worker::WorkerThreadPool* pool_;
    std::shared_ptr<HandOver> handOver_;
    std::set<int> decoding_;
};
