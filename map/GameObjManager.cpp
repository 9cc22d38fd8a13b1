/*
 * Creates, stores, updates, draws, saves and destroys the objects of a floor, in one list per
 * object type. A new object gets its shared fields, textures and set-up before it joins its list.
 * Removal only moves it to graveyard_; FlushGraveyard later gives its textures back and deletes
 * it, so it must not run inside Update. The object and popup passes share one heap for the depth
 * order and empty it before use. A load reads the blocks in the order the save wrote them.
 */
#include "map/GameObjManager.h"

#include "map/CellGrid.h"
#include "map/MapServices.h"
#include "persist/Serializer.h"

namespace {

constexpr int kActorBaseEntry = 0;
constexpr int kActorShadowEntry = 199;
constexpr int kItemEntry = 0;
constexpr int kMaxActorLevel = 99;

// The fields the manager sets on every new object of a type, before the object's own set-up.
struct SharedFields {
    eGameObjPriority priority;
    bool setsDrawOffset;
    float drawOffset[2];
    float anchor[2];
};
// Rows are indexed by eGameObjType, so their order must follow it. With the actor's offset of {50,
// 80}, MoveTo puts an actor in cell (3, 4) at pixel (350, 480).
constexpr SharedFields kSharedFields[MaxGameObjType] = {
    {eGameObjPriority::DepthSorted, true, {50, 80}, {0.5f, 1.0f}},   // actor
    {eGameObjPriority::DepthSorted, true, {0, 0}, {0.5f, 0.5f}},     // effect
    {eGameObjPriority::DepthSorted, true, {50, 100}, {0.5f, 1.0f}},  // item
    {eGameObjPriority::Ground, false, {0, 0}, {0.5f, 1.0f}},         // terrain feature
};

// The size of an object's creation header in the save section, by object type.
constexpr std::size_t kHeaderSizes[MaxGameObjType] = {20, 4, 8, 4};

bool IsOnScreen(const IGameObj& object, const ObjRect& view) {
    const auto& pixel = object.GetPixelPosition();
    const float position[2] = {pixel[0], pixel[1]};
    return Overlaps(object.GetBounds(position), view);
}

bool HasPriority(const IGameObj& object, eGameObjPriority priority) {
    return object.GetPriority() == priority;
}

void DrawObject(IGameObj& object, const GameObjView& view) {
    object.Draw(view.renderer, view.origin);
}

}  // namespace

// The tests of the object pass.
class GameObjPassRules {
public:
    GameObjPassRules(const GameObjView& view, const IGameObjPainter& painter)
        : view_(view), painter_(painter) {}

    bool OnScreen(const IGameObj& object) const { return IsOnScreen(object, view_.rect); }
    bool InSight(const IGameObj& object) const {
        return !view_.sightRule || painter_.IsVisible(object, object.GetCellPosition());
    }
    // alwaysShown skips the sight test alone. The party side passes whatever its stealth flags
    // say. For others, reveal uncovers stealth but not stealthEx: with reveal on, an enemy with
    // only stealth is shown and one with stealthEx stays hidden.
    bool ActorShown(const IGameObj& actor) const {
        if (!OnScreen(actor)) {
            return false;
        }
        const ActorLook look = painter_.LookOf(actor);
        if (!look.alwaysShown && !InSight(actor)) {
            return false;
        }
        return look.partySide || !(look.stealthEx || (look.stealth && !view_.reveal));
    }
    bool TrapShown(const IGameObj& item) const { return view_.reveal || !painter_.IsHiddenTrap(item); }
    bool ItemShown(const IGameObj& item) const { return OnScreen(item) && TrapShown(item) && InSight(item); }

private:
    const GameObjView& view_;
    const IGameObjPainter& painter_;
};

CGameObjManager::CGameObjManager(IGameObjClasses& classes, IGameObjTextures& textures)
    : classes_(classes), textures_(textures), heap_(&CompareDrawOrder) {}

// Destroying the objects calls classes_ and textures_, so both must outlive the manager.
CGameObjManager::~CGameObjManager() {
    Clear(false);
    FlushGraveyard(nullptr);
}

