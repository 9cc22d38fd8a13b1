#pragma once
// The object manager's texture catalogues of a visit: the actor images ("actor_dds.cat" or
// "actor_tga.cat" by the actor texture setting), the weapon and shield sprites, the effects, the
// floor items and the terrain features, each entry loaded on its first acquisition (an actor image or
// an effect's picture acquired while the floor plays decoded on the worker pool) and freed with its
// last release. An
// effect's picture, once loaded, is kept for the visit: strikes and spells play the same few effects
// again and again, and each would otherwise decode its picture anew inside its turn. The floor
// items' image set (entry 0 of the item catalogue) is held for the whole visit, so the item objects may keep
// its address.
//
// Game thread only; drawing reads the entries without waiting (TextureCacheEntry).

#include <array>
#include <map>
#include <memory>

#include "map/GameObjClasses.h"
#include "talos/Graphics/TextureCache.h"

class VisitObjectTextures final : public IGameObjTextures {
public:
    // The catalogues are opened with the maker (which outlives this); without one nothing loads.
    VisitObjectTextures(Talos::Graphics::ITextureMaker* maker, int actorTexType);
    VisitObjectTextures(const VisitObjectTextures&) = delete;
    VisitObjectTextures& operator=(const VisitObjectTextures&) = delete;
    ~VisitObjectTextures() override;

    void Acquire(eObjCatalogue catalogue, int entry) override;
    void Release(eObjCatalogue catalogue, int entry) override;
    void ReloadAll() override;
    void ReleaseAll() override;

    // With a pool (while a floor plays), an actor image or effect picture acquired for the first
    // time is decoded on the pool and draws nothing until it is uploaded, so that an actor joining
    // the floor or a strike's first effect does not stop its turn for the decode; without one (the
    // floor's build) it loads at once.
    void SetDecoding(Talos::Worker::WorkerThreadPool* pool) { decoding_ = pool; }
    // Once an update: uploads the actor images and effect pictures whose decode finished; one still
    // decoding after kUpdatesWaitedAtMost updates is finished here, so that nothing stays unseen.
    void UploadDecoded();
    // Whether the effect picture is still decoding, after uploading it if its decode has finished;
    // each question counts as an update waited. False for a picture not held.
    bool IsEffectDecoding(int entry);
    // As Acquire, the entry loaded at once even while a floor plays (a picture whose user cannot
    // wait for it), and finished here when a decode of it is under way.
    void AcquireLoaded(eObjCatalogue catalogue, int entry);

    // The entry while someone holds it (an effect's, once loaded, for the visit); null otherwise or
    // while it could not be loaded.
    const Talos::Graphics::TextureCacheEntry* Find(eObjCatalogue catalogue, int entry) const;
    // Entry 0 of the item catalogue, held for the visit; null when it cannot be loaded.
    const Talos::Graphics::TextureCacheEntry* ItemImages() const { return itemImages_; }

private:
    static constexpr int kCatalogueCount = 6;

    static constexpr int kUpdatesWaitedAtMost = 6;

    struct Held {
        Talos::Graphics::TextureCacheEntry* entry = nullptr;
        int count = 0;
        int updatesWaited = 0;  // while its frames decode on the pool
    };
    struct Catalogue {
        std::unique_ptr<Talos::Graphics::TextureCache> cache;
        std::map<int, Held> held;
    };

    Catalogue& Of(eObjCatalogue catalogue) { return catalogues_[static_cast<std::size_t>(catalogue)]; }
    void AcquireWith(eObjCatalogue catalogue, int entry, Talos::Worker::WorkerThreadPool* pool);
    // Counts an update waited for a held entry that still decodes, finishing the decode at the limit.
    static void WaitOrFinish(Catalogue& source, Held& held);
    void UploadDecoded(Catalogue& source);

    std::array<Catalogue, kCatalogueCount> catalogues_;
    const Talos::Graphics::TextureCacheEntry* itemImages_ = nullptr;
    Talos::Worker::WorkerThreadPool* decoding_ = nullptr;
};
