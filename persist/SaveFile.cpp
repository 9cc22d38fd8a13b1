/*
 * Turns a serialized body into the bytes of a save file and back, and moves such files to and from
 * disk. Encoding compresses the body, runs the check value over the stream, scrambles the stream
 * and puts the packed header in front; decoding undoes these steps in reverse and stops at the
 * first that fails. Reading and writing files hold the one shared lock, while encoding and
 * decoding take no lock themselves.
 */
#include "persist/SaveFile.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "persist/PackedRecord.h"
#include "persist/SaveScramble.h"
#include "persist/Serializer.h"
#include "platform/File.h"
#include "platform/UserName.h"
#include "talos/IO/FileStreamIO.h"
#include "talos/IO/FileUtility.h"
#include "talos/IO/Path.h"
#include "talos/Utility/Crc32.h"

namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'H', 'M', '5', 'E'};
// Deflate never packs more than 1032 bytes into one.
constexpr std::uint64_t kMostInflation = 1032;

// Packed by hand at fixed offsets (magic 0, body size 4, version 8, slot 10, seed 11, key 12), so
// padding and byte order of the platform never reach the file. The zero defaults of seed and key
// are values UnpackHeader refuses; both must be set before packing.
struct SaveHeader {
    std::uint32_t bodySize = 0;
    std::uint16_t version = kSaveVersion;
    std::uint8_t slot = 0;
    std::uint8_t seed = 0;
    std::uint32_t key = 0;
};

std::array<std::uint8_t, kSaveHeaderSize> PackHeader(const SaveHeader& header) {
    std::array<std::uint8_t, kSaveHeaderSize> bytes{};
    std::copy(kMagic.begin(), kMagic.end(), bytes.begin());
    StoreLittleEndian(bytes.data() + 4, header.bodySize);
    StoreLittleEndian(bytes.data() + 8, header.version);
    bytes[10] = header.slot;
    bytes[11] = header.seed;
    StoreLittleEndian(bytes.data() + 12, header.key);
    // Comes last, since it covers all four words of the header, magic included; a field stored
    // after it would be unscrambled into something else.
    ScrambleWords(bytes.data(), bytes.size(), kSaveHeaderSeed, kSaveHeaderKey);
    return bytes;
}

// The header of a file, or nothing when its magic is wrong or its seed or key is 0.
std::optional<SaveHeader> UnpackHeader(std::span<const std::uint8_t> file) {
    // The copy takes 16 bytes unchecked, so the caller must have made sure that the file is at
    // least that long.
    std::array<std::uint8_t, kSaveHeaderSize> bytes{};
    std::copy_n(file.begin(), kSaveHeaderSize, bytes.begin());
    UnscrambleWords(bytes.data(), bytes.size(), kSaveHeaderSeed, kSaveHeaderKey);
    SaveHeader header;
    header.bodySize = LoadLittleEndian<std::uint32_t>(bytes.data() + 4);
    header.version = LoadLittleEndian<std::uint16_t>(bytes.data() + 8);
    header.slot = bytes[10];
    header.seed = bytes[11];
    header.key = LoadLittleEndian<std::uint32_t>(bytes.data() + 12);
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin()) || header.seed == 0 || header.key == 0) {
        return std::nullopt;
    }
    return header;
}