bool CGameObjManager::Init(CCellGrid* cells) {
    cells_ = cells;
    RefreshMimicName();
    return true;
}

void CGameObjManager::RefreshMimicName() {
    const MimicModel model = classes_.PlayerCharacter();
    mimicName_ = model.name + "モドキ";
    if (model.sprite != mimicSprite_) {
        RenewMimicSprite(model.sprite);
    }
}

void CGameObjManager::RenewMimicSprite(int sprite) {
    // Every actor, the removed ones too, holds the player character's image and gives back the one
    // current when it is destroyed.
    const auto renew = [this, sprite](const GameObjList& actors) {
        for (IGameObj* actor : actors) {
            if (actor->GetObjType() == static_cast<int>(eGameObjType::Actor)) {
                textures_.Acquire(eObjCatalogue::Actor, sprite);
                textures_.Release(eObjCatalogue::Actor, mimicSprite_);
            }
        }
    };
    renew(List(eGameObjType::Actor));
    renew(graveyard_);
    // Set last, because the releases above must still name the old sprite; from here on Destroy
    // releases the new one.
    mimicSprite_ = sprite;
}

// Takes ownership: the object then belongs to its list, or is deleted if its type is outside 0 to
// 3, so callers must go on with the returned pointer.
IGameObj* CGameObjManager::Adopt(IGameObj* object) {
    const int type = object->GetObjType();
    if (type < 0 || type >= MaxGameObjType) {
        delete object;
        return nullptr;
    }
    lists_[type].Append(object);
    if (&lists_[type] == walking_) {
        walk_.push_back(object);  // updated in this frame, after the objects before it
    }
    return object;
}

// Takes five references that Destroy gives back, so a change here needs its counterpart there.
void CGameObjManager::AcquireActorTextures(const IGameObj& actor) {
    textures_.Acquire(eObjCatalogue::Actor, classes_.Describe(actor).sprite);
    textures_.Acquire(eObjCatalogue::Actor, kActorShadowEntry);
    textures_.Acquire(eObjCatalogue::Item, kItemEntry);
    textures_.Acquire(eObjCatalogue::Actor, kActorBaseEntry);
    textures_.Acquire(eObjCatalogue::Actor, mimicSprite_);
}

// Runs before SetUp in every creation path, so the object's own set-up can replace these defaults.
IGameObj* CGameObjManager::Construct(const GameObjCreation& creation) {
    IGameObj* object = classes_.Construct(creation);
    if (object == nullptr) {
        return nullptr;
    }
    const SharedFields& fields = kSharedFields[static_cast<int>(creation.objType)];
    object->SetPriority(fields.priority);
    if (fields.setsDrawOffset) {
        object->SetDrawOffset(fields.drawOffset[0], fields.drawOffset[1]);
    }
    object->SetAnchor(fields.anchor[0], fields.anchor[1]);
    return object;
}

// Accepts null so that callers can pass Construct's result straight in. The object joins its list
// last, so nothing that walks the lists meets it before it is set up.
IGameObj* CGameObjManager::Finish(IGameObj* object, const GameObjCreation& creation, eObjCatalogue catalogue,
                                  int entry) {
    if (object == nullptr) {
        return nullptr;
    }
    textures_.Acquire(catalogue, entry);
    classes_.SetUp(*object, creation);
    return Adopt(object);
}

IGameObj* CGameObjManager::CreateActor(int level, int category, int type, int rank, int spriteOverride) {
    GameObjCreation creation;
    creation.objType = eGameObjType::Actor;
    creation.category = category;
    creation.kind = type;
    // A negative rank becomes 0. The level is held to 0 .. 99, so 120 becomes 99 and -3 becomes 0.
    creation.rank = rank > 0 ? rank : 0;
    creation.level = level < 0 ? 0 : (level > kMaxActorLevel ? kMaxActorLevel : level);
    creation.sprite = spriteOverride;
    IGameObj* actor = Construct(creation);
    if (actor == nullptr) {
        return nullptr;
    }
    // The actor's set-up decides its sprite, so its textures are taken after it.
    classes_.SetUp(*actor, creation);
    AcquireActorTextures(*actor);
    return Adopt(actor);
}

