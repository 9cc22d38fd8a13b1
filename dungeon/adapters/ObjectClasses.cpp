/*
 * Makes map objects from creation records and turns them back into such records. Construct builds
 * the object for the record's type, SetUp then fills it from the same record, and Describe reads a
 * record off an existing object. The remaining methods answer questions about textures, the
 * player's character and actors' sides.
 */
#include "dungeon/adapters/ObjectClasses.h"

#include "actor/Actor.h"
#include "actor/ActorDatabase.h"
#include "actor/ActorObjects.h"
#include "landform/LandformObjects.h"
#include "persist/GameData.h"
#include "script/enums/ActorEnums.h"

IGameObj* VisitObjectClasses::Construct(const GameObjCreation& creation) {
    switch (creation.objType) {
        case eGameObjType::Actor:
            return ConstructActor(creation);
        case eGameObjType::Effect:
            return new CEffect(creation.kind, effects_);
        case eGameObjType::Item:
            // The new item has no content yet; SetUp attaches it from the record, so an item needs
            // both calls.
            return new CItem(itemPlace_);
        case eGameObjType::Landform:
            return ConstructLandform(landformPlace_, creation);
        default:
            // An unknown type gives null, which the caller must expect.
            return nullptr;
    }
}

void VisitObjectClasses::SetUp(IGameObj& object, const GameObjCreation& creation) {
    switch (static_cast<eGameObjType>(object.GetObjType())) {
        case eGameObjType::Actor:
            SetUpActor(static_cast<CActor&>(object), creation);
            break;
        case eGameObjType::Item: {
            auto& item = static_cast<CItem&>(object);
            // The content is attached before the item's own SetUp, so that SetUp can already work
            // with it.
            item.AttachImpl(creation.content);
            item.SetUp();
            break;
        }
        case eGameObjType::Landform:
            SetUpLandform(*AsLandform(&object));
            break;
        // Effects land here too: their constructor has already taken the kind, the one thing their
        // record carries.
        default:
            break;
    }
}

GameObjCreation VisitObjectClasses::Describe(const IGameObj& object) const {
    switch (static_cast<eGameObjType>(object.GetObjType())) {
        case eGameObjType::Actor:
            return DescribeActor(static_cast<const CActor&>(object));
        case eGameObjType::Effect: {
            GameObjCreation creation;
            creation.objType = eGameObjType::Effect;
            creation.kind = static_cast<const CEffect&>(object).GetEffectType();
            return creation;
        }
        case eGameObjType::Item: {
            GameObjCreation creation;
            creation.objType = eGameObjType::Item;
            // Only type and content are filled in; the other fields keep their defaults.
            creation.content = static_cast<const CItem&>(object).Content();
            return creation;
        }
        case eGameObjType::Landform:
            return DescribeLandform(*AsLandform(&object));
        default:
            return {};
    }
}

int VisitObjectClasses::LandformTextureOf(int kind) const {
    // The :: reaches the free function; the bare name would find this member again.
    return ::LandformTextureOf(kind);
}

MimicModel VisitObjectClasses::PlayerCharacter() const {
    // The type comes from the progress record's head, not from an actor on the map, so this works
    // before the player is placed.
    const ActorRecord& record =
        ActorDatabase::Instance().GetRecord(progress_.head.player_type, eActorCategory::Player, 0);
    return {record.name, record.texture};
}

bool VisitObjectClasses::StaysWithParty(const IGameObj& actor) const {
    return static_cast<const CActor&>(actor).IsPlayerSide();
}

bool VisitObjectClasses::IsEnemy(const IGameObj& actor) const {
    // Bosses have a category of their own and give false here.
    return static_cast<const CActor&>(actor).GetStatus().category == eActorCategory::Enemy;
}
