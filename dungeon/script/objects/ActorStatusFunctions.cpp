// The Actor table's status functions: hit points, attack, defence, power, speed, fullness, the
// shadow, life, dashing and the sprite's image.

#include <algorithm>

#include "actor/Actor.h"
#include "dungeon/script/objects/ObjectScriptArgs.h"
#include "world/DelayedMessageQueue.h"
#include "world/InstantMessage.h"

namespace {

// The largest number the 16-bit base attack and defence can hold.
constexpr int kMaxStatusValue = 65535;
constexpr int kLastSpeedType = 5;

// No range is applied here; the number goes to the actor's own setter as read.
int SetHitpoint(lua_State* L) {
    return ChangeActor(L, [L](CActor& actor) { actor.SetHitpoint(ObjectIntArgument(L, 2)); });
}

int GetHitpoint(lua_State* L) {
    return AnswerActor(
        L, [L](const CActor& actor) { return PushObjectInteger(L, actor.GetStatus().hitPoints); });
}

// The base maximum 1 .. 65535, the maximum derived again, and the hit points the number held to it.
int SetMaxHitpoint(lua_State* L) {
    return ChangeActor(L, [L](CActor& actor) {
        const int n = ObjectIntArgument(L, 2);
        actor.SetBaseMaxHitpoint(n);
        actor.RecalcMaxHitpoint();
        // Comes last so that the hit points are held to the new maximum. Done first, raising a
        // maximum of 50 to 200 would leave them stopped at 50.
        actor.SetHitpoint(n);
    });
}

// Answers the base maximum that set_max_hitpoint writes, not the maximum derived from it.
int GetMaxHitpoint(lua_State* L) {
    return AnswerActor(
        L, [L](const CActor& actor) { return PushObjectInteger(L, actor.GetStatus().baseMaxHitPoints); });
}

// The clamp must come before the narrowing to 16 bits: 70000 is stored as 65535, where a bare cast
// would wrap it to 4464. A negative number becomes 0.
int SetDefense(lua_State* L) {
    return ChangeActor(L, [L](CActor& actor) {
        actor.GetStatus().baseDefence =
            static_cast<std::uint16_t>(std::clamp(ObjectIntArgument(L, 2), 0, kMaxStatusValue));
        // Writing the base field does not refresh what is derived from it, so each setter of a
        // base value ends with its recalculation.
        actor.RecalcDefense();
    });
}

// Reads the base, so a script gets back the number set_defense stored, after clamping.
int GetDefense(lua_State* L) {
    return AnswerActor(
        L, [L](const CActor& actor) { return PushObjectInteger(L, actor.GetStatus().baseDefence); });
}

// Works as SetDefense does, but the lowest base attack is 1: an argument of 0, or a missing one,
// stores 1.
int SetAttack(lua_State* L) {
    return ChangeActor(L, [L](CActor& actor) {
        actor.GetStatus().baseAttack =
            static_cast<std::uint16_t>(std::clamp(ObjectIntArgument(L, 2), 1, kMaxStatusValue));
        actor.RecalcAttack();
    });
}

int GetAttack(lua_State* L) {
    return AnswerActor(
        L, [L](const CActor& actor) { return PushObjectInteger(L, actor.GetStatus().baseAttack); });
}

// The maximum power 1 .. 15, the power the number held to it (1 for none), derived again.
int SetPower(lua_State* L) {
    return ChangeActor(L, [L](CActor& actor) {
        const int n = ObjectIntArgument(L, 2);
        // The maximum goes first so that the current power is then held to the new limit and not
        // to the old one.
        actor.SetBasePower(n);
        actor.SetPower(n);
        actor.RecalcPower();
    });
}

// Answers the current power, not the base maximum that SetPower also writes.
int GetPower(lua_State* L) {
    return AnswerActor(L, [L](const CActor& actor) { return PushObjectInteger(L, actor.GetStatus().power); });
}

// The number is held to 0 .. 5, so 9 is stored as 5 and −1 as 0, before the speed is derived
// again.
int SetSpeed(lua_State* L) {
    return ChangeActor(L, [L](CActor& actor) {
        actor.GetStatus().baseSpeed =
            static_cast<std::uint8_t>(std::clamp(ObjectIntArgument(L, 2), 0, kLastSpeedType));
        actor.RecalcSpeed();
    });
}

// Reads speedType while SetSpeed writes baseSpeed, so the answer need not equal the number last
// set.
int GetSpeed(lua_State* L) {
    return AnswerActor(
        L, [L](const CActor& actor) { return PushObjectInteger(L, actor.GetStatus().speedType); });
}

int GetSatiety(lua_State* L) {
    return AnswerActor(L,
                       [L](const CActor& actor) { return PushObjectInteger(L, actor.GetStatus().fullness); });
}

int GetMaxSatiety(lua_State* L) {
    return AnswerActor(
        L, [L](const CActor& actor) { return PushObjectInteger(L, actor.GetStatus().maxFullness); });
}

// The flag follows Lua's truth rule: only nil, false or a missing argument hides the shadow, and
// the number 0 shows it.
int SetVisibleShadow(lua_State* L) {
    return ChangeActor(L, [L](CActor& actor) { actor.SetShadowVisible(ObjectFlagArgument(L, 2)); });
}

// A number (1 or 0), as the floor scripts compare it.
int GetVisibleShadow(lua_State* L) {
    return AnswerActor(L, [L](const CActor& actor) {
        // In Lua 0 counts as true, so a script has to compare the answer with a number instead of
        // testing it directly.
        return PushObjectInteger(L, (actor.GetStatus().stateFlags & ActorShadow) != 0 ? 1 : 0);
    });
}

// Looks the actor up itself so that an id of no actor answers false, the same as an actor with 0
// hit points.
int IsAlive(lua_State* L) {
    const CActor* actor = ActorArgument(L, 1);
    return PushObjectBoolean(L, actor != nullptr && actor->GetStatus().hitPoints != 0);
}

int IsDash(lua_State* L) {
    const CActor* actor = ActorArgument(L, 1);
    // The tests run left to right and guard each other; an actor without a controller counts as
    // not dashing.
    return PushObjectBoolean(
        L, actor != nullptr && actor->GetController() != nullptr && actor->GetController()->IsDashing());
}

// The interruption a delayed message of no delay brings, handed over at once.
int StopDash(lua_State* L) {
    return ChangeActor(L, [](CActor& actor) { SendMessageNow(&actor, MessageInterrupt); });
}

// An image outside the actor catalogue keeps the one shown.
int ChangeTexture(lua_State* L) {
    return ChangeActor(L, [L](CActor& actor) {
        const int texture = ObjectIntArgument(L, 2);
        // The check precedes the narrowing, without which −1 would be stored as 65535. A missing
        // argument reads as 0, which is a valid image.
        if (texture >= 0 && texture < ActorStatus::kTextureCount) {
            actor.GetStatus().texture = static_cast<std::uint16_t>(texture);
        }
    });
}

}  // namespace

// Shares the Actor table with the identity and bag lists, so its names must differ from theirs.
// The null entry ends the list and must stay last.
const luaL_Reg kActorStatusFunctions[] = {
    {"set_hitpoint", SetHitpoint},
    {"get_hitpoint", GetHitpoint},
    {"set_max_hitpoint", SetMaxHitpoint},
    {"get_max_hitpoint", GetMaxHitpoint},
    {"set_defense", SetDefense},
    {"get_defense", GetDefense},
    {"set_attack", SetAttack},
    {"get_attack", GetAttack},
    {"set_power", SetPower},
    {"get_power", GetPower},
    {"set_speed", SetSpeed},
    {"get_speed", GetSpeed},
    {"get_satiety", GetSatiety},
    {"get_max_satiety", GetMaxSatiety},
    {"set_visible_shadow", SetVisibleShadow},
    {"get_visible_shadow", GetVisibleShadow},
    {"is_alive", IsAlive},
    {"is_dash", IsDash},
    {"stop_dash", StopDash},
    {"change_texture", ChangeTexture},
    {nullptr, nullptr},
};
