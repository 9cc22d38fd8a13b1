#pragma once
// An image catalogue whose entries load synchronously, on the calling thread, when a user
// acquires them, and are shared by id with a reference count. A catalogue is a member of the
// resource archive set, named by member code (the index of its resource archive as the first
// byte, then the member's name). In a single catalogue entry n is one image; in a grouped one
// entry n is an archive of its own whose entries are the frames of image n. A grouped entry that
// loads synchronously keeps its frames' bytes and makes each frame's texture when it is first asked
// for, on the drawing thread, so that only the frames that are drawn take room on the device.
//
// An entry may instead be acquired with its frames decoded on a worker pool: it holds no
// textures until the drawing thread uploads what the worker decoded (UploadDecoded). A decode whose
// entry is released, or whose catalogue ends, is cancelled, and what it decoded is dropped; the
// catalogue waits at its end for a decode that is running, so that no worker uses its maker after.
//
// Drawing reads an entry only through TextureCacheEntry::TryGetTexture, which never waits: an
// entry that is being loaded or released draws nothing for that frame. Locks are taken in the
// order device, list, entry, archive: whatever may upload a texture or let one go holds the drawing
// device (ITextureMaker::HoldDevice) before the catalogue's own locks, as a load asked for inside a
// scene does, so that loads inside and outside a scene never take the two the other way round.

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/FileArchiver/EntryBytes.h"
#include "talos/Graphics/TextureMaker.h"
#include "talos/Thread/CriticalSection.h"

namespace Talos::Worker {
class WorkerThreadPool;
}

namespace Talos::Graphics {

class TextureCache;
class FrameDecode;

// The textures of one catalogue entry (one slot per frame; a slot is null where its image could
// not be made).
class TextureCacheEntry {
public:
    TextureCacheEntry(TextureCache& owner, std::uint32_t id) : owner_(owner), id_(id) {}
    TextureCacheEntry(const TextureCacheEntry&) = delete;
    TextureCacheEntry& operator=(const TextureCacheEntry&) = delete;

    // Fills the slots from the archive's entry `id`, holding the entry's lock throughout (the
    // caller holds the device first, as the cache does); false for a grouped catalogue whose entry
    // is missing or no archive. A single catalogue's missing entry gives one null slot.
    bool Load(FileArchiver::TaArchiveManager& archive, bool grouped);
    // Frame n, made now when it is asked for the first time (only on the drawing thread), or null
    // when the entry is empty, n is out of range, the frame cannot be made or the entry's lock is
    // held elsewhere at this moment. Never waits for another thread.
    TextureRef TryGetTexture(std::uint32_t n) const;
    // Releases every texture and empties the slots (the id and the count of acquisitions stay),
    // cancelling a decode of its frames; the caller holds the device first, as the cache does.
    void ReleaseTextures();
    // Whether its frames are being decoded on a worker or wait for their upload; true too while the
    // entry's lock is held elsewhere at this moment. Never waits.
    bool IsDecoding() const;

    std::uint32_t GetId() const { return id_; }
    std::uint32_t GetRefCount() const { return refCount_; }
    // The number of slots: 0 while released.
    std::uint32_t GetCount() const;

private:
    friend class TextureCache;

    bool LoadGrouped(FileArchiver::TaArchiveManager& archive);
    // Lock held: makes frame n's texture from the kept bytes, letting the bytes go once every frame
    // has been made.
    void MakeFrame(std::uint32_t n) const;
    // Lock held: empties the slots and forgets the kept bytes.
    void ClearFrames();
    // The texture of a picture's bytes; null, told on standard error with `where` when the bytes
    // are there, when it cannot be made.
    TextureRef CreateTexture(const FileArchiver::TaEntryBytes& image, const std::string& where) const;
    std::string EntryName() const;
    void LoadSingle(FileArchiver::TaArchiveManager& archive);
    // Hands the entry's bytes to a decode on the pool; false when a grouped entry is missing (a
    // single one missing gives one null slot).
    bool StartDecoding(FileArchiver::TaArchiveManager& archive, Worker::WorkerThreadPool& pool);
    // Drawing thread: uploads the frames once the decode has finished.
    void UploadDecoded();
    // Drawing thread: finishes the decode here (or waits for its worker) and uploads the frames.
    void FinishDecoding();
    // Lock held: cancels the decode, if any, and forgets it.
    void DropDecoding();