IGameObj* CGameObjManager::CreateEffect(int effectType) {
    GameObjCreation creation;
    creation.objType = eGameObjType::Effect;
    creation.kind = effectType;
    return Finish(Construct(creation), creation, eObjCatalogue::Effect, effectType);
}

IGameObj* CGameObjManager::CreateItem(IItemImpl* content) {
    GameObjCreation creation;
    creation.objType = eGameObjType::Item;
    creation.content = content;
    return Finish(Construct(creation), creation, eObjCatalogue::Item, kItemEntry);
}

IGameObj* CGameObjManager::CreateLandform(int kind) {
    GameObjCreation creation;
    creation.objType = eGameObjType::Landform;
    creation.kind = kind;
    return Finish(Construct(creation), creation, eObjCatalogue::Landform, classes_.LandformTextureOf(kind));
}

// Removed objects wait in graveyard_, which is not searched, so their ids are no longer found.
IGameObj* CGameObjManager::FindObject(int id) const {
    for (const GameObjList& list : lists_) {
        for (IGameObj* object : list) {
            if (object->GetId() == id) {
                return object;
            }
        }
    }
    return nullptr;
}

// Null, or an object that has already left its list, is ignored, so a second removal before the
// flush does nothing. The object stays allocated, and pointers to it hold until FlushGraveyard.
void CGameObjManager::RemoveObject(IGameObj* object) {
    if (object == nullptr) {
        return;
    }
    const int type = object->GetObjType();
    if (type < 0 || type >= MaxGameObjType || !lists_[type].Contains(object)) {
        return;
    }
    lists_[type].Unlink(object);
    graveyard_.Append(object);
}

// The actor stays in its list, so it is still found by id and updated, but it has no cell and is
// hidden.
void CGameObjManager::TakeOffMap(IGameObj& actor) {
    const TaPoint cell = actor.GetCellPosition();
    if (cells_ != nullptr) {
        if (CCell* place = cells_->GetCell(cell.x, cell.y)) {
            place->SetOccupant(eGameObjType::Actor, nullptr);
        }
    }
    actor.SetCellPosition(-1, -1);
    actor.SetFlags(GameObjInactive);
    actor.SetVisible(false);
}

// Empties the lists into graveyard_ without deleting; a flush must follow to free the objects.
// With keepParty, the actors that stay remain listed but off the map.
void CGameObjManager::Clear(bool keepParty) {
    for (int type = 0; type < MaxGameObjType; ++type) {
        GameObjList& list = lists_[type];
        const bool actors = type == static_cast<int>(eGameObjType::Actor);
        for (IGameObj* object = list.Head(); object != nullptr;) {
            // Read before the object moves, because Unlink and Append reset its link to null and
            // the walk would stop after one object.
            IGameObj* next = GameObjList::Next(object);
            if (keepParty && actors && classes_.StaysWithParty(*object)) {
                TakeOffMap(*object);
            } else {
                list.Unlink(object);
                graveyard_.Append(object);
            }
            object = next;
        }
    }
}

// The object must be out of its list already, as its links are not mended here. It is described
// first, while its sprite or kind can still be read for the releases.
void CGameObjManager::Destroy(IGameObj* object) {
    const GameObjCreation creation = classes_.Describe(*object);
    switch (static_cast<eGameObjType>(object->GetObjType())) {
        case eGameObjType::Actor:
            textures_.Release(eObjCatalogue::Actor, kActorBaseEntry);
            textures_.Release(eObjCatalogue::Item, kItemEntry);
            textures_.Release(eObjCatalogue::Actor, kActorShadowEntry);
            textures_.Release(eObjCatalogue::Actor, creation.sprite);
            textures_.Release(eObjCatalogue::Actor, mimicSprite_);
            break;
        case eGameObjType::Effect:
            textures_.Release(eObjCatalogue::Effect, creation.kind);
            break;
        case eGameObjType::Item:
            textures_.Release(eObjCatalogue::Item, kItemEntry);
            classes_.ReleaseContent(*object);
            break;
        case eGameObjType::Landform:
            textures_.Release(eObjCatalogue::Landform, classes_.LandformTextureOf(creation.kind));
            break;
    }
    delete object;
}

