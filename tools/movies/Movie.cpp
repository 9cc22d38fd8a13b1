/*
 * Builds an Ogg movie by encoding pictures and sound separately and merging their pages by time.
 * The sound arrives as a complete Ogg stream, so SplitPages cuts it back into pages with end
 * times, while the video encoder hands over pages directly. Interleave puts the headers of both
 * streams ahead of all data.
 */
#include "tools/movies/Movie.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/soundbank/Encoders.h"

namespace movies {
namespace {

constexpr int kVideoSerial = 0x7669;
constexpr float kVorbisQuality = 0.0f;

}  // namespace

std::vector<OggPageBytes> SplitPages(const std::vector<std::uint8_t>& ogg, int rate) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // The buffer belongs to the sync state, and ogg_sync_wrote must then tell it how many bytes
    // were copied in.
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(ogg.size()));
    std::memcpy(buffer, ogg.data(), ogg.size());
    ogg_sync_wrote(&sync, static_cast<long>(ogg.size()));
    std::vector<OggPageBytes> pages;
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        OggPageBytes out;
        // The page points into the sync state's memory, which ogg_sync_clear frees, so its bytes
        // are copied.
        out.bytes.assign(page.header, page.header + page.header_len);
        out.bytes.insert(out.bytes.end(), page.body, page.body + page.body_len);
        const ogg_int64_t granule = ogg_page_granulepos(&page);
        out.header = granule == 0;
        // A granule position counts samples: 44100 at a rate of 22050 ends at 2.0 seconds. A page
        // without a positive position, such as -1 where no packet ends, takes the time of the page
        // before it.
        out.endTime =
            granule > 0 ? static_cast<double>(granule) / rate : (pages.empty() ? 0.0 : pages.back().endTime);
        pages.push_back(std::move(out));
    }
    ogg_sync_clear(&sync);
    return pages;
}

std::vector<std::uint8_t> Interleave(std::vector<OggPageBytes> video, std::vector<OggPageBytes> audio) {
    std::vector<std::uint8_t> out;
    const auto append = [&out](const OggPageBytes& page) {
        out.insert(out.end(), page.bytes.begin(), page.bytes.end());
    };
    const auto firstData = [](const std::vector<OggPageBytes>& pages) {
        return std::find_if(pages.begin(), pages.end(), [](const OggPageBytes& p) { return !p.header; });
    };
    // Beginning-of-stream pages, then the remaining headers of each stream.
    if (!video.empty()) {
        append(video.front());
    }
    if (!audio.empty()) {
        append(audio.front());
    }
    const auto videoData = firstData(video);
    const auto audioData = firstData(audio);
    // The front page is already written, so this starts at the second; an empty stream has none to
    // step over.
    for (auto page = video.begin() + (video.empty() ? 0 : 1); page < videoData; ++page) {
        append(*page);
    }
    for (auto page = audio.begin() + (audio.empty() ? 0 : 1); page < audioData; ++page) {
        append(*page);
    }
    auto v = videoData;
    auto a = audioData;
    while (v != video.end() || a != audio.end()) {
        // The page that ends earlier goes first, video on a tie, and once one stream runs out the
        // rest of the other follows.
        if (a == audio.end() || (v != video.end() && v->endTime <= a->endTime)) {
            append(*v++);
        } else {
            append(*a++);
        }
    }
    return out;
}

std::vector<std::uint8_t> BuildMovie(const MovieRecipe& recipe, fontbuild::FontFace* face) {
    TheoraEncoder encoder(recipe.video, kVideoSerial);
    const double fps = static_cast<double>(recipe.video.fpsNumerator) / recipe.video.fpsDenominator;
    // Rounded, and at least one, so that some frame is marked as the last: 3 seconds at 12 a
    // second give 36, and frame 35 carries the mark.
    const int frames = std::max(1, static_cast<int>(std::lround(recipe.seconds * fps)));
    for (int i = 0; i < frames; ++i) {
        encoder.AddFrame(DrawFrame(face, recipe, i), i + 1 == frames);
    }
    std::vector<OggPageBytes> audio;
    if (recipe.audioChannels > 0) {
        const std::vector<std::uint8_t> vorbis = soundbank::EncodeVorbis(
            ToneSamples(recipe), recipe.audioChannels, recipe.audioRate, kVorbisQuality, {});
        audio = SplitPages(vorbis, recipe.audioRate);
    }
    return Interleave(encoder.TakePages(), std::move(audio));
}

}  // namespace movies
