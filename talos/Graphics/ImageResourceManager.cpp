/*
 * Serves frames of catalogue images by key, loading an image set in the background when it is
 * first asked for. Request lists the set and posts a LoadTask; the task reads and decodes the
 * bytes into decoded_, and a later TryGetTexture uploads them into textures_ on its caller's
 * thread. Each set has its own lock and each slot a lock for reading its archive. Tasks hold plain
 * references to the manager and its sets, so Close waits for them before it frees anything.
 */
#include "talos/Graphics/ImageResourceManager.h"

#include "platform/Text.h"
#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/FileArchiver/EntryBytes.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/System/Delegator.h"

namespace Talos::Graphics {

using FileArchiver::TaArchiveManager;
using FileArchiver::TaEntryBytes;
using Thread::TaCriticalLock;

namespace {

constexpr std::uint8_t kCatalogueArchive = 3;

struct SlotSource {
    const char* member;
    bool grouped;
};
// Indexed by the upper half of a request's key, so reordering the rows changes what keys mean. A
// grouped slot's entry is itself an archive of frames.
constexpr SlotSource kSlotSources[ImageResourceManager::kSlotCount] = {
    {"effects.cat", false},
    {"cutin.cat", true},
    {"screen_effects.cat", false},
};

std::unique_ptr<IDecodedImage> Decode(ITextureMaker& maker, const TaEntryBytes& image) {
    return image.Empty() ? nullptr : maker.Decode(image.Data(), image.Size());
}

}  // namespace

std::atomic<ImageResourceManager*> ImageResourceManager::current_{nullptr};

// Loads one image set on a worker unless the manager is closing. Its end is counted when the pool
// deletes it, so that a task the pool drops unrun is counted too.
class ImageResourceManager::LoadTask final : public Delegator {
public:
    LoadTask(ImageResourceManager& manager, ImageResource* resource)
        : manager_(manager), resource_(resource) {
        // Counted before the pool gets the task, so DrainTasks also waits for tasks still queued.
        manager_.StartTask();
    }
    ~LoadTask() override { manager_.FinishTask(); }

    void Run() override {
        if (!manager_.IsCancelling()) {
            manager_.LoadImage(resource_);
        }
    }

private:
    ImageResourceManager& manager_;
    ImageResource* resource_;
};

TextureRef ImageResource::TryGetTexture(std::uint32_t n) {
    // A loader holds this lock while it decodes, so trying it keeps the caller from stalling. Null
    // can mean busy, not loaded yet, undecodable or out of range.
    if (!lock_.TryEnter()) {
        return nullptr;
    }
    UploadDecoded();
    TextureRef texture = n < textures_.size() ? textures_[n] : nullptr;
    lock_.Leave();
    return texture;
}

// Needs lock_ held, as TryGetTexture does. Both loaders size textures_ to match decoded_, which
// keeps the shared index in range; clearing decoded_ limits the upload to once per load.
void ImageResource::UploadDecoded() {
    if (decoded_.empty()) {
        return;
    }
    TaCriticalLock creation(owner_.creationLock_);
    for (std::size_t i = 0; i < decoded_.size(); ++i) {
        if (decoded_[i] != nullptr) {
            textures_[i] = owner_.maker_.Upload(*decoded_[i]);
        }
    }
    decoded_.clear();
}

void ImageResource::ReleaseTextures() {
    TaCriticalLock lock(lock_);
    textures_.clear();
    decoded_.clear();
}

std::uint32_t ImageResource::GetCount() const {
    TaCriticalLock lock(lock_);
    return static_cast<std::uint32_t>(textures_.size());
}

ImageResourceManager::ImageResourceManager(ITextureMaker& maker) : maker_(maker), pool_(nullptr) {
    for (Slot& slot : slots_) {
        slot.archive = std::make_unique<TaArchiveManager>();
    }
}

ImageResourceManager::ImageResourceManager(ITextureMaker& maker, Worker::WorkerThreadPool& pool)
    : ImageResourceManager(maker) {
    pool_ = &pool;
}

Worker::WorkerThreadPool& ImageResourceManager::Pool() const {
    return pool_ != nullptr ? *pool_ : Worker::WorkerThreadPool::GetInstance();
}

ImageResourceManager::~ImageResourceManager() {
    Close();
    ImageResourceManager* self = this;
    // Clears current_ only if it still names this manager, so another one set since stays
    // registered.
    current_.compare_exchange_strong(self, nullptr);
}

bool ImageResourceManager::OpenArchives() {
    for (int i = 0; i < kSlotCount; ++i) {
        Slot& slot = slots_[i];
        slot.grouped = kSlotSources[i].grouped;
        // Slots already open are kept, so a call after a failure resumes with those still closed.
        if (slot.archive->IsOpen()) {
            continue;
        }
        const std::string code = FileArchiver::MakeMemberCode(kCatalogueArchive, kSlotSources[i].member);
        std::unique_ptr<TaArchiveManager> archive =
            FileArchiver::OpenNestedArchive(code, FileArchiver::kGameArchiveKey);
        if (archive == nullptr) {
            platform::WriteErrorLine(FileArchiver::DescribeMemberCode(code) +
                                     ": the catalogue cannot be opened");
            return false;
        }
        slot.archive = std::move(archive);
    }
    return true;
}

ImageResource* ImageResourceManager::Request(std::int32_t key) {
    // Key 0x00010005 gives slot 1 and entry 5. A negative key gives a negative slot and 0x00030000
    // gives slot 3, so both are refused.
    const std::int32_t slot = key >> 16;
    if (slot < 0 || slot >= kSlotCount) {
        return nullptr;
    }
    const auto index = static_cast<std::uint16_t>(key & 0xFFFF);
    // Held from search to insertion, so two threads asking for one key share one resource and one
    // task. The returned pointer survives growth of the list, which holds owning pointers, but not
    // Close.
    TaCriticalLock lock(listLock_);
    for (const std::unique_ptr<ImageResource>& resource : resources_) {
        if (resource->GetSlot() == slot && resource->GetIndex() == index) {
            return resource.get();
        }
    }
    resources_.push_back(std::make_unique<ImageResource>(*this, static_cast<std::uint16_t>(slot), index));
    ImageResource* resource = resources_.back().get();
    Pool().Post(new LoadTask(*this, resource));
    return resource;
}

void ImageResourceManager::StartTask() {
    std::lock_guard tasks(taskMutex_);
    ++tasksInFlight_;
}

void ImageResourceManager::FinishTask() {
    std::lock_guard tasks(taskMutex_);
    --tasksInFlight_;
    tasksFinished_.notify_all();
}

bool ImageResourceManager::IsCancelling() {
    std::lock_guard tasks(taskMutex_);
    return cancelling_;
}

TextureRef ImageResourceManager::TryGetFrame(std::int32_t key, std::uint32_t frame) {
    ImageResource* resource = Request(key);
    return resource != nullptr ? resource->TryGetTexture(frame) : nullptr;
}

void ImageResourceManager::LoadImage(ImageResource* resource) {
    Slot& slot = slots_[resource->GetSlot()];
    if (slot.grouped) {
        LoadGrouped(slot, *resource);
    } else {
        LoadSingle(slot, *resource);
    }
}

void ImageResourceManager::LoadGrouped(Slot& slot, ImageResource& resource) {
    TaArchiveManager frames;
    TaCriticalLock read(slot.readLock);
    const TaEntryBytes outer(*slot.archive, resource.GetIndex());
    // Only the archive read needs readLock. Releasing it here lets other loads read the slot, and
    // avoids taking resource.lock_ while holding it, the reverse of LoadSingle's order.
    read.Unlock();
    FileArchiver::OpenInMemory(frames, outer.Data(), outer.Size());
    TaCriticalLock lock(resource.lock_);
    const std::uint32_t count = frames.GetEntryCount();
    resource.textures_.assign(count, nullptr);
    resource.decoded_.clear();
    resource.decoded_.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        resource.decoded_[i] = Decode(maker_, TaEntryBytes(frames, i));
    }
}

