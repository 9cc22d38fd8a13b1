/*
 * Counts the holders of each catalogue entry and keeps one cache reference for all of them.
 * Acquire and AcquireLoaded both go through AcquireWith, which asks the cache only when the entry
 * has neither a holder nor a picture. Release gives the reference back with the last holder,
 * except for a loaded effect. A decode started on the pool is completed by later calls of
 * UploadDecoded or IsEffectDecoding, which share one wait counter per entry.
 */
#include "dungeon/adapters/ObjectTextures.h"

#include "talos/FileArchiver/ResourceArchives.h"

using Talos::FileArchiver::MakeMemberCode;
using Talos::Graphics::TextureCache;
using Talos::Graphics::TextureCacheEntry;

namespace {

struct CatalogueSource {
    std::uint8_t archive;
    const char* name;
    bool grouped;
};

// In the order of eObjCatalogue; the actor entry is replaced by its TGA twin by the setting.
constexpr CatalogueSource kSources[] = {
    {0, "actor_dds.cat", true}, {3, "equip_weapon.cat", false}, {3, "equip_shield.cat", false},
    {3, "effects.cat", false},  {3, "object_item.cat", true},   {3, "object_landform.cat", false},
};
constexpr CatalogueSource kTgaActors = {0, "actor_tga.cat", true};

}  // namespace

VisitObjectTextures::VisitObjectTextures(Talos::Graphics::ITextureMaker* maker, int actorTexType) {
    if (maker == nullptr) {
        // The caches stay null, so AcquireWith makes no holders and Find answers null for every
        // entry.
        return;
    }
    for (std::size_t i = 0; i < catalogues_.size(); ++i) {
        const CatalogueSource& source = i == 0 && actorTexType != 0 ? kTgaActors : kSources[i];
        catalogues_[i].cache = std::make_unique<TextureCache>(
            *maker, MakeMemberCode(source.archive, source.name), source.grouped);
    }
    // This extra hold keeps the count above zero while others acquire and release entry 0 in
    // pairs, so itemImages_ stays valid.
    Acquire(eObjCatalogue::Item, 0);
    itemImages_ = Find(eObjCatalogue::Item, 0);
}

VisitObjectTextures::~VisitObjectTextures() {
    for (Catalogue& catalogue : catalogues_) {
        // One release per entry whatever its count, because AcquireWith took a single reference.
        // An entry that is not null implies an open cache.
        for (const auto& [id, held] : catalogue.held) {
            if (held.entry != nullptr) {
                catalogue.cache->Release(static_cast<std::uint32_t>(id));
            }
        }
    }
}

void VisitObjectTextures::Acquire(eObjCatalogue catalogue, int entry) {
    const bool decodes = catalogue == eObjCatalogue::Actor || catalogue == eObjCatalogue::Effect;
    AcquireWith(catalogue, entry, decodes ? decoding_ : nullptr);
}

void VisitObjectTextures::AcquireLoaded(eObjCatalogue catalogue, int entry) {
    AcquireWith(catalogue, entry, nullptr);
    Catalogue& source = Of(catalogue);
    const auto found = source.held.find(entry);
    // AcquireWith returns early for an entry already held, so a decode begun by an earlier Acquire
    // can still be running here.
    if (found != source.held.end() && found->second.entry != nullptr && found->second.entry->IsDecoding()) {
        source.cache->FinishDecoding(*found->second.entry);
    }
}

void VisitObjectTextures::AcquireWith(eObjCatalogue catalogue, int entry,
                                      Talos::Worker::WorkerThreadPool* pool) {
    Catalogue& source = Of(catalogue);
    if (source.cache == nullptr || entry < 0) {
        return;
    }
    Held& held = source.held[entry];
    // Both tests matter: a released effect has count 0 but keeps its picture, so the next
    // acquisition only raises the count to 1. An entry that failed to load is not tried again
    // while its count is above zero.
    if (held.count++ > 0 || held.entry != nullptr) {
        return;
    }
    const auto id = static_cast<std::uint32_t>(entry);
    held.entry = pool != nullptr ? source.cache->AcquireDecoding(id, *pool) : source.cache->Acquire(id);
}

void VisitObjectTextures::WaitOrFinish(Catalogue& source, Held& held) {
    if (held.entry == nullptr || !held.entry->IsDecoding()) {
        held.updatesWaited = 0;
    } else if (++held.updatesWaited >= kUpdatesWaitedAtMost) {
        // Reached on the sixth wait in a row (1 to 5 pass). With UploadDecoded and one
        // IsEffectDecoding question in each update, that is the third update.
        source.cache->FinishDecoding(*held.entry);
        held.updatesWaited = 0;
    }
}

void VisitObjectTextures::UploadDecoded(Catalogue& source) {
    if (source.cache == nullptr) {
        return;
    }
    source.cache->UploadDecoded();
    for (auto& [id, held] : source.held) {
        WaitOrFinish(source, held);
    }
}

void VisitObjectTextures::UploadDecoded() {
    UploadDecoded(Of(eObjCatalogue::Actor));
    UploadDecoded(Of(eObjCatalogue::Effect));
}

bool VisitObjectTextures::IsEffectDecoding(int entry) {
    Catalogue& source = Of(eObjCatalogue::Effect);
    const auto found = source.held.find(entry);
    if (found == source.held.end() || found->second.entry == nullptr || !found->second.entry->IsDecoding()) {
        return false;
    }
    // Uploading first lets a decode that has just finished answer false at once, without adding to
    // the wait.
    source.cache->UploadDecoded();
    WaitOrFinish(source, found->second);
    return found->second.entry->IsDecoding();
}

void VisitObjectTextures::Release(eObjCatalogue catalogue, int entry) {
    Catalogue& source = Of(catalogue);
    const auto found = source.held.find(entry);
    if (found == source.held.end() || --found->second.count > 0) {
        return;
    }
    // The count is already lowered here. An effect whose load failed falls through and is erased,
    // so its next acquisition tries again.
    if (catalogue == eObjCatalogue::Effect && found->second.entry != nullptr) {
        return;  // kept for the visit's next strike or spell
    }
    if (found->second.entry != nullptr) {
        source.cache->Release(static_cast<std::uint32_t>(entry));
    }
    source.held.erase(found);
}

const TextureCacheEntry* VisitObjectTextures::Find(eObjCatalogue catalogue, int entry) const {
    const Catalogue& source = catalogues_[static_cast<std::size_t>(catalogue)];
    const auto found = source.held.find(entry);
    return found != source.held.end() ? found->second.entry : nullptr;
}

void VisitObjectTextures::ReloadAll() {
    for (Catalogue& catalogue : catalogues_) {
        if (catalogue.cache != nullptr) {
            catalogue.cache->ReloadAll();
        }
    }
}

// The holders and their counts stay as they are, as in ReloadAll.
void VisitObjectTextures::ReleaseAll() {
    for (Catalogue& catalogue : catalogues_) {
        if (catalogue.cache != nullptr) {
            catalogue.cache->ReleaseAllTextures();
        }
    }
}
