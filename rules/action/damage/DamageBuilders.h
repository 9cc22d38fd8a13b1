#pragma once
// The hits outside a weapon's or skill's own strike sequence: multi-target skills, spells, tags,
// traps, foods, drugs and thrown items. Each resolves the hit on its target at once and then either
// appends the standard presentation of it to a command list at a delay (the command forms; the
// result itself is applied by a deferred call when the picture reaches it) or applies the result and
// writes its lines at once (the immediate forms, where no presentation runs).

#include "actor/battle/DamageRecords.h"
#include "talos/Primitive/Point.h"

class CActor;
class CAttackMethod;
class CCommandController;
class IGameObj;
class IItemImpl;

// Whether the object is seen on the floor (always, without a map).
bool IsSeen(const IGameObj& object);
// A new effect on the object's cell at cell × 100 + the offset, at the scale; null without an
// object manager.
IGameObj* CreateEffectOn(const IGameObj& object, int type, float scale, float offsetX, float offsetY);
// The same on a given cell.
IGameObj* CreateEffectAt(TaPoint cell, int type, float scale, float offsetX, float offsetY);
// The effect on the actor's cell (scale 1, offsets 50 and 0) with the struck sound 13, at the delay.
void PushActorHitEffect(CCommandController& commands, IGameObj* actor, int effect, float delay);
// The burst of effect 47 with sound 21 on the object's cell; nothing for an unseen cell unless forced.
void PushTargetEffect(CCommandController& commands, IGameObj* object, float delay, bool forced);
// A victim without hit points is left in its hurt pose and its death registered with the turn manager.
void ReportDeath(IGameObj* victim, IGameObj* killer, long hitKind, short attackId);
// The result's damage or healing line (none when it changed no hit points).
void PushDamageMessage(CCommandController& commands, const DamageResult& result, float delay,
                       bool backlogOnly);
void LogDamageMessage(const DamageResult& result, bool backlogOnly);

// A condition hit (condition −1: none). False, appending nothing, when it did not land.
bool ApplyDamageWithCommands(CCommandController& commands, CActor* attacker, IGameObj* target, int hitKind,
                             int attackId, int condition, int conditionParameter, float delay,
                             bool indefinite, bool backlogOnly);
bool ApplyDamageAndLog(CActor* attacker, IGameObj* target, int hitKind, int attackId, int condition,
                       int conditionParameter, bool backlogOnly);
// A hit of fixed strike power; whether it landed. The resolved hit is copied to `outcome` when given.
bool ApplyStrikeDamageWithCommands(CCommandController& commands, CActor* attacker, IGameObj* target,
                                   int hitKind, int attackId, int power, float delay,
                                   DamageResult* outcome = nullptr);
bool ApplyStrikeDamageAndLog(CActor* attacker, IGameObj* target, int hitKind, int attackId, int power,
                             DamageResult* outcome = nullptr);
// A hit with the method's kinds and numbers; the hit points lost, or −1 for a miss. The animations
// are the caller's.
int ApplyMethodDamageWithCommands(CAttackMethod& method, CCommandController& commands, CActor* attacker,
                                  IGameObj* target, float delay, bool backlogOnly);
int ApplyMethodDamageAndLog(CAttackMethod& method, CActor* attacker, IGameObj* target, bool backlogOnly);
// The hit that restores the amount of hit points, resolved by the target (not applied).
DamageResult ResolveHealHit(IGameObj* target, CActor* attacker, int hitKind, int attackId, int amount,
                            float delay);
// Restores a fixed number of hit points; an amount below 1 does nothing. Always true.
bool ApplyFixedHealWithCommands(IGameObj* target, CCommandController& commands, CActor* attacker, int hitKind,
                                int attackId, int amount, float delay, bool backlogOnly);
bool ApplyFixedHealAndLog(IGameObj* target, CActor* attacker, int hitKind, int attackId, int amount);
// Curses an item: a food that can rot turns into its spoiled kind and a drug into the cursed drug,
// each replacement taking the old item's place (the old item is deleted, nothing refers to it any
// more); any other item that can be cursed gets the cursed flag. A protected item, or one that
// cannot be cursed or replaced, stays as it is. Answers the item now in that place.
IItemImpl* CurseItem(IItemImpl& item);
// A gap container lying on the floor breaks at its cell: it leaves the map, and its items fall one
// by one onto the first cells around that take them (the cell itself, then the ring of 8, then the
// ring of 16), each cursed first when the container was; an item that finds no cell is lost. Unpaid
// wares that leave the shop are charged. Shown from the delay on.
void SpillSukimaContents(CCommandController& commands, IGameObj* container, TaPoint cell, float delay);
// An item that carries a hidden enemy lets it out on a free cell next to the given one (the ring of
// 16 when the ring of 8 has none): the enemy takes the hidden type and level and appears under the
// burst when seen. Without a hidden enemy or a free cell the item just vanishes.
void RevealHiddenEnemy(CCommandController& commands, const IItemImpl& item, TaPoint cell, float delay);
// Fills the records of a thrown or used item's hit by its category and resolves it on the target
// (again on the object that took it when curse reflection turned it aside).
void ApplyItemHit(CActor* attacker, IGameObj* target, AttackInfo& info, DamageResult& result,
                  const IItemImpl& item);
