#pragma once
// The spell attacks that spell cards release: methods with a long screen presentation that strike
// every hostile actor in the user's room or next to it (or, for the gruel, heal every ally there).
// A method is set up anew for each use; Execute runs it from time 0, a card runs ExecuteShown at its
// own time inside the use action's command list.

#include <array>
#include <functional>
#include <string_view>

#include "actor/battle/AttackMethod.h"
#include "map/GameObj.h"

class CAttackSpellMethod : public CAttackMethod {
public:
    // The random bonus every target's strike power gets, inclusive.
    struct Bonus {
        int low = 0;
        int high = 0;
    };

    CAttackSpellMethod(int kind, int rate, float strength, Bonus bonus);

    int GetKind() const override { return kind_; }
    // Every living actor but the user within reach that is not on the user's side (sides count for
    // nothing while either has Scapegoat). Always true, also with no target.
    bool Prepare() override;
    // Seen when the user's or a target's cell is in the player's sight, or the player stands next to
    // the user or in its room.
    bool IsShown() const override;
    void Execute() override { ExecuteShown(0); }

    // The spell from time t: its presentation with the hits at its end when shown, else the hits
    // applied and logged at once.
    virtual void ExecuteShown(float t);
    // The strike power against the target: the skill damage (none against Invincible or Sheltered)
    // plus the random bonus.
    virtual int DamageValue(IGameObj& target);
    // Appends the spell's own scene from t; answers the time it ends.
    virtual float AppendScene(float t) = 0;

protected:
    // The target list becomes every actor of the floor that `takes` accepts and the method reaches
    // from the user, in the actor list's order.
    void CollectTargets(const std::function<bool(const CActor& user, const CActor& actor)>& takes);
    // A new effect of the type on the floor at the map pixel position, hidden until its command
    // starts it; null without an object manager.
    IGameObj* NewEffect(int type, float x, float y, float scale = 1.0f);
    // The user's map pixel position (its cell's centre when it has no sprite offset).
    std::array<float, 2> UserPixel() const;
    void AppendSound(int id, float at);
    void AppendLine(std::string_view text, float at);
    void AppendShake(float amplitude, float duration, int swings, float at);
    // The effect played from `from` until `until` (its clip's end by default).
    void AppendEffect(IGameObj* effect, float from, float until);
    // The spell's announcement by a user that is not the player: the cast burst with its sound at 0,
    // then the pose and voice; answers the time the scene starts after it.
    float AppendCast(int castEffect, float t);
    // The seal that doubles a player's spells, on the amulet it wears (unless Mochel suppresses it).
    bool IsDoubled() const;
    // Every target's hit applied and logged at once, and the average line after several.
    void ApplyHitsAtOnce(bool doubled);

private:
    // The hits at h with the presentation of each landed one.
    void AppendHits(float t, float h, bool doubled);

    int kind_;
    Bonus bonus_;
};