void CGameObjManager::FlushGraveyard(IObjectMessages* queue) {
    while (IGameObj* object = graveyard_.Head()) {
        graveyard_.Unlink(object);
        const int type = object->GetObjType();
        const bool addressable =
            type == static_cast<int>(eGameObjType::Actor) || type == static_cast<int>(eGameObjType::Landform);
        // Messages go by id, so they are withdrawn while the object can still be asked for it.
        if (queue != nullptr && addressable) {
            queue->RemoveFor(object->GetId());
        }
        Destroy(object);
    }
}

// Each list is walked through a copy, so that an object may remove itself or others while it is
// updated; objects added to the list being walked join the copy and are updated in the same frame.
void CGameObjManager::Update(float dt) {
    // Lists run in type order: an effect made by an actor's update is updated in the same frame,
    // while an actor made by an effect waits for the next.
    for (GameObjList& list : lists_) {
        walk_.assign(list.begin(), list.end());
        walking_ = &list;
        // An index is used because Adopt may grow walk_ inside the loop, which would invalidate
        // iterators; the size is read anew each turn.
        for (std::size_t i = 0; i < walk_.size(); ++i) {
            IGameObj* object = walk_[i];
            // An object removed earlier in the frame now belongs to graveyard_ and is skipped; it
            // can still be asked because it has not been freed.
            if (list.Contains(object)) {
                object->Update(dt);
            }
        }
    }
    walking_ = nullptr;
    walk_.clear();
}

// Answers whether the caller should fill the heap. When the player is blind, the heap holds the
// player alone, without any visibility test.
bool CGameObjManager::StartSort(const GameObjView& view) {
    heap_.Clear();
    if (!view.blind) {
        return true;
    }
    if (view.player != nullptr) {
        heap_.Push(view.player);
    }
    return false;
}

// Landforms need only the visible flag here, so one with alpha 0 still draws its ground track.
// Ground effects are not tested against the view rectangle. Top items are left to DrawTopGroup,
// which draws their overlay itself.
void CGameObjManager::DrawGroundGroup(const GameObjView& view, IGameObjPainter& painter,
                                      const GameObjPassRules& rules) {
    for (IGameObj* landform : List(eGameObjType::Landform)) {
        if (landform->IsVisible() && rules.OnScreen(*landform) && painter.HasGroundTrack(*landform)) {
            painter.DrawGround(*landform, view);
        }
    }
    for (IGameObj* item : List(eGameObjType::Item)) {
        if (HasPriority(*item, eGameObjPriority::DepthSorted) && item->IsShown() && rules.ItemShown(*item)) {
            painter.DrawOverlay(*item, view);
        }
    }
    for (IGameObj* effect : List(eGameObjType::Effect)) {
        if (HasPriority(*effect, eGameObjPriority::Ground) && effect->IsShown()) {
            DrawObject(*effect, view);
        }
    }
}

// Depth keys decide the order across all four types: in row 4 an actor at pixel y 480 has key 480,
// while an item there has 4 × 100 + 85 = 485.
void CGameObjManager::SortDepthGroup(const GameObjPassRules& rules) {
    const eGameObjPriority sorted = eGameObjPriority::DepthSorted;
    for (IGameObj* actor : List(eGameObjType::Actor)) {
        if (HasPriority(*actor, sorted) && actor->IsShown() && rules.ActorShown(*actor)) {
            heap_.Push(actor);
        }
    }
    for (IGameObj* effect : List(eGameObjType::Effect)) {
        if (HasPriority(*effect, sorted) && effect->IsShown() && rules.OnScreen(*effect)) {
            heap_.Push(effect);
        }
    }
    for (IGameObj* item : List(eGameObjType::Item)) {
        if (HasPriority(*item, sorted) && item->IsShown() && rules.ItemShown(*item)) {
            heap_.Push(item);
        }
    }
    // The priority is not tested: terrain features are created with Ground but still join the
    // depth sort, besides the ground track drawn earlier.
    for (IGameObj* landform : List(eGameObjType::Landform)) {
        if (landform->IsShown() && rules.OnScreen(*landform) && rules.InSight(*landform)) {
            heap_.Push(landform);
        }
    }
}

