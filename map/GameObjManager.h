#pragma once
// The owner of every game object of a dungeon visit: it creates them with their textures, keeps them
// in four lists by object type, finds them by id, updates them, draws them in three passes, takes
// removed ones into a graveyard that is destroyed at well-defined moments, and saves them all as one
// section of the suspend save.

#include <array>
#include <string>
#include <vector>

#include "map/DrawHeap.h"
#include "map/GameObjClasses.h"
#include "map/GameObjList.h"
#include "persist/SerializeObject.h"

class CCellGrid;
class IObjectMessages;
class GameObjPassRules;

class CGameObjManager : public SerializeObject {
public:
    // The object classes and the textures outlive the manager.
    CGameObjManager(IGameObjClasses& classes, IGameObjTextures& textures);
    CGameObjManager(const CGameObjManager&) = delete;
    CGameObjManager& operator=(const CGameObjManager&) = delete;
    // The dungeon run clears and flushes first; objects still left are destroyed as by that flush.
    ~CGameObjManager() override;

    // Takes the map's cells and formats the mimic name. Always true.
    bool Init(CCellGrid* cells);

    // New objects, appended to the tail of their list; null when their class cannot make them.
    // The actor's rank is 0 for a value ≤ 0 and its level clamped to 0..99.
    IGameObj* CreateActor(int level, int category, int type, int rank, int spriteOverride);
    IGameObj* CreateEffect(int effectType);
    IGameObj* CreateItem(IItemImpl* content);
    IGameObj* CreateLandform(int kind);

    // The first object with the id in the lists of actors, effects, items and terrain features, in
    // that order; null when none.
    IGameObj* FindObject(int id) const;
    // Moves a listed object to the graveyard; nothing for null or an object not in its list. It
    // neither clears the object's cell nor destroys it.
    void RemoveObject(IGameObj* object);
    // Sends every object to the graveyard; with keepParty the party actors that are not summoned stay
    // listed, taken off the map.
    void Clear(bool keepParty);
    // Destroys the graveyard's objects, giving back their textures; with a queue, the messages
    // addressed to destroyed actors and terrain features are dropped first.
    void FlushGraveyard(IObjectMessages* queue);
    // Every object's Update, list by list (actors, effects, items, terrain features), head to tail.
    // Objects removed during the walk are not updated; objects created during it are updated from the
    // next frame.
    void Update(float dt);

    // The three render-queue passes.
    void DrawObjects(const GameObjView& view, IGameObjPainter& painter);
    void DrawPopups(const GameObjView& view, IGameObjPainter& painter);
    void DrawScreenEffects(const GameObjView& view, IGameObjPainter& painter);

    // The number of Enemy actors.
    int CountEnemies() const;
    void ReloadTextures() { textures_.ReloadAll(); }
    void ReleaseTextures() { textures_.ReleaseAll(); }
    // Formats the mimic name from the current player character again; when its image changed,
    // every actor's reference moves to the new image.
    void RefreshMimicName();
    // The name shown for disguised actors: the player character's name followed by "モドキ".
    const std::string& GetMimicName() const { return mimicName_; }
    // The actor image of the player character that disguised actors show.
    int GetMimicSprite() const { return mimicSprite_; }

    const GameObjList& GetObjects(eGameObjType type) const { return lists_[static_cast<int>(type)]; }
    const GameObjList& GetGraveyard() const { return graveyard_; }

    // Four blocks (actors, effects, items, terrain features), each a count and per object its
    // creation header and record.
    void Serialize(Serializer& out) const override;
    // Re-creates the objects of a section, keeping the object counter as it was. False when the section
    // is short or corrupt: every object it made is destroyed again.
    bool Deserialize(Deserializer& in) override;

private:
    using DrawOrder = bool (*)(const IGameObj*, const IGameObj*);

    GameObjList& List(eGameObjType type) { return lists_[static_cast<int>(type)]; }
    // A new object from the object's class with the fields the manager sets on its type; null when
    // the class cannot make it.
    IGameObj* Construct(const GameObjCreation& creation);
    // Takes the texture reference, runs the object's own set-up and lists it; null for null.
    IGameObj* Finish(IGameObj* object, const GameObjCreation& creation, eObjCatalogue catalogue, int entry);
    // Appends a made object to the list of its type; deletes one of no known type.
    IGameObj* Adopt(IGameObj* object);
    void AcquireActorTextures(const IGameObj& actor);
    // Every actor's reference to the player character's image moves to the new one.
    void RenewMimicSprite(int sprite);
    // Gives back an object's textures, lets go of its content and deletes it.
    void Destroy(IGameObj* object);
    // Takes a party actor off the map while keeping it listed.
    void TakeOffMap(IGameObj& actor);
    // Reads one block; the objects made are added to `made`.
    bool ReadBlock(Deserializer& in, eGameObjType type, std::vector<IGameObj*>& made);
    // Empties the draw heap; when the player is blind only the player goes in and false is answered.
    bool StartSort(const GameObjView& view);
    // The object pass's three groups: drawn before, depth-sorted into the heap, drawn after.
    void DrawGroundGroup(const GameObjView& view, IGameObjPainter& painter, const GameObjPassRules& rules);
    void SortDepthGroup(const GameObjPassRules& rules);
    // The plates of the depth-sorted actors, under every figure.
    void DrawPlates(const GameObjView& view, IGameObjPainter& painter, const GameObjPassRules& rules);
    void DrawTopGroup(const GameObjView& view, IGameObjPainter& painter, const GameObjPassRules& rules);

    IGameObjClasses& classes_;
    IGameObjTextures& textures_;
    CCellGrid* cells_ = nullptr;
    std::array<GameObjList, MaxGameObjType> lists_;
    GameObjList graveyard_;
    std::string mimicName_;
    int mimicSprite_ = 0;
    DrawHeap<IGameObj*, DrawOrder> heap_;
    std::vector<IGameObj*> walk_;
    GameObjList* walking_ = nullptr;  // the list Update walks, while it does
};
