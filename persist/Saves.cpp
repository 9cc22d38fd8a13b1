#include "persist/Saves.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "persist/SaveFile.h"
#include "persist/Serializer.h"
#include "persist/SuspendGuard.h"
#include "talos/IO/FileUtility.h"
#include "talos/IO/Path.h"

namespace {

std::array<SerializeObject*, 4> InOrder(const SuspendSections& sections) {
    return {sections.statistics, sections.items, sections.objects, sections.map};
}

// Leaves the player at the base.
bool SendToBase(GameData& progress) {
    progress.head.dungeon_index = 0;
    return false;
}

}  // namespace

bool WriteProgressSave(SaveContext& context, const SerializeObject* storage) {
    Serializer body;
    context.progress.head.random_state = context.random.GetSeed();
    context.progress.Serialize(body);
    if (storage != nullptr) {
        storage->Serialize(body);
    }
    std::string path;
    return BuildSavePath(path, kProgressSavePattern) &&
           WriteSaveFile(body, path, context.random, nullptr, nullptr);
}

ProgressSaveRead ReadProgressSave(SaveContext& context, SerializeObject* storage, std::uint32_t* version) {
    std::string path;
    if (!BuildSavePath(path, kProgressSavePattern) || !Talos::IO::FileExists(path)) {
        return ProgressSaveRead::kMissing;
    }
    Deserializer body;
    if (!ReadSaveFile(body, path, nullptr, nullptr)) {
        return ProgressSaveRead::kDamaged;
    }
    // Only a reader of the whole body can tell that bytes are left over (a suspend save copied
    // over the progress save reads as a record followed by garbage).
    GameData progress;
    if (!progress.Deserialize(body) ||
        (storage != nullptr && (!storage->Deserialize(body) || !body.AtEnd()))) {
        return ProgressSaveRead::kDamaged;
    }
    context.progress = std::move(progress);
    context.random.Seed(context.progress.head.random_state);
    GameData::AddToCounter(context.progress.head.load_count, 1);
    if (version != nullptr) {
        *version = body.Version();
    }
    return ProgressSaveRead::kRead;
}

std::optional<std::string> SetAsideDamagedProgressSave() {
    std::string path;
    if (!BuildSavePath(path, kProgressSavePattern)) {
        return std::nullopt;
    }
    const std::string full = Talos::IO::GetFullPath(path);
    const std::string aside = full + kDamagedSaveSuffix;
    if (std::rename(full.c_str(), aside.c_str()) != 0) {
        return std::nullopt;
    }
    return aside;
}

bool WriteSuspendSave(SaveContext& context, const SuspendSections& sections) {
    Serializer body;
    for (const SerializeObject* section : InOrder(sections)) {
        if (section != nullptr) {
            section->Serialize(body);
        }
    }
    // The file and its guard change together: a deletion waits until both are written.
    Talos::Thread::TaCriticalLock lock(SaveFileLock());
    std::string path;
    if (!BuildSavePath(path, kSuspendSavePattern)) {
        return false;
    }
    std::uint32_t check = kSaveCheckStart;
    std::uint8_t slot = 0;
    const std::vector<std::uint8_t> file = EncodeSaveFile(body, context.random, &check, &slot);
    if (file.empty()) {
        return false;
    }
    // The new guard waits as pending while the file is replaced: a crash between any two steps
    // leaves the old save with its current value or the new one with its pending value.
    const std::optional<SuspendGuardValues> staged =
        StageSuspendGuard(context.keys, context.random, slot, check);
    return staged && WriteEncodedSaveFile(file, path) && CommitSuspendGuard(context.keys, *staged);
}

bool ReadSuspendSave(SaveContext& context, Deserializer& body) {
    Talos::Thread::TaCriticalLock lock(SaveFileLock());
    std::string path;
    std::uint32_t check = kSaveCheckStart;
    std::uint8_t slot = 0;
    if (!BuildSavePath(path, kSuspendSavePattern) || !ReadSaveFile(body, path, &check, &slot)) {
        return SendToBase(context.progress);
    }
    const SuspendGuardSlot guard = ReadSuspendGuard(context.keys, slot);
    if (guard.current == check) {
        return true;
    }
    if (guard.pending == check) {
        // The writer stopped after replacing the save: its guard is finished now.
        CommitPendingSuspendGuard(context.keys);
        return true;
    }
    if (!guard.current && !guard.pending) {
        return SendToBase(context.progress);
    }
    context.progress.head.money = 0;
    context.progress.head.deposit = 0;
    return SendToBase(context.progress);
}

bool ReadSuspendSections(Deserializer& body, const SuspendSections& sections) {
    if (body.Version() != 0 && body.Version() < kFirstCharacterStateVersion) {
        return false;
    }
    for (SerializeObject* section : InOrder(sections)) {
        if (section != nullptr && !section->Deserialize(body)) {
            return false;
        }
    }
    if (!body.AtEnd()) {
        return false;
    }
    if (sections.afterRead) {
        sections.afterRead();
    }
    return true;
}

void DeleteSuspendSave() {
    Talos::Thread::TaCriticalLock lock(SaveFileLock());
    std::string path;
    if (BuildSavePath(path, kSuspendSavePattern)) {
        Talos::IO::RemoveFile(path);
    }
}
