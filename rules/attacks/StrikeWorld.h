#pragma once
// What a weapon strike asks of the item model, the terrain features and the run beyond the actor
// and the map: the look of the player's weapon stage, the features' reactions to a strike, walls
// that break, drops and knock-back. The dungeon run installs its
// own; until then strikes see weapons without a look of their own, features that ignore strikes
// and walls that never break.

#include <optional>
#include <vector>

#include "talos/Primitive/Point.h"

class CActor;
class CDungeonMap;
class IGameObj;

// The strike look of a weapon's current rank stage; a negative number keeps the strike's default.
struct WeaponStrikeLook {
    int impactEffect = -1;
    unsigned impactFlags = 0;  // three flag bytes, lowest first
    int impactSound = -1;
    int swingSound = -1;
    unsigned swingKind = 0;  // bit 1: the sweeping swing, bit 2: the thrust
};

class IStrikeWorld {
public:
    virtual ~IStrikeWorld() = default;
    // The look of the weapon the player wears; none without a weapon.
    virtual std::optional<WeaponStrikeLook> GetWeaponLook(const CActor&) const { return std::nullopt; }
    // The feature is struck like an actor (its strike flag), or can be searched.
    virtual bool IsStruckFeature(const IGameObj&) const { return false; }
    virtual bool CanBeSearched(const IGameObj&) const { return false; }
    // The feature takes the player's attack button used toward its cell or on it (a basket).
    virtual bool ClaimsAttackButton(const IGameObj&) const { return false; }
    // A line passes the feature (its second pass flag, besides letting actors in).
    virtual bool LetsStrikesPass(const IGameObj&) const { return false; }
    // The feature refuses the user's hit (the user searches it instead); otherwise a struck feature
    // reacts to the user.
    virtual bool RefusesHit(IGameObj&, CActor&) { return false; }
    virtual void ReactToStrike(IGameObj&, CActor&) {}
    // The current route lets bare hands dig through walls.
    virtual bool AllowsHandDigging() const { return false; }
    // Breaks the wall cell; false when it does not break.
    virtual bool BreakWall(CDungeonMap&, TaPoint) { return false; }
    // Breaks the walls of a band `count` cells to each side of the cell, across the direction.
    virtual void BreakWallsBeside(int /*direction*/, TaPoint /*cell*/, int /*count*/) {}
    // The target drops one of its items after a landed hit; false when it had none to drop.
    virtual bool DropItem(CActor&) { return false; }
    // The knocked-back actors fly away from the user, after this action.
    virtual void KnockBack(CActor&, const std::vector<CActor*>&) {}
};

// The installed services; the do-nothing set before one is installed (null restores it).
IStrikeWorld& GetStrikeWorld();
void SetStrikeWorld(IStrikeWorld* world);