// Draws in list order, without sorting. Items are checked for screen and hidden traps but not for
// sight, so the sight rule does not hide a Top item.
void CGameObjManager::DrawTopGroup(const GameObjView& view, IGameObjPainter& painter,
                                   const GameObjPassRules& rules) {
    const eGameObjPriority top = eGameObjPriority::Top;
    for (IGameObj* actor : List(eGameObjType::Actor)) {
        if (HasPriority(*actor, top) && actor->IsShown() && rules.ActorShown(*actor)) {
            DrawObject(*actor, view);
        }
    }
    for (IGameObj* item : List(eGameObjType::Item)) {
        if (HasPriority(*item, top) && item->IsShown() && rules.OnScreen(*item) && rules.TrapShown(*item)) {
            painter.DrawOverlay(*item, view);
            DrawObject(*item, view);
        }
    }
    for (IGameObj* effect : List(eGameObjType::Effect)) {
        if (HasPriority(*effect, top) && effect->IsShown() && rules.OnScreen(*effect)) {
            DrawObject(*effect, view);
        }
    }
}

// The order of the steps is the layering: ground, plates, sorted figures, then the Top group. A
// blind player's pass draws only what the heap holds, which is the player.
void CGameObjManager::DrawObjects(const GameObjView& view, IGameObjPainter& painter) {
    const GameObjPassRules rules(view, painter);
    painter.BeginPass();
    if (!view.blind) {
        DrawGroundGroup(view, painter, rules);
    }
    if (StartSort(view)) {
        SortDepthGroup(rules);
        DrawPlates(view, painter, rules);
    }
    while (!heap_.IsEmpty()) {
        DrawObject(*heap_.Pop(), view);
    }
    if (!view.blind) {
        DrawTopGroup(view, painter, rules);
    }
    painter.EndPass();
}

// Uses the same tests as the actors' part of SortDepthGroup, so plates go with exactly the actors
// in the heap; the two must change together.
void CGameObjManager::DrawPlates(const GameObjView& view, IGameObjPainter& painter,
                                 const GameObjPassRules& rules) {
    for (IGameObj* actor : List(eGameObjType::Actor)) {
        if (HasPriority(*actor, eGameObjPriority::DepthSorted) && actor->IsShown() &&
            rules.ActorShown(*actor)) {
            painter.DrawPlate(*actor, view);
        }
    }
}

// Neither the priority nor LookOf is consulted: stealth does not hide an actor's popups, and
// alwaysShown does not lift the sight test.
void CGameObjManager::DrawPopups(const GameObjView& view, IGameObjPainter& painter) {
    const GameObjPassRules rules(view, painter);
    if (StartSort(view)) {
        for (IGameObj* actor : List(eGameObjType::Actor)) {
            if (actor->IsShown() && rules.OnScreen(*actor) && rules.InSight(*actor)) {
                heap_.Push(actor);
            }
        }
    }
    while (!heap_.IsEmpty()) {
        painter.DrawPopups(*heap_.Pop(), view);
    }
    painter.EndPass();
}

// No test against the view rectangle, sight or blindness applies to the Screen group.
void CGameObjManager::DrawScreenEffects(const GameObjView& view, IGameObjPainter& painter) {
    for (IGameObj* effect : List(eGameObjType::Effect)) {
        if (HasPriority(*effect, eGameObjPriority::Screen) && effect->IsShown()) {
            DrawObject(*effect, view);
        }
    }
    painter.EndPass();
}

int CGameObjManager::CountEnemies() const {
    int count = 0;
    for (IGameObj* actor : GetObjects(eGameObjType::Actor)) {
        count += classes_.IsEnemy(*actor) ? 1 : 0;
    }
    return count;
}