// The zlib stream of the bytes, in a buffer as large as zlib's bound, so that small and incompressible
// bodies fit; empty when zlib fails.
std::vector<std::uint8_t> Compress(const std::vector<std::uint8_t>& body) {
    uLongf size = compressBound(static_cast<uLong>(body.size()));
    std::vector<std::uint8_t> compressed(size);
    if (compress2(compressed.data(), &size, body.data(), static_cast<uLong>(body.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK) {
        return {};
    }
    // compress2 has replaced the bound in `size` with the real length; without the cut, the unused
    // tail would end up in the file and in the check value.
    compressed.resize(size);
    return compressed;
}

// The stream inflated into exactly `size` bytes; nothing when it is corrupt, shorter or longer.
std::optional<std::vector<std::uint8_t>> Inflate(const std::vector<std::uint8_t>& stream,
                                                 std::uint32_t size) {
    std::vector<std::uint8_t> body(size);
    // Goes in as the room available and comes out as the bytes produced. With `size` 100, a stream
    // of 120 bytes fails inside uncompress, while one of 90 succeeds there and is caught by the
    // comparison.
    uLongf inflated = size;
    if (uncompress(body.data(), &inflated, stream.data(), static_cast<uLong>(stream.size())) != Z_OK ||
        inflated != size) {
        return std::nullopt;
    }
    return body;
}

std::string SaveFileName(const char* pattern, int number) {
    std::array<char, 64> name{};
    // A name is cut at 63 characters. A pattern without a conversion, such as kSaveWorkFile,
    // ignores the number.
    std::snprintf(name.data(), name.size(), pattern, number);
    return name.data();
}

}  // namespace

Talos::Thread::TaCriticalSection& SaveFileLock() {
    // Created on the first call; initialization of a local static is thread-safe, so two threads
    // arriving together still share one lock.
    static Talos::Thread::TaCriticalSection lock;
    return lock;
}

bool BuildSavePath(std::string& path, const char* pattern) {
    std::string folder = "save/";
    if (const std::optional<std::string> user = platform::CurrentUserName()) {
        folder += *user + "/";
    }
    if (!Talos::IO::CreateDirectoryTree(folder)) {
        return false;
    }
    path = folder + SaveFileName(pattern, 0);
    return true;
}

std::vector<std::uint8_t> EncodeSaveFile(const Serializer& body, Talos::Random::ITalosRandomGenerator& random,
                                         std::uint32_t* check, std::uint8_t* slot) {
    if (body.Size() > kMaxSaveBodySize) {
        return {};
    }
    SaveHeader header;
    // Setting the lowest bit keeps seed and key from being 0, which a reader refuses: a draw
    // ending in 0x40 gives the seed 0x41.
    header.seed = static_cast<std::uint8_t>(random.Next() | 1);
    header.key = random.Next() | 1;
    header.slot = static_cast<std::uint8_t>(random.Next());
    header.bodySize = static_cast<std::uint32_t>(body.Size());
    if (slot != nullptr) {
        *slot = header.slot;
    }
    std::vector<std::uint8_t> stream = Compress(body.Data());
    if (stream.empty()) {
        return {};
    }
    // Taken before scrambling, as DecodeSaveFile takes it after unscrambling, so that both sides
    // run over the same bytes.
    if (check != nullptr) {
        *check = Talos::Utility::UpdateCrc32(*check, stream.data(), stream.size());
    }
    ScrambleWords(stream.data(), stream.size(), header.seed, header.key);
    std::vector<std::uint8_t> file(kSaveHeaderSize + stream.size());
    const std::array<std::uint8_t, kSaveHeaderSize> packed = PackHeader(header);
    std::copy(packed.begin(), packed.end(), file.begin());
    std::copy(stream.begin(), stream.end(), file.begin() + kSaveHeaderSize);
    return file;
}

bool DecodeSaveFile(std::span<const std::uint8_t> file, Deserializer& body, std::uint32_t* check,
                    std::uint8_t* slot) {
    body.Assign({});
    body.SetVersion(0);
    // A file of exactly 16 bytes is refused too, as it has no stream behind its header.
    if (file.size() <= kSaveHeaderSize) {
        return false;
    }
    const std::optional<SaveHeader> header = UnpackHeader(file);
    if (!header) {
        return false;
    }
    if (slot != nullptr) {
        *slot = header->slot;
    }
    std::vector<std::uint8_t> stream(file.begin() + kSaveHeaderSize, file.end());
    // Bounds the size before Inflate allocates that much: a stream of 100 bytes can claim at most
    // 103200.
    if (header->bodySize > kMaxSaveBodySize || header->bodySize > stream.size() * kMostInflation) {
        return false;
    }
    UnscrambleWords(stream.data(), stream.size(), header->seed, header->key);
    // The check value and the slot are already handed out if inflating fails, so they mean
    // something only when the result is true.
    if (check != nullptr) {
        *check = Talos::Utility::UpdateCrc32(*check, stream.data(), stream.size());
    }
    std::optional<std::vector<std::uint8_t>> inflated = Inflate(stream, header->bodySize);
    if (!inflated) {
        return false;
    }
    body.Assign(std::move(*inflated));
    body.SetVersion(header->version);
    return true;
}

bool WriteSaveFile(const Serializer& body, const std::string& path,
                   Talos::Random::ITalosRandomGenerator& random, std::uint32_t* check, std::uint8_t* slot) {
    // WriteEncodedSaveFile takes the same lock again on this thread, so the lock has to be
    // re-entrant.
    Talos::Thread::TaCriticalLock lock(SaveFileLock());
    return WriteEncodedSaveFile(EncodeSaveFile(body, random, check, slot), path);
}

bool WriteEncodedSaveFile(std::span<const std::uint8_t> file, const std::string& path) {
    Talos::Thread::TaCriticalLock lock(SaveFileLock());
    std::string work;
    // An empty file, which is how EncodeSaveFile reports failure, stops here before any folder is
    // created or file touched.
    return !file.empty() && BuildSavePath(work, kSaveWorkFile) &&
           platform::WriteFileAtomically(Talos::IO::GetFullPath(path), Talos::IO::GetFullPath(work),
                                         file.data(), file.size());
}

bool ReadSaveFile(Deserializer& body, const std::string& path, std::uint32_t* check, std::uint8_t* slot) {
    Talos::Thread::TaCriticalLock lock(SaveFileLock());
    // Cleared here as well, because a file that does not open or is too large never gets to
    // DecodeSaveFile.
    body.Assign({});
    body.SetVersion(0);
    Talos::IO::TaFileStreamIO file;
    if (!file.Open(path)) {
        return false;
    }
    // The header plus zlib's bound for the largest body; anything bigger is turned away before its
    // bytes are read into memory.
    const std::uint64_t largest = kSaveHeaderSize + compressBound(kMaxSaveBodySize);
    std::vector<std::uint8_t> bytes;
    std::uint32_t read = 0;
    if (file.GetSize() > largest || !file.ReadToVector(bytes, 0, read)) {
        return false;
    }
    file.Close();
    return DecodeSaveFile(bytes, body, check, slot);
}
