#pragma once
// What the renderer draws an actor from: the actor catalogue's images the object manager acquired,
// the worn pieces' pictures the actors hold, the four status sheets of the visit and the game's
// pop-up font. The dungeon run installs its own; until then nothing is drawn.

namespace Talos::FontLib {
class CBmpFont;
}
namespace Talos::Graphics {
class TextureCacheEntry;
}

// The pictures an actor holds for what it wears: a weapon stage's or shield stage's sprite
// (eWeaponTexType, eShieldTexType) and a weapon stage's swing effect (eEffectType).
enum class eWornPicture { Weapon, Shield, SwingEffect };

class IActorPictures {
public:
    virtual ~IActorPictures() = default;
    // A counted hold on a worn piece's picture (loading it on the first), and its release; drawing
    // finds only held pictures.
    virtual void Hold(eWornPicture, int) {}
    virtual void LetGo(eWornPicture, int) {}
    // The held picture; null while it is not held or not loaded.
    virtual const Talos::Graphics::TextureCacheEntry* WornImage(eWornPicture, int) const { return nullptr; }
    // Actor image `image` (0 the shadow sheet); null while it is not loaded.
    virtual const Talos::Graphics::TextureCacheEntry* ActorImage(int) const { return nullptr; }
    // Image 0 of the floor items' image set; null while not loaded.
    virtual const Talos::Graphics::TextureCacheEntry* ItemImage() const { return nullptr; }
    // Status sheet 0..3 (icons, gauge, level tag, digits and balloon); null while not loaded.
    virtual const Talos::Graphics::TextureCacheEntry* StatusImage(int) const { return nullptr; }
    // The font of the pop-ups; null draws no text.
    virtual const Talos::FontLib::CBmpFont* PopupFont() const { return nullptr; }
};

// The installed pictures; none before one is installed (null restores that).
IActorPictures& GetActorPictures();
void SetActorPictures(IActorPictures* pictures);
