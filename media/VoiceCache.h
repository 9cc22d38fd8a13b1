#pragma once
// The voices played lately, decoded whole: a voice line that plays again reuses its samples
// instead of opening its bank entry and a decoder once more. The cache holds at most its capacity
// of voices, apart from voices still in use when it is full; the least recently played go first.

#include <cstddef>
#include <functional>
#include <list>

#include "media/DecoderBase.h"
#include "media/WaveFormat.h"
#include "platform/AudioMixer.h"

// A sound decoded whole: its format and its 16-bit PCM in the form the mixer plays, converted once
// so that every play shares it (empty when it could not be decoded).
struct DecodedSound {
    WaveFormat format;
    platform::PcmSamples samples;
};

// Decodes an open decoder to its end, in the pieces a stream feeds; empty for a closed one.
DecodedSound DecodeWhole(DecoderBase& decoder);

class VoiceCache {
public:
    explicit VoiceCache(std::size_t capacity) : capacity_(capacity) {}

    // The sound of voice `id`, now the most recently played, or null when it is not held. The sound
    // stays valid while `inUse(id)` answers true, and otherwise until the next Put or Clear.
    const DecodedSound* Find(int id);
    // Holds the sound of voice `id` as the most recently played; a voice already held keeps its
    // samples, which a source may be playing.
    void Put(int id, DecodedSound sound, const std::function<bool(int)>& inUse);
    void Clear() { entries_.clear(); }
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        int id;
        DecodedSound sound;
    };
    // Drops the least recently played voices not in use until the cache holds its capacity.
    void Trim(const std::function<bool(int)>& inUse);

    std::size_t capacity_;
    std::list<Entry> entries_;  // most recently played first
};