    TextureCache& owner_;
    const std::uint32_t id_;
    std::uint32_t refCount_ = 0;  // guarded by the owner's list lock
    // Guarded by the entry's lock; a frame is made at its first ask (TryGetTexture).
    mutable std::vector<TextureRef> textures_;
    mutable std::vector<bool> unmade_;               // per slot: its frame is still to be made
    mutable std::vector<std::uint8_t> framesBytes_;  // a grouped entry's frames while one is unmade
    std::shared_ptr<FrameDecode> decoding_;          // while its frames are decoded; shared with the task
    mutable Thread::TaCriticalSection lock_;
};

class TextureCache {
public:
    // Opens the catalogue the member code names, with the game's archive key; an entry's bytes are
    // read from the archive when it is loaded and let go once its pictures are made. When the open
    // fails the cache stays usable: grouped acquisitions fail and single ones give entries without
    // textures. Every failure to open the catalogue, an entry or a picture is told on standard error
    // with the archive, the member and the entry.
    TextureCache(ITextureMaker& maker, std::string_view memberCode, bool grouped);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    // Closes the catalogue and frees the entries left, after the decodes running on a worker end.
    virtual ~TextureCache();

    // The entry of the id with one acquisition more, loaded on its first acquisition; null when
    // that load fails.
    TextureCacheEntry* Acquire(std::uint32_t id);
    // As Acquire; an entry loaded by it has its frames decoded on the pool and holds no textures
    // (IsDecoding) until UploadDecoded uploads them.
    TextureCacheEntry* AcquireDecoding(std::uint32_t id, Worker::WorkerThreadPool& pool);
    // Only on the drawing thread: uploads the frames of every entry whose decode has finished.
    void UploadDecoded();
    // Only on the drawing thread: the entry's decode finished here (or its worker waited for) and
    // its frames uploaded, for a user that cannot wait longer. Nothing for an entry not decoding.
    void FinishDecoding(TextureCacheEntry& entry);
    // One acquisition of the id less (never below 0); the last one releases the entry's textures
    // and frees it. Nothing for an id that is not held.
    void Release(std::uint32_t id);
    // Releases the textures of every entry, keeping the entries (when the device is lost).
    void ReleaseAllTextures();
    // Loads every entry again (after the device reset).
    void ReloadAll();

    bool IsOpen() const { return archive_->IsOpen(); }
    bool IsGrouped() const { return grouped_; }
    // The number of entries held.
    std::size_t GetEntryCount() const;
    // The catalogue as the user finds it: the resource archive's path and the member's name.
    const std::string& GetName() const { return name_; }

private:
    friend class TextureCacheEntry;
    // The held entry of the id with one acquisition more, or a new one that `load` fills; null when
    // that fails.
    TextureCacheEntry* AcquireLoadedBy(std::uint32_t id, const std::function<bool(TextureCacheEntry&)>& load);

    ITextureMaker& maker_;
    std::unique_ptr<FileArchiver::TaArchiveManager> archive_;  // closed when the open failed
    const bool grouped_;
    const std::string name_;
    std::list<std::unique_ptr<TextureCacheEntry>> entries_;
    // Every decode handed to a worker that may still use the maker; guarded by the list lock.
    std::vector<std::shared_ptr<FrameDecode>> decodes_;
    mutable Thread::TaCriticalSection listLock_;
    Thread::TaCriticalSection archiveLock_;
};

}  // namespace Talos::Graphics
