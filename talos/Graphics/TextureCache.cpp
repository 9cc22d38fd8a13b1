/*
 * Shares catalogue entries by id with a reference count and fills their texture slots by one of
 * two routes. Acquire loads on the calling thread: a single picture becomes a texture at once,
 * while a grouped entry keeps its bytes and TryGetTexture makes a frame at its first ask.
 * AcquireDecoding posts the bytes to a pool, and the textures appear once UploadDecoded or
 * FinishDecoding takes the result. Both routes first drop an earlier decode and empty the slots,
 * so old and new frames do not mix.
 */
#include "talos/Graphics/TextureCache.h"

#include <algorithm>

#include "platform/Text.h"
#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/FileArchiver/EntryBytes.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/FrameDecode.h"
#include "talos/System/Delegator.h"
#include "talos/Worker/WorkerThreadPool.h"

namespace Talos::Graphics {

using FileArchiver::TaArchiveManager;
using FileArchiver::TaEntryBytes;
using Thread::TaCriticalLock;

namespace {

void TellFailure(const std::string& what) {
    platform::WriteErrorLine(what);
}

}  // namespace

TextureRef TextureCacheEntry::CreateTexture(const TaEntryBytes& image, const std::string& where) const {
    if (image.Empty()) {
        return nullptr;
    }
    TextureRef texture = owner_.maker_.CreateFromMemory(image.Data(), image.Size());
    if (texture == nullptr) {
        TellFailure(owner_.name_ + " " + where + ": the picture cannot be decoded");
    }
    return texture;
}

std::string TextureCacheEntry::EntryName() const {
    return "entry " + std::to_string(id_);
}

// ReloadAll also comes here for an entry that may still be decoding. Forgetting that decode first
// keeps UploadDecoded from later replacing the textures loaded here with its result.
bool TextureCacheEntry::Load(TaArchiveManager& archive, bool grouped) {
    TaCriticalLock lock(lock_);
    DropDecoding();
    ClearFrames();
    if (grouped) {
        return LoadGrouped(archive);
    }
    LoadSingle(archive);
    return true;
}

// Slots start null with their unmade_ flags set: an archive of 3 frames gives 3 slots and no
// texture yet. On failure the entry stays as Load cleared it, with no slots and no kept bytes.
bool TextureCacheEntry::LoadGrouped(TaArchiveManager& archive) {
    TaCriticalLock archiveLock(owner_.archiveLock_);
    const TaEntryBytes outer(archive, id_);
    TaArchiveManager frames;
    if (!FileArchiver::OpenInMemory(frames, outer.Data(), outer.Size())) {
        // The constructor has already told of a catalogue that did not open, so its entries add no
        // message of their own.
        if (archive.IsOpen()) {
            TellFailure(owner_.name_ + " " + EntryName() + ": " +
                        (outer.Empty() ? "missing" : "not a catalogue of frames"));
        }
        return false;
    }
    // This copy outlives `outer` and is what MakeFrame reads later, so the lock on the shared
    // archive can go before the slots are set up.
    framesBytes_.assign(outer.Data(), outer.Data() + outer.Size());
    archiveLock.Unlock();
    textures_.resize(frames.GetEntryCount());
    unmade_.assign(textures_.size(), true);
    // Without frames MakeFrame has no slot to run for, so the bytes are let go here instead.
    if (textures_.empty()) {
        framesBytes_.clear();
    }
    return true;
}

void TextureCacheEntry::MakeFrame(std::uint32_t n) const {
    TaArchiveManager frames;
    if (FileArchiver::OpenInMemory(frames, framesBytes_.data(),
                                   static_cast<std::uint32_t>(framesBytes_.size()))) {
        textures_[n] = CreateTexture(TaEntryBytes(frames, n), EntryName() + " frame " + std::to_string(n));
    }
    // Cleared after a failure too: a frame that cannot be made is tried once per load and then
    // stays a null slot, rather than being decoded again at each draw.
    unmade_[n] = false;
    // With 3 frames of which 0 and 2 are made, frame 1 still needs the bytes; making it lets them
    // go. Clearing alone would keep the vector's capacity, hence the shrink.
    if (std::find(unmade_.begin(), unmade_.end(), true) == unmade_.end()) {
        framesBytes_.clear();
        framesBytes_.shrink_to_fit();
    }
}

void TextureCacheEntry::ClearFrames() {
    textures_.clear();
    unmade_.clear();
    framesBytes_.clear();
    framesBytes_.shrink_to_fit();
}

void TextureCacheEntry::LoadSingle(TaArchiveManager& archive) {
    TaCriticalLock archiveLock(owner_.archiveLock_);
    textures_.assign(1, CreateTexture(TaEntryBytes(archive, id_), EntryName()));
}

bool TextureCacheEntry::StartDecoding(TaArchiveManager& archive, Worker::WorkerThreadPool& pool) {
    std::vector<std::uint8_t> bytes;
    {
        // The archive's lock is let go before the entry's is taken, so the two are not nested in
        // the reverse of the order Load uses.
        TaCriticalLock archiveLock(owner_.archiveLock_);
        const TaEntryBytes outer(archive, id_);
        bytes.assign(outer.Data(), outer.Data() + outer.Size());
    }
    const bool grouped = owner_.grouped_;
    TaCriticalLock lock(lock_);
    DropDecoding();
    ClearFrames();
    if (bytes.empty()) {
        // As a load finds it: a grouped entry fails, a single one holds one empty slot.
        if (!grouped) {
            textures_.assign(1, nullptr);
        }
        return !grouped;
    }
    auto decode = std::make_shared<FrameDecode>(std::move(bytes), grouped);
    decoding_ = decode;
    lock.Unlock();
    // Listed before it is posted, so that the destructor can wait for it; the caller holds the
    // list lock that guards decodes_. The task shares ownership of the decode but has only a plain
    // pointer to the maker, which must therefore outlive it.
    owner_.decodes_.push_back(decode);
    pool.Post(RunnableFunctoin<std::shared_ptr<FrameDecode>, ITextureMaker*>::Create(RunFrameDecode, decode,
                                                                                     &owner_.maker_));
    return true;
}

void TextureCacheEntry::UploadDecoded() {
    TaCriticalLock lock(lock_);
    std::vector<std::unique_ptr<IDecodedImage>> frames;
    // When there are no frames to take, decoding_ stays set and a later call tries again.
    if (decoding_ == nullptr || !decoding_->TakeFrames(frames)) {
        return;
    }
    decoding_.reset();
    // StartDecoding left unmade_ empty, so TryGetTexture reads these slots directly and does not
    // go through MakeFrame.
    textures_.resize(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        textures_[i] = frames[i] != nullptr ? owner_.maker_.Upload(*frames[i]) : nullptr;
    }
}

void TextureCacheEntry::FinishDecoding() {
    TaCriticalLock lock(lock_);
    if (decoding_ != nullptr) {
        decoding_->RunOrWait(owner_.maker_);
    }
    // UploadDecoded takes this lock itself.
    lock.Unlock();
    UploadDecoded();
}

void TextureCacheEntry::DropDecoding() {
    if (decoding_ != nullptr) {
        decoding_->Cancel();
        decoding_.reset();
    }
}

bool TextureCacheEntry::IsDecoding() const {
    if (!lock_.TryEnter()) {
        return true;
    }
    const bool decoding = decoding_ != nullptr;
    lock_.Leave();
    return decoding;
}

TextureRef TextureCacheEntry::TryGetTexture(std::uint32_t n) const {
    if (!lock_.TryEnter()) {
        return nullptr;
    }
    if (n < unmade_.size() && unmade_[n]) {
        // The frame is made with the drawing device taken before the entry, the order of every load.
        lock_.Leave();
        const auto device = owner_.maker_.HoldDevice();
        TaCriticalLock lock(lock_);
        // Between Leave and this lock another thread may have released or reloaded the entry, or
        // made the frame, so both the range and the flag are checked again.
        if (n < unmade_.size() && unmade_[n]) {
            MakeFrame(n);
        }
        return n < textures_.size() ? textures_[n] : nullptr;
    }
    TextureRef texture = n < textures_.size() ? textures_[n] : nullptr;
    lock_.Leave();
    return texture;
}

void TextureCacheEntry::ReleaseTextures() {
    TaCriticalLock lock(lock_);
    DropDecoding();
    ClearFrames();
    textures_.shrink_to_fit();
}

std::uint32_t TextureCacheEntry::GetCount() const {
    TaCriticalLock lock(lock_);
    return static_cast<std::uint32_t>(textures_.size());
}

TextureCache::TextureCache(ITextureMaker& maker, std::string_view memberCode, bool grouped)
    : maker_(maker),
      archive_(FileArchiver::OpenNestedArchive(memberCode, FileArchiver::kGameArchiveKey)),
      grouped_(grouped),
      name_(FileArchiver::DescribeMemberCode(memberCode)) {
    if (archive_ == nullptr) {
        TellFailure(name_ + ": the catalogue cannot be opened");
        // A closed manager stands in, so that archive_ is not null and the other methods can use
        // it without a check.
        archive_ = std::make_unique<TaArchiveManager>();
    }
}

TextureCache::~TextureCache() {
    // Waiting comes first because a running decode still uses the maker. The list also covers
    // decodes whose entry is already released, since DropDecoding gives up only the entry's own
    // reference.
    for (const std::shared_ptr<FrameDecode>& decode : decodes_) {
        decode->CancelAndWait();
    }
    entries_.clear();
    archive_->Close();
}

TextureCacheEntry* TextureCache::Acquire(std::uint32_t id) {
    return AcquireLoadedBy(id, [this](TextureCacheEntry& entry) { return entry.Load(*archive_, grouped_); });
}

TextureCacheEntry* TextureCache::AcquireDecoding(std::uint32_t id, Worker::WorkerThreadPool& pool) {
    return AcquireLoadedBy(
        id, [this, &pool](TextureCacheEntry& entry) { return entry.StartDecoding(*archive_, pool); });
}

// The load runs under the list lock, so a second thread asking for the same id waits and then
// finds the entry instead of loading it twice. A held entry is returned as it is, without calling
// `load`: Acquire on an entry that is still decoding gives it without textures.
TextureCacheEntry* TextureCache::AcquireLoadedBy(std::uint32_t id,
                                                 const std::function<bool(TextureCacheEntry&)>& load) {
    const auto device = maker_.HoldDevice();
    TaCriticalLock lock(listLock_);
    for (const std::unique_ptr<TextureCacheEntry>& entry : entries_) {
        if (entry->id_ == id) {
            ++entry->refCount_;
            return entry.get();
        }
    }
    auto entry = std::make_unique<TextureCacheEntry>(*this, id);
    // A failed entry is not listed, so the next acquisition of the id tries the load again.
    if (!load(*entry)) {
        return nullptr;
    }
    entry->refCount_ = 1;
    // The list owns entries through pointers, so the address handed out stays valid while other
    // entries come and go, until this one is erased.
    entries_.push_back(std::move(entry));
    return entries_.back().get();
}

void TextureCache::UploadDecoded() {
    const auto device = maker_.HoldDevice();
    TaCriticalLock lock(listLock_);
    for (const std::unique_ptr<TextureCacheEntry>& entry : entries_) {
        entry->UploadDecoded();
    }
    // Settled decodes no longer need the destructor's wait. Those of released entries are dropped
    // here too, as the list is separate from the entries.
    std::erase_if(decodes_, [](const std::shared_ptr<FrameDecode>& decode) { return decode->IsSettled(); });
}

void TextureCache::FinishDecoding(TextureCacheEntry& entry) {
    const auto device = maker_.HoldDevice();
    TaCriticalLock lock(listLock_);
    entry.FinishDecoding();
}

void TextureCache::Release(std::uint32_t id) {
    const auto device = maker_.HoldDevice();
    TaCriticalLock lock(listLock_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        TextureCacheEntry& entry = **it;
        if (entry.id_ != id) {
            continue;
        }
        if (entry.refCount_ > 0) {
            --entry.refCount_;
        }
        // With two users the first Release lowers the count from 2 to 1 and the textures stay; the
        // second brings it to 0 and frees the entry.
        if (entry.refCount_ == 0) {
            entry.ReleaseTextures();
            // This destroys what `entry` refers to and invalidates `it`, so the loop must not go
            // on afterwards.
            entries_.erase(it);
        }
        return;
    }
}

void TextureCache::ReleaseAllTextures() {
    const auto device = maker_.HoldDevice();
    TaCriticalLock lock(listLock_);
    for (const std::unique_ptr<TextureCacheEntry>& entry : entries_) {
        entry->ReleaseTextures();
    }
}

// The result of each load is ignored: a grouped entry that fails stays listed with no slots, so
// its users' pointers and counts remain valid. Entries first acquired for decoding are loaded
// synchronously here as well.
void TextureCache::ReloadAll() {
    const auto device = maker_.HoldDevice();
    TaCriticalLock lock(listLock_);
    for (const std::unique_ptr<TextureCacheEntry>& entry : entries_) {
        entry->Load(*archive_, grouped_);
    }
}

std::size_t TextureCache::GetEntryCount() const {
    TaCriticalLock lock(listLock_);
    return entries_.size();
}

}  // namespace Talos::Graphics