// Writes four blocks in type order, each a count followed by a header and a record per object. The
// header comes first because the object must be constructed before its record can be read. Header
// lengths must agree with kHeaderSizes: five words of 4 bytes make the actor's 20.
void CGameObjManager::Serialize(Serializer& out) const {
    for (int type = 0; type < MaxGameObjType; ++type) {
        const GameObjList& list = lists_[type];
        out.WriteU32(static_cast<std::uint32_t>(list.Count()));
        for (IGameObj* object : list) {
            const GameObjCreation creation = classes_.Describe(*object);
            switch (static_cast<eGameObjType>(type)) {
                case eGameObjType::Actor:
                    for (int value :
                         {creation.category, creation.kind, creation.rank, creation.level, creation.sprite}) {
                        out.WriteU32(static_cast<std::uint32_t>(value));
                    }
                    break;
                case eGameObjType::Item:
                    out.WriteU32(static_cast<std::uint32_t>(creation.category));
                    out.WriteU32(static_cast<std::uint32_t>(creation.kind));
                    break;
                default:
                    out.WriteU32(static_cast<std::uint32_t>(creation.kind));
                    break;
            }
            object->Serialize(out);
        }
    }
}

// Objects go through the Create methods, so each has its textures and its place in a list before
// its record is read. On false, part of the block may be consumed and objects may be left in the
// lists; made tells the caller which to undo.
bool CGameObjManager::ReadBlock(Deserializer& in, eGameObjType type, std::vector<IGameObj*>& made) {
    if (in.Remaining() < 4) {
        return false;
    }
    const auto count = static_cast<std::int32_t>(in.ReadU32());
    for (std::int32_t i = 0; i < count; ++i) {
        if (in.Remaining() < kHeaderSizes[static_cast<int>(type)]) {
            return false;
        }
        IGameObj* object = nullptr;
        switch (type) {
            case eGameObjType::Actor: {
                int header[5];
                for (int& value : header) {
                    value = static_cast<std::int32_t>(in.ReadU32());
                }
                // The header is in save order, which differs from the parameters: {1, 7, 0, 12,
                // 30} becomes CreateActor(12, 1, 7, 0, 30).
                object = CreateActor(header[3], header[0], header[1], header[2], header[4]);
                break;
            }
            case eGameObjType::Effect:
                object = CreateEffect(static_cast<std::int32_t>(in.ReadU32()));
                break;
            case eGameObjType::Item:
                // The content's category and kind are passed over to reach the record; the item
                // object starts without content.
                in.ReadU32();
                in.ReadU32();
                object = CreateItem(nullptr);
                break;
            case eGameObjType::Landform:
                object = CreateLandform(static_cast<std::int32_t>(in.ReadU32()));
                break;
        }
        if (object == nullptr) {
            return false;
        }
        // Noted before its record is read, so an object whose record fails is undone too.
        made.push_back(object);
        if (!object->Deserialize(in)) {
            return false;
        }
    }
    return true;
}

// A failed read destroys the objects it made and rewinds the stream. Objects already in the lists
// are kept either way, so a load that should replace them needs a Clear first.
bool CGameObjManager::Deserialize(Deserializer& in) {
    // Each construction advances the id counter, so its value is kept and put back whether the
    // read succeeds or not.
    const std::uint32_t counter = GetGameObjIdCounter();
    const std::uint32_t start = in.Position();
    std::vector<IGameObj*> made;
    bool read = ReadBlock(in, eGameObjType::Actor, made);
    if (read) {
        classes_.RelinkActors(List(eGameObjType::Actor));
    }
    // Must follow the order of eGameObjType, as Serialize does. After a failure the short circuit
    // leaves later blocks unread.
    for (eGameObjType type : {eGameObjType::Effect, eGameObjType::Item, eGameObjType::Landform}) {
        read = read && ReadBlock(in, type, made);
    }
    SetGameObjIdCounter(counter);
    if (!read) {
        for (IGameObj* object : made) {
            List(static_cast<eGameObjType>(object->GetObjType())).Unlink(object);
            Destroy(object);
        }
        // Rebuilds the references from the actors left, since the first relinking may have
        // included the ones just destroyed.
        classes_.RelinkActors(List(eGameObjType::Actor));
        in.SetPosition(start);
        return false;
    }
    // The actors just read hold the mimic image current at their creation; this exchanges it if
    // the player character's sprite now differs.
    RefreshMimicName();
    return true;
}
