#pragma once
// The two saves of the game: the progress save "s00.sav" (the progress record and the storage) and
// the suspend save "m00.sav" (the run in progress), the latter tied to its guard values.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "persist/GameData.h"
#include "persist/SerializeObject.h"
#include "platform/UserKeyStore.h"
#include "talos/Random/RandomGenerator.h"

// What the saves work with: the game's progress record and random generator, and the current user's
// key store that holds the suspend save's guard.
struct SaveContext {
    GameData& progress;
    Talos::Random::ITalosRandomGenerator& random;
    platform::IUserKeyStore& keys;
};

// The sections of a suspended run in the order of the suspend save's body. A section the game does
// not have yet is null and takes no place in the body.
struct SuspendSections {
    SerializeObject* statistics = nullptr;  // the run controller's statistics record
    SerializeObject* items = nullptr;       // the dungeon item manager
    SerializeObject* objects = nullptr;     // the game object manager
    SerializeObject* map = nullptr;         // the dungeon map
    // Runs once every section is read: the dungeon item manager deletes the items that found no
    // place in the objects and the map.
    std::function<void()> afterRead;
};

// What reading the progress save found: a save read, no save, or a file that is there but cannot be
// read (refused, cut short, or with bytes left after its last section).
enum class ProgressSaveRead { kRead, kMissing, kDamaged };
inline constexpr const char* kDamagedSaveSuffix = ".damaged";

// Stores the random generator's counter in the progress record, then writes the record and the
// storage section (when given) to the progress save. False when the file cannot be written; the
// previous save then stays as it was.
bool WriteProgressSave(SaveContext& context, const SerializeObject* storage);
// Reads the progress save into the progress record and the storage (when given), re-seeds the
// random generator with the stored counter, counts the load and hands out the file's version (when
// asked). Otherwise the record, the storage and the generator stay unchanged: kMissing when there is
// no file, kDamaged when it is refused, its sections are cut short or, when the storage is read too,
// bytes are left after it.
ProgressSaveRead ReadProgressSave(SaveContext& context, SerializeObject* storage, std::uint32_t* version);
// Renames a damaged progress save to its name with kDamagedSaveSuffix after it (replacing an earlier
// one kept so), so that the next save does not overwrite what the player may still recover. The new
// path, or nothing when the file cannot be renamed.
std::optional<std::string> SetAsideDamagedProgressSave();

// Writes the sections to the suspend save and its check value to one of the eight guard values, in
// two phases: the guard values are stored as pending, the file is replaced, then they are made
// current. False when the file or any guard value cannot be written.
bool WriteSuspendSave(SaveContext& context, const SuspendSections& sections);
// Reads the suspend save and checks it against its guard value; true, with the body ready for the
// run controller, when it matches the current or the pending value (a pending one is then made
// current). Otherwise false and the player goes to the base (dungeon index 0);
// a check value that differs from both (an older save copied back) also clears money and deposit.
bool ReadSuspendSave(SaveContext& context, Deserializer& body);
// Reads the sections from a suspend save's body in their order; false at the first that refuses,
// false when bytes are left after the last (a body of other sections, such as one written by an
// earlier build), and false for a body read from a file of a version before
// kFirstCharacterStateVersion (a body made in memory has version 0).
bool ReadSuspendSections(Deserializer& body, const SuspendSections& sections);
// Deletes the suspend save; a missing file is no error. Safe on any thread: it waits for a save that
// is being written.
void DeleteSuspendSave();
