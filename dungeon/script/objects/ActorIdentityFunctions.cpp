// The Actor table's identity functions: category, type, rank and level, race bits, facing and
// conditions.

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ExperienceTable.h"
#include "dungeon/script/objects/ObjectScriptArgs.h"
#include "script/enums/ActorEnums.h"

namespace {

// The getters in this group read the status field as it stands and derive nothing first.
int GetActorCategory(lua_State* L) {
    return AnswerActor(L,
                       [L](const CActor& actor) { return PushObjectInteger(L, actor.GetStatus().category); });
}

int GetActorType(lua_State* L) {
    return AnswerActor(L, [L](const CActor& actor) { return PushObjectInteger(L, actor.GetStatus().type); });
}

int GetActorRank(lua_State* L) {
    return AnswerActor(L, [L](const CActor& actor) { return PushObjectInteger(L, actor.GetStatus().rank); });
}

int GetActorLevel(lua_State* L) {
    return AnswerActor(L, [L](const CActor& actor) { return PushObjectInteger(L, actor.GetStatus().level); });
}

// The level 1 .. 99 with the experience it takes, through the controller as a level-up does.
int SetActorLevel(lua_State* L) {
    return ChangeActor(L, [L](CActor& actor) {
        // Both the experience and the level are changed through the controller, so an actor
        // without one keeps its level.
        IActorController* controller = actor.GetController();
        if (controller == nullptr) {
            return;
        }
        // The clamp also makes level - 1 a valid table index: 0 or −5 becomes level 1 and reads
        // entry 0.
        const int level = std::clamp(ObjectIntArgument(L, 2), 1, kMaxActorLevel);
        // Experience is added, not set, so this is the gap between what the level takes and what
        // the actor has. It is negative when the actor holds more: 500 needed with 800 held gives
        // −300. The cast makes the subtraction signed and 64 bits wide.
        const long long needed =
            static_cast<long long>(kLevelExperience[static_cast<std::size_t>(level - 1)]) -
            actor.GetStatus().experience;
        controller->AddExperience(static_cast<int>(needed));
        // Set outright, so the level asked for does not depend on what the added experience does
        // to it.
        controller->SetLevel(level);
    });
}

// The race bit of the argument, taken modulo 32 into 0 .. 31 (a negative number too).
std::uint32_t RaceBit(lua_State* L) {
    // The remainder keeps the sign of the argument in C++, hence the correction below: 33 gives
    // bit 1, −1 gives −1 and then bit 31, −32 gives bit 0.
    const int race = ObjectIntArgument(L, 2) % 32;
    // The unsigned 1 lets bit 31 be reached without touching a sign bit.
    return 1U << static_cast<unsigned>(race < 0 ? race + 32 : race);
}

int SetActorRace(lua_State* L) {
    // The other race bits stay, so an actor can carry several races at once; setting a bit twice
    // changes nothing.
    return ChangeActor(L, [L](CActor& actor) { actor.GetStatus().race |= RaceBit(L); });
}

int ClearActorRace(lua_State* L) {
    return ChangeActor(L, [L](CActor& actor) { actor.GetStatus().race &= ~RaceBit(L); });
}

int IsActorRace(lua_State* L) {
    return AnswerActor(L, [L](const CActor& actor) {
        return PushObjectBoolean(L, (actor.GetStatus().race & RaceBit(L)) != 0);
    });
}

// A direction outside 0 .. 7 changes nothing.
int SetDirection(lua_State* L) {
    return ChangeActor(L, [L](CActor& actor) {
        const int direction = ObjectIntArgument(L, 2);
        if (direction < 0 || direction > 7) {
            return;
        }
        // The range check above makes the narrowing lossless. The same number goes to
        // ChangeMotion, since writing the field alone would not change the motion.
        actor.GetStatus().facing = static_cast<std::uint8_t>(direction);
        actor.ChangeMotion(direction);
    });
}

int GetDirection(lua_State* L) {
    return AnswerActor(L,
                       [L](const CActor& actor) { return PushObjectInteger(L, actor.GetStatus().facing); });
}

// The condition of the argument when it names one of the catalogue's, else −1.
int ConditionArgument(lua_State* L) {
    const int type = ObjectIntArgument(L, 2);
    // Negative numbers are free to mean "no condition", because valid types start at 0.
    // SetCondition and RemoveCondition test for this and leave the actor alone.
    return type >= 0 && type < eConditionType::MaxCondition ? type : -1;
}

int SetCondition(lua_State* L) {
    return ChangeActor(L, [L](CActor& actor) {
        if (const int type = ConditionArgument(L); type >= 0) {
            actor.GetConditions().SetCondition(type, -1);
        }
    });
}

int RemoveCondition(lua_State* L) {
    return ChangeActor(L, [L](CActor& actor) {
        if (const int type = ConditionArgument(L); type >= 0) {
            actor.GetConditions().RemoveCondition(type);
        }
    });
}

int IsCondition(lua_State* L) {
    return AnswerActor(L, [L](const CActor& actor) {
        return PushObjectBoolean(L, actor.HasCondition(ConditionArgument(L)));
    });
}

}  // namespace

// PushFunctions stops at the null name, so that entry must stay last. This list is the first of
// the three that fill the Actor table; a name repeated in a later list would replace the one here.
const luaL_Reg kActorIdentityFunctions[] = {
    {"get_actor_category", GetActorCategory},
    {"get_actor_type", GetActorType},
    {"get_actor_rank", GetActorRank},
    {"get_actor_level", GetActorLevel},
    {"set_actor_level", SetActorLevel},
    {"set_actor_race", SetActorRace},
    {"clear_actor_race", ClearActorRace},
    {"is_actor_race", IsActorRace},
    {"set_direction", SetDirection},
    {"get_direction", GetDirection},
    {"set_condition", SetCondition},
    {"remove_condition", RemoveCondition},
    {"is_condition", IsCondition},
    {nullptr, nullptr},
};
