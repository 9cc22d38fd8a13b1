/*
 * Turns creation values into an actor and back again. ConstructActor checks type and category and
 * returns a bare object; SetUpActor then has to fill it before use, and it relies on those checks
 * when it narrows the values to bytes. DescribeActor reads the same fields from a live actor, so
 * its result can be fed back in.
 */
#include "actor/ActorObjects.h"

#include "actor/Actor.h"
#include "actor/ActorDatabase.h"

CActor* ConstructActor(const GameObjCreation& creation) {
    if (creation.kind < 0 || creation.kind >= ActorDatabase::kTypeCount || creation.category < 0 ||
        creation.category >= ActorDatabase::kCategoryCount) {
        return nullptr;
    }
    return new CActor();
}

void SetUpActor(CActor& actor, const GameObjCreation& creation) {
    ActorStatus& status = actor.GetStatus();
    status.type = static_cast<std::uint8_t>(creation.kind);
    status.category = static_cast<std::uint8_t>(creation.category);
    status.rank = static_cast<std::uint8_t>(creation.rank);
    status.level = static_cast<std::uint8_t>(creation.level);
    status.facing = 4;
    actor.Initialize();
    // The override comes after Initialize so that it has the last word over the record's texture;
    // 0 or a number out of range leaves the texture alone.
    if (creation.sprite > 0 && creation.sprite < ActorStatus::kTextureCount) {
        status.texture = static_cast<std::uint16_t>(creation.sprite);
    }
    // The category is already stored: SetCategory only makes the controller.
    actor.SetCategory(creation.category);
    actor.ChangeType(creation.kind, false);
}

GameObjCreation DescribeActor(const CActor& actor) {
    const ActorStatus& status = actor.GetStatus();
    GameObjCreation creation;
    creation.objType = eGameObjType::Actor;
    creation.category = status.category;
    creation.kind = status.type;
    creation.rank = status.rank;
    creation.level = status.level;
    creation.sprite = status.texture;
    return creation;
}
