#pragma once
// The destroyer: her wave of destruction strikes every actor near her and turns the items lying
// near her into junk, and her forbidden sword swing strikes the one beside her and sets a cone of
// cells before her on fire. Fire does her no harm unless she is silenced.

#include <array>
#include <vector>

#include "actor/battle/AttackMethod.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/ActorImpl.h"
#include "world/DeadInfo.h"

class CCommandController;
class CItem;

class QuisAttack final : public CStrikeAttack {
public:
    // The strike with her own impact and sound.
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
};

class DestructionWave final : public CAttackMethod {
public:
    static constexpr int kKind = 26;
    static constexpr int kSpellVoice = 525;

    DestructionWave();
    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    void Execute() override;
    // The player is near her, or beside the player stands an actor or lies an item near her.
    bool IsShown() const override;
    // Some item near her that the wave may touch lies on the floor.
    bool CanUse(CActor* user) const override;
    bool NeedsNoTarget() const override { return true; }

    // Junk itself, traps, stairs and the power items stay as they are.
    static bool IsTouchable(const CItem& item);

private:
    std::vector<CItem*> TouchableItemsNear(const CActor& user) const;
    // Every actor near her is struck; whether any of them was seen.
    bool StrikeEveryone(float at);
    // The items near her turn into junk; whether any of them was seen.
    bool Junk(float at);
};

class FlameBrand final : public CAttackMethod {
public:
    static constexpr int kKind = 27;
    static constexpr int kUseRate = 15;
    static constexpr int kFedStrength = 25;
    // The burning cells by facing, offsets from her cell in table order (diagonals 10, else 9).
    static const std::array<std::vector<TaPoint>, 8> kCones;

    FlameBrand();
    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    void Execute() override;
    bool IsShown() const override { return IsUserOrTargetVisible(); }

    // A fire raised on the cell, stepped on by the item lying there (not a trap or stairs) and by
    // the actor standing there.
    void IgniteCell(TaPoint cell);
    // The cells of the cone that take fire or feed one: on the map and not walls.
    std::vector<TaPoint> ConeCells(const CActor& user) const;

private:
    void StrikeTarget(float at);
    // Feeds or sets the cone's fires; whether a new one was set.
    bool BurnCone(const CActor& user, float at);
};

class Quisse final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // A landed hit of fire ("炎" 339, "焼却" 327) does nothing while she is herself.
    void OnAttacked(const AttackInfo& info, DamageResult& result) override;
};

// A hit of the method's weapon damage on the target with no roll, resolved by it (not applied).
DamageResult ResolveUnrolledHit(CAttackMethod& method, CActor& target, int attackId, float at);
// The kill of the victim by the method's user, as her skills register it.
DeadInfo SkillKill(const CAttackMethod& method, IGameObj& victim, bool seen, int attackId);

// The burn effect on the object's cell, from the delay to its end.
void PushBurnEffect(CCommandController& commands, const IGameObj& object, float delay);
