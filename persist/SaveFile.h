#pragma once
// The container of both save files: a scrambled 16-byte header (magic "HM5E", body size, version,
// guard slot, body seed and key) and the zlib stream of the serialized body, scrambled with a seed
// and key drawn anew for every write. Files lie in "save/<user>/" below the base directory and are
// written through "temp.sav", which replaces the target in one step once it is complete.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "talos/Random/RandomGenerator.h"
#include "talos/Thread/CriticalSection.h"

class Serializer;
class Deserializer;

inline constexpr std::size_t kSaveHeaderSize = 16;
inline constexpr std::uint16_t kSaveVersion = 7;
// The first version whose suspend saves hold the characters' own state after their behaviour
// records (the magician's, her assistant's and the adventurer's from 7 on); an older suspend save
// would be misread and is refused (progress saves still load).
inline constexpr std::uint16_t kFirstCharacterStateVersion = 7;
// The first version whose progress saves end the progress record with the warp record; an older
// progress save loads with none.
inline constexpr std::uint16_t kFirstWarpRecordVersion = 6;
// The largest body a save may hold; a header that claims more is refused.
inline constexpr std::uint32_t kMaxSaveBodySize = 32u << 20;
// The header's fixed scrambling, and the start of the check value: the same in every writer and
// reader of the game, for every file.
inline constexpr std::uint32_t kSaveHeaderSeed = 0x1D;
inline constexpr std::uint32_t kSaveHeaderKey = 0x3A6F2C91;
inline constexpr std::uint32_t kSaveCheckStart = 0x5EC0A1D7;

inline constexpr const char* kProgressSavePattern = "s%02d.sav";
inline constexpr const char* kSuspendSavePattern = "m%02d.sav";
inline constexpr const char* kSaveWorkFile = "temp.sav";

// The lock every save-file write, read and deletion holds, so the window thread's deletion of the
// suspend save waits for a write of the game thread and the other way round.
Talos::Thread::TaCriticalSection& SaveFileLock();

// The path of the save folder ("save/" and the user's name; just "save/" when the system tells no
// name) with the pattern printed with the number 0 after it. The folder and its parents are created;
// false when they cannot be.
bool BuildSavePath(std::string& path, const char* pattern);

// The whole file for the body: draws the body seed, the body key and the guard slot (in this order),
// hands the slot to `slot` and the check value, continued from `*check` over the compressed bytes, to
// `check` (each when given). Empty when the body is larger than kMaxSaveBodySize or does not compress.
std::vector<std::uint8_t> EncodeSaveFile(const Serializer& body, Talos::Random::ITalosRandomGenerator& random,
                                         std::uint32_t* check, std::uint8_t* slot);
// Reads a whole file into the body (position 0, the header's version). False, with the body empty,
// when the file is short, its magic, seed or key is wrong, its body size is above the cap or more
// than its compressed bytes can hold, or its stream does not inflate to exactly that size. The slot
// and the check value are handed out as by EncodeSaveFile once the header is accepted.
bool DecodeSaveFile(std::span<const std::uint8_t> file, Deserializer& body, std::uint32_t* check,
                    std::uint8_t* slot);

// Encodes the body and writes it to "temp.sav" in the save folder, flushes it and renames it over
// `path`. False when any step fails: the file at `path` then keeps its old contents.
bool WriteSaveFile(const Serializer& body, const std::string& path,
                   Talos::Random::ITalosRandomGenerator& random, std::uint32_t* check, std::uint8_t* slot);
// Writes an encoded file to "temp.sav" in the save folder, flushes it and renames it over `path`.
// False when any step fails or the file is empty: the file at `path` then keeps its old contents.
bool WriteEncodedSaveFile(std::span<const std::uint8_t> file, const std::string& path);
// Reads and decodes the file at `path`. False when it is missing, larger than any save can be or
// refused by DecodeSaveFile.
bool ReadSaveFile(Deserializer& body, const std::string& path, std::uint32_t* check, std::uint8_t* slot);
