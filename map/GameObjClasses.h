#pragma once
// What the object manager needs of the concrete object classes (actors, effects, floor items and
// terrain features) and of their texture catalogues. The code of those classes supplies both.

#include <string>

#include "map/GameObj.h"

class GameObjList;
class IItemImpl;

// The creation values of an object; the save section writes them before each object's record.
struct GameObjCreation {
    eGameObjType objType = eGameObjType::Actor;
    int category = 0;              // actor: its category; item: its content's category
    int kind = 0;                  // actor type, effect type, item kind or terrain-feature kind
    int rank = 0;                  // actor
    int level = 0;                 // actor
    int sprite = 0;                // actor: the sprite override when creating, the sprite id when described
    IItemImpl* content = nullptr;  // item: the content to attach, or null for an empty item object
};

// The current player character as the disguise of mimics shows it.
struct MimicModel {
    std::string name;  // actor-database name (Shift-JIS)
    int sprite = 0;
};

class IGameObjClasses {
public:
    virtual ~IGameObjClasses() = default;
    // A new object of the type the creation values name, constructed with them; null for a kind its class
    // cannot make.
    virtual IGameObj* Construct(const GameObjCreation& creation) = 0;
    // The object's own set-up, run after the manager set its shared fields: the actor's initialisation
    // and status, the floor item's set-up, the terrain feature's behaviour and tracks.
    virtual void SetUp(IGameObj& object, const GameObjCreation& creation) = 0;
    // The creation values of a live object.
    virtual GameObjCreation Describe(const IGameObj& object) const = 0;
    // The landform-table texture id of a terrain-feature kind.
    virtual int LandformTextureOf(int kind) const = 0;
    // The actor-database record of the progress record's player type (or the default record).
    virtual MimicModel PlayerCharacter() const = 0;
    // True for a Player or Friend actor that is not summoned: it stays over a floor change.
    virtual bool StaysWithParty(const IGameObj& actor) const = 0;
    // True for an actor of category Enemy.
    virtual bool IsEnemy(const IGameObj& actor) const = 0;
    // Before a floor item object is deleted: its content still attached is detached and handed to
    // the dungeon item manager for deletion.
    virtual void ReleaseContent(IGameObj& item) = 0;
    // After the actors of a save were read: re-establishes the references that depend on the whole
    // actor list (the holders of the counter conditions).
    virtual void RelinkActors(const GameObjList& actors) = 0;
};

// The texture catalogues of the objects.
enum class eObjCatalogue { Actor, Weapon, Shield, Effect, Item, Landform };

class IGameObjTextures {
public:
    virtual ~IGameObjTextures() = default;
    // Takes a counted reference to an entry of a catalogue (loading it on first use).
    virtual void Acquire(eObjCatalogue catalogue, int entry) = 0;
    // Gives a reference back.
    virtual void Release(eObjCatalogue catalogue, int entry) = 0;
    // Reloads every catalogue's textures after a device reset.
    virtual void ReloadAll() = 0;
    // Releases every catalogue's textures on device loss.
    virtual void ReleaseAll() = 0;
};

// The camera view and the floor state the draw passes read.
struct GameObjView {
    Talos::Graphics::TaRenderer* renderer = nullptr;
    ObjRect rect;              // the camera's view rectangle, map pixels
    float origin[2] = {0, 0};  // the camera's origin point
    bool sightRule = false;    // objects away from the player's room are hidden
    bool reveal = false;       // traps and stealthy actors are shown
    bool blind = false;        // the player has the Blind condition
    IGameObj* player = nullptr;
};

// How an actor is shown.
struct ActorLook {
    bool partySide = false;    // category Player or Friend
    bool alwaysShown = false;  // the status flag that passes the sight test
    bool stealth = false;      // hidden unless reveal is on
    bool stealthEx = false;    // always hidden
};

// The per-class parts of the draw passes and the sprite drawer's states; the drawing code supplies
// them.
class IGameObjPainter {
public:
    virtual ~IGameObjPainter() = default;
    // Sets the sprite drawer to alpha blending with the colour modulated.
    virtual void BeginPass() = 0;
    // Resets the sprite drawer's states.
    virtual void EndPass() = 0;
    // The map's sight test of the object at the cell.
    virtual bool IsVisible(const IGameObj& object, TaPoint cell) const = 0;
    virtual ActorLook LookOf(const IGameObj& actor) const = 0;
    // True for a floor item whose content is a trap not yet discovered.
    virtual bool IsHiddenTrap(const IGameObj& item) const = 0;
    // Whether the terrain feature's ground track is active.
    virtual bool HasGroundTrack(const IGameObj& landform) const = 0;
    // The terrain feature's ground animation.
    virtual void DrawGround(IGameObj& landform, const GameObjView& view) = 0;
    // The floor item's ground sprite.
    virtual void DrawOverlay(IGameObj& item, const GameObjView& view) = 0;
    // The actor's damage popups.
    virtual void DrawPopups(IGameObj& actor, const GameObjView& view) = 0;
    // The actor's plate over its head, drawn before every figure of the pass.
    virtual void DrawPlate(IGameObj& actor, const GameObjView& view) = 0;
};
