#include "media/VoiceCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace {

DecodedSound SoundOf(int id) {
    return {{}, std::make_shared<const std::vector<std::int16_t>>(4, static_cast<std::int16_t>(id))};
}

}  // namespace

TEST(VoiceCacheTest, DecodesEachVoiceOnceAndDropsTheLeastRecentlyPlayedNotInUse) {
    VoiceCache cache(2);
    std::vector<int> decoded;
    std::set<int> inUse;
    const auto inUseNow = [&](int voice) { return inUse.contains(voice); };
    // Plays a voice as the audio system does: from the cache, or decoded and put in it.
    const auto get = [&](int id) {
        if (const DecodedSound* held = cache.Find(id)) {
            return held->samples->front();
        }
        decoded.push_back(id);
        cache.Put(id, SoundOf(id), inUseNow);
        return cache.Find(id)->samples->front();
    };

    EXPECT_EQ(get(1), 1);
    EXPECT_EQ(get(2), 2);
    EXPECT_EQ(get(1), 1);  // now the most recent: 2 goes first
    EXPECT_EQ(get(3), 3);
    EXPECT_EQ(cache.Size(), 2U);
    EXPECT_EQ(get(1), 1);
    EXPECT_EQ(decoded, (std::vector<int>{1, 2, 3}));

    // A voice still playing stays, however old, and the cache grows past its capacity for it.
    inUse = {3, 1};
    EXPECT_EQ(get(4), 4);
    EXPECT_EQ(cache.Size(), 3U);
    inUse.clear();
    EXPECT_EQ(get(5), 5);
    EXPECT_EQ(cache.Size(), 2U);
    EXPECT_EQ(get(4), 4);
    EXPECT_EQ(decoded, (std::vector<int>{1, 2, 3, 4, 5}));

    // A voice put again keeps the samples held, which a source may be playing.
    const std::int16_t* held = cache.Find(4)->samples->data();
    cache.Put(4, SoundOf(9), inUseNow);
    EXPECT_EQ(cache.Find(4)->samples->data(), held);
    EXPECT_EQ(cache.Find(4)->samples->front(), 4);
}