void ImageResourceManager::LoadSingle(Slot& slot, ImageResource& resource) {
    TaCriticalLock lock(resource.lock_);
    resource.textures_.assign(1, nullptr);
    resource.decoded_.clear();
    TaCriticalLock read(slot.readLock);
    const TaEntryBytes image(*slot.archive, resource.GetIndex());
    read.Unlock();
    resource.decoded_.push_back(Decode(maker_, image));
}

// The sets stay listed, and Request posts no load for a listed one, so ReloadAll is what loads
// them again.
void ImageResourceManager::ReleaseAllTextures() {
    TaCriticalLock lock(listLock_);
    for (const std::unique_ptr<ImageResource>& resource : resources_) {
        resource->ReleaseTextures();
    }
}

void ImageResourceManager::ReloadAll() {
    TaCriticalLock lock(listLock_);
    for (const std::unique_ptr<ImageResource>& resource : resources_) {
        // Decodes on the calling thread; the upload is left to the next TryGetTexture.
        LoadImage(resource.get());
    }
}

void ImageResourceManager::DrainTasks() {
    std::unique_lock tasks(taskMutex_);
    // Queued tasks now skip their load, while running ones finish it. The wait frees taskMutex_,
    // which IsCancelling and FinishTask need; the flag is then reset so later requests load again.
    cancelling_ = true;
    tasksFinished_.wait(tasks, [this] { return tasksInFlight_ == 0; });
    cancelling_ = false;
}

void ImageResourceManager::Close() {
    DrainTasks();
    ReleaseAllTextures();
    {
        TaCriticalLock lock(listLock_);
        resources_.clear();
    }
    for (Slot& slot : slots_) {
        slot.archive->Close();
    }
}

std::size_t ImageResourceManager::GetResourceCount() const {
    TaCriticalLock lock(listLock_);
    return resources_.size();
}

ImageResourceManager* ImageResourceManager::GetCurrent() {
    return current_.load();
}

void ImageResourceManager::SetCurrent(ImageResourceManager* manager) {
    current_.store(manager);
}

}  // namespace Talos::Graphics
