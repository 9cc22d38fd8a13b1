#pragma once
// The images of the script-driven animations, served from three catalogues of resource archive 3:
// slot 0 "effects.cat" (single), slot 1 "cutin.cat" (grouped), slot 2 "screen_effects.cat"
// (single). An image is asked for by key (slot << 16 | entry index); the first request returns an
// empty image set at once and posts its loading to the worker pool, where the frames are decoded.
// The decoded frames become textures on the drawing thread, the first time a frame is asked for.
//
// Drawing never waits: ImageResource::TryGetTexture gives nothing while the set is being loaded,
// released or is still empty. Locks are taken in the order list, image set, creation.
//
// One manager exists at a time; its creator publishes it with SetCurrent for the animation
// images. The manager lets no load task of its own outlive it: closing it (and destroying it)
// turns the queued ones into no-ops and waits until none is left.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/Graphics/AnimationImageSource.h"
#include "talos/Graphics/TextureMaker.h"
#include "talos/Thread/CriticalSection.h"
#include "talos/Worker/WorkerThreadPool.h"

namespace Talos::Graphics {

class ImageResourceManager;

// The frames of one catalogue entry of a slot.
class ImageResource {
public:
    ImageResource(ImageResourceManager& owner, std::uint16_t slot, std::uint16_t index)
        : owner_(owner), slot_(slot), index_(index) {}
    ImageResource(const ImageResource&) = delete;
    ImageResource& operator=(const ImageResource&) = delete;

    // Frame n, or null while the set's lock is held elsewhere, while it is empty, or when n is
    // out of range. On the drawing thread: decoded frames are put on the device first. Never waits.
    TextureRef TryGetTexture(std::uint32_t n);
    // Releases the textures and the decoded frames; the set is empty afterwards.
    void ReleaseTextures();

    std::uint16_t GetSlot() const { return slot_; }
    std::uint16_t GetIndex() const { return index_; }
    std::uint32_t GetKey() const { return static_cast<std::uint32_t>(slot_) << 16 | index_; }
    // The number of frames: 0 until loaded and after a release.
    std::uint32_t GetCount() const;

private:
    friend class ImageResourceManager;

    void UploadDecoded();

    ImageResourceManager& owner_;
    const std::uint16_t slot_;
    const std::uint16_t index_;
    std::vector<TextureRef> textures_;
    std::vector<std::unique_ptr<IDecodedImage>> decoded_;  // frames not yet on the device
    mutable Thread::TaCriticalSection lock_;
};

class ImageResourceManager : public IAnimationImageSource {
public:
    static constexpr int kSlotCount = 3;

    // Three closed slots and no image sets; load tasks go to the process's pool of the moment of
    // each request (a scene may destroy the pool, and the next use makes a new one).
    explicit ImageResourceManager(ITextureMaker& maker);
    // The same with load tasks going to the given pool, which must outlive the manager.
    ImageResourceManager(ITextureMaker& maker, Worker::WorkerThreadPool& pool);
    ImageResourceManager(const ImageResourceManager&) = delete;
    ImageResourceManager& operator=(const ImageResourceManager&) = delete;
    // Closes the manager (see Close); no longer the published one.
    virtual ~ImageResourceManager();

    // Opens the three catalogues in slot order as members of the resource archive set, each entry
    // read from the file when its set loads; a slot already open stays as it is.
    // False at the first that fails, the later slots left closed.
    bool OpenArchives();
    // The image set of the key, created empty with its load posted on the first request of the
    // key; null (nothing posted) when the key's slot is none of the three.
    ImageResource* Request(std::int32_t key);
    // Frame n of the key's image set (requested first); null while it is loading or busy.
    TextureRef TryGetFrame(std::int32_t key, std::uint32_t frame) override;
    // Decodes the frames of the set's entry into it; a missing entry gives a set without usable
    // frames. Run by the load tasks, and directly by ReloadAll.
    void LoadImage(ImageResource* resource);
    // Releases the textures of every set (when the device is lost).
    void ReleaseAllTextures();
    // Loads every set again on the calling thread (after the device reset).
    void ReloadAll();
    // Cancels the queued load tasks and waits for the running ones, then releases every set,
    // frees them and closes the three catalogues.
    void Close();

    std::size_t GetResourceCount() const;

    // The published manager, or null.
    static ImageResourceManager* GetCurrent();
    static void SetCurrent(ImageResourceManager* manager);

private:
    friend class ImageResource;

    struct Slot {
        std::unique_ptr<FileArchiver::TaArchiveManager> archive;
        bool grouped = false;
        Thread::TaCriticalSection readLock;  // entry reads of an archive not held in memory
    };

    class LoadTask;

    // The start and the end of a load task's life (run or deleted unrun by the pool).
    void StartTask();
    void FinishTask();
    bool IsCancelling();
    void LoadGrouped(Slot& slot, ImageResource& resource);
    void LoadSingle(Slot& slot, ImageResource& resource);
    // Makes the queued tasks no-ops and waits until every posted task has finished.
    void DrainTasks();
    // The pool that load tasks go to now.
    Worker::WorkerThreadPool& Pool() const;

    ITextureMaker& maker_;
    Worker::WorkerThreadPool* pool_;  // null: the process's pool
    Slot slots_[kSlotCount];
    std::list<std::unique_ptr<ImageResource>> resources_;
    mutable Thread::TaCriticalSection listLock_;
    Thread::TaCriticalSection creationLock_;

    std::mutex taskMutex_;
    std::condition_variable tasksFinished_;
    int tasksInFlight_ = 0;  // posted and not yet finished
    bool cancelling_ = false;

    static std::atomic<ImageResourceManager*> current_;
};

}  // namespace Talos::Graphics
