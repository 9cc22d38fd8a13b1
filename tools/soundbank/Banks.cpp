/*
 * Builds each bank by handing BuildBank a count and a function that turns an entry number into
 * encoded bytes; the samples come from Sounds.h and the file formats from Encoders.h. BuildBank
 * runs that function on up to four threads, then packs the results in number order. ReadVoiceList
 * turns a text list into the sorted set whose largest member sets the size of the voice bank.
 */
#include "tools/soundbank/Banks.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tools/packer/ArchiveWriter.h"
#include "tools/soundbank/Sounds.h"

namespace soundbank {

namespace {

constexpr float kMusicQuality = 0.0f;
constexpr int kVoiceQuality = 5;
constexpr int kLargestVoice = 65534;

// A bank of `count` entries made by `make`, several at a time.
Bytes BuildBank(int count, const std::function<Bytes(int)>& make) {
    // Sized before the threads start and not resized while they run, so each worker can write its
    // own elements without a lock.
    std::vector<packer::ArchiveEntry> entries(static_cast<std::size_t>(count));
    // hardware_concurrency may return 0, hence the lower bound of 1.
    const int workers = static_cast<int>(std::max(1u, std::min(4u, std::thread::hardware_concurrency())));
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            // With 4 workers, worker 1 makes entries 1, 5, 9 and so on. No two workers share an
            // entry, but make itself is called from several threads at once.
            for (int i = w; i < count; i += workers) {
                entries[static_cast<std::size_t>(i)].bytes = make(i);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    packer::ArchiveOptions options;
    options.named = false;
    return packer::BuildArchive(entries, options);
}

[[noreturn]] void BadEntry(const std::filesystem::path& file, int line, const std::string& word) {
    throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": '" + word +
                             "' is no voice number or range of 0 ... " + std::to_string(kLargestVoice));
}

int ParseNumber(const std::string& text, const std::filesystem::path& file, int line,
                const std::string& word) {
    std::size_t used = 0;
    int value = -1;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        BadEntry(file, line, word);
    }
    // stoi stops at the first character it cannot use, so "12x" and the "2-3" left over from
    // "1-2-3" are caught by comparing used with the length.
    if (used != text.size() || text.empty() || value < 0 || value > kLargestVoice) {
        BadEntry(file, line, word);
    }
    return value;
}

}  // namespace

std::string LoopStartComment(double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "LOOP_START=%.6f", seconds);
    return text;
}

Bytes BuildMusicBank(int count) {
    return BuildBank(count, [](int id) {
        const Music music = ComposeMusic(id);
        return EncodeVorbis(music.samples, 1, kMusicRate, kMusicQuality, {LoopStartComment(music.loopStart)});
    });
}

Bytes BuildEffectBank(int count) {
    return BuildBank(count, [](int id) { return EncodeWave(MakeEffect(id), 1, kEffectRate); });
}

Bytes BuildJingleBank(int count) {
    return BuildBank(count, [](int id) { return EncodeWave(ComposeJingle(id), 1, kJingleRate); });
}

Bytes BuildVoiceBank(const std::set<int>& numbers) {
    // The set is sorted, so its last member is the largest: {2, 5} makes six entries, of which 0,
    // 1, 3 and 4 stay empty.
    const int count = numbers.empty() ? 0 : *numbers.rbegin() + 1;
    return BuildBank(count, [&numbers](int number) {
        return numbers.count(number) ? EncodeSpeex(MakeVoice(number), kVoiceRate, kVoiceQuality) : Bytes();
    });
}

std::set<int> ReadVoiceList(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    std::set<int> numbers;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        std::istringstream words(line.substr(0, line.find('#')));
        for (std::string word; words >> word;) {
            // Without a dash, substr(0, npos) yields the whole word. "-5" leaves an empty first
            // half, which stoi refuses.
            const std::size_t dash = word.find('-');
            const int first = ParseNumber(word.substr(0, dash), file, lineNumber, word);
            const int last = dash == std::string::npos
                                 ? first
                                 : ParseNumber(word.substr(dash + 1), file, lineNumber, word);
            if (last < first) {
                BadEntry(file, lineNumber, word);
            }
            for (int n = first; n <= last; ++n) {
                numbers.insert(n);
            }
        }
    }
    return numbers;
}

}  // namespace soundbank
