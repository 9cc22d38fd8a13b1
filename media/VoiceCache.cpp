/*
 * Decodes whole voices and keeps them in a list ordered by last use. Find moves a hit to the
 * front, and Put adds new voices there before it trims. Trimming walks from the back, so the
 * oldest voices go first.
 */
#include "media/VoiceCache.h"

#include <algorithm>
#include <vector>

#include "media/MixerAudioSource.h"

DecodedSound DecodeWhole(DecoderBase& decoder) {
    std::vector<std::uint8_t> pcm;
    std::uint8_t piece[MixerAudioSource::kPieceBytes];
    std::uint32_t written = 0;
    while (decoder.Decode(piece, sizeof piece, written) && written > 0) {
        pcm.insert(pcm.end(), piece, piece + written);
    }
    return {decoder.GetFormat(), platform::ReadPcmSamples(pcm.data(), pcm.size())};
}

const DecodedSound* VoiceCache::Find(int id) {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& entry) { return entry.id == id; });
    if (found == entries_.end()) {
        return nullptr;
    }
    // Splicing relinks the node without moving the sound, so pointers handed out earlier stay
    // valid.
    entries_.splice(entries_.begin(), entries_, found);
    return &entries_.front().sound;
}

void VoiceCache::Put(int id, DecodedSound sound, const std::function<bool(int)>& inUse) {
    if (Find(id) == nullptr) {
        entries_.push_front({id, std::move(sound)});
    }
    Trim(inUse);
}

void VoiceCache::Trim(const std::function<bool(int)>& inUse) {
    // Put leaves at least one entry, and the front one is never dropped. With capacity 2 and
    // voices 5, 4, 3 from the front, 3 in use, voice 4 goes and 3 stays.
    for (auto entry = std::prev(entries_.end()); entries_.size() > capacity_ && entry != entries_.begin();) {
        // Taken before the erase, which invalidates `entry`.
        const auto older = std::prev(entry);
        if (!inUse(entry->id)) {
            entries_.erase(entry);
        }
        entry = older;
    }
}
