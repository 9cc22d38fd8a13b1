/*
 * Holds texture cache entries for actor drawing and hands them out by lookup. The constructor
 * acquires the fixed pictures, while worn pictures come and go through Hold and LetGo, which count
 * their users. The lookups never load anything: a picture that was not acquired gives null. The
 * caches load later pictures with the maker given at construction, so it must outlive this object.
 */
#pragma once
// The pictures actors draw with in the picture tests: the build's actor catalogue, status sheets,
// item atlas and the worn pieces' weapon, shield and effect catalogues through texture caches, and
// the game's first font for the pop-ups. The resource archives must be open.

#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

#include "actor/draw/ActorPictures.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/TextureCache.h"
#include "text/GameFonts.h"

// Acquires the actor images listed, every status sheet and the font at construction.
class CataloguePictures : public IActorPictures {
public:
    // Only the images listed here can be drawn later; ActorImage gives null for others. A number
    // listed twice is acquired twice but fills one slot.
    CataloguePictures(Talos::Graphics::ITextureMaker& maker, Talos::Graphics::ISpriteSink& sprites,
                      std::initializer_list<int> images)
        : actors_(std::make_unique<Talos::Graphics::TextureCache>(
              maker, Talos::FileArchiver::MakeMemberCode(0, "actor_dds.cat"), true)),
          status_(std::make_unique<Talos::Graphics::TextureCache>(
              maker, Talos::FileArchiver::MakeMemberCode(3, "status_effects.cat"), false)),
          items_(std::make_unique<Talos::Graphics::TextureCache>(
              maker, Talos::FileArchiver::MakeMemberCode(3, "object_item.cat"), true)),
          worn_{Worn(maker, "equip_weapon.cat"), Worn(maker, "equip_shield.cat"),
                Worn(maker, "effects.cat")} {
        itemImage_ = items_->Acquire(0);
        for (int image : images) {
            actorImages_[image] = actors_->Acquire(static_cast<std::uint32_t>(image));
        }
        // Sheets 0 to 3 are acquired, so StatusImage(4) gives null.
        for (int sheet = 0; sheet < 4; ++sheet) {
            statusImages_[sheet] = status_->Acquire(static_cast<std::uint32_t>(sheet));
        }
        // A font that does not load does not stop construction: fontLoaded stays false and
        // PopupFont gives null.
        fontLoaded = fonts_.Load(0, &maker, &sprites);
    }

    const Talos::Graphics::TextureCacheEntry* ActorImage(int image) const override {
        const auto found = actorImages_.find(image);
        return found == actorImages_.end() ? nullptr : found->second;
    }
    const Talos::Graphics::TextureCacheEntry* ItemImage() const override { return itemImage_; }
    // Counts the holders of a picture so that it is acquired once. Two holds make one Acquire and
    // the count 2; the first LetGo lowers it to 1 and the second to 0, which releases the picture.
    void Hold(eWornPicture picture, int id) override {
        auto& [entry, count] = held_[{picture, id}];
        // A missing key is created here with a null entry and the count 0, so only the first hold
        // sees 0. Whatever Acquire returns is kept, and later holds do not ask again.
        if (count++ == 0) {
            entry = CacheOf(picture).Acquire(static_cast<std::uint32_t>(id));
        }
    }
    void LetGo(eWornPicture picture, int id) override {
        const auto found = held_.find({picture, id});
        // Letting go of a picture that is not held does nothing. The slot is erased with the last
        // holder, so the next Hold starts from 0 and acquires afresh.
        if (found != held_.end() && --found->second.second == 0) {
            CacheOf(picture).Release(static_cast<std::uint32_t>(id));
            held_.erase(found);
        }
    }
    // Looks up with find, because indexing the map would add a slot with no holder.
    const Talos::Graphics::TextureCacheEntry* WornImage(eWornPicture picture, int id) const override {
        const auto found = held_.find({picture, id});
        return found == held_.end() ? nullptr : found->second.first;
    }
    const Talos::Graphics::TextureCacheEntry* StatusImage(int sheet) const override {
        const auto found = statusImages_.find(sheet);
        return found == statusImages_.end() ? nullptr : found->second;
    }
    const Talos::FontLib::CBmpFont* PopupFont() const override {
        // Slot 0 is the one the constructor loaded.
        return fontLoaded ? &fonts_.Get()[0] : nullptr;
    }

    bool fontLoaded = false;

private:
    static std::unique_ptr<Talos::Graphics::TextureCache> Worn(Talos::Graphics::ITextureMaker& maker,
                                                               const char* catalogue) {
        return std::make_unique<Talos::Graphics::TextureCache>(
            maker, Talos::FileArchiver::MakeMemberCode(3, catalogue), false);
    }
    // The enum's value is used as the index without a check, so it must be 0, 1 or 2. A new kind
    // of worn picture needs its own cache in worn_.
    Talos::Graphics::TextureCache& CacheOf(eWornPicture picture) {
        return *worn_[static_cast<std::size_t>(picture)];
    }

    std::unique_ptr<Talos::Graphics::TextureCache> actors_;
    std::unique_ptr<Talos::Graphics::TextureCache> status_;
    std::unique_ptr<Talos::Graphics::TextureCache> items_;
    // In the order of eWornPicture.
    std::array<std::unique_ptr<Talos::Graphics::TextureCache>, 3> worn_;
    // The cache entry and its number of holders, by kind and id; outside Hold and LetGo a slot's
    // count is at least 1.
    std::map<std::pair<eWornPicture, int>, std::pair<Talos::Graphics::TextureCacheEntry*, int>> held_;
    Talos::Graphics::TextureCacheEntry* itemImage_ = nullptr;
    std::map<int, Talos::Graphics::TextureCacheEntry*> actorImages_;
    std::map<int, Talos::Graphics::TextureCacheEntry*> statusImages_;
    GameFonts fonts_;
};
