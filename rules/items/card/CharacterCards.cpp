/*
 * Ties character cards to their owners through one table and turns a declaration into timed
 * commands. The cut-in helper and the spell card both read their row through FindCharacterCard,
 * while the hibernation card tests its owner directly and chooses its targets from the map's actor
 * objects. The cut-in helper hands back a later time, which its caller must use as the start of
 * whatever follows the cut-in. A refused declaration ends in the nothing-happened message.
 */
#include "rules/items/card/CharacterCards.h"

#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/attacks/spell/SpellAttackSet.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"

namespace {

using C = eConditionType;

constexpr int kCutInSound = 173;
constexpr float kCutInWait = 0.7f;
constexpr int kSlumberHitKind = 8;
constexpr int kSlumberAttackId = 260;

// Columns are card kind, owner, cut-in and spell. Each kind needs a single row, because the lookup
// stops at the first match and would never reach a second one.
constexpr CharacterCardRow kRows[] = {
    {eCardType::Fortune, eActorType::Floriel, 0, -1},
    {eCardType::NoonComet, eActorType::Floriel, 0, 270},
    {eCardType::GroundRend, eActorType::Odalys, 5, 117},
    {eCardType::HarvestPorridge, eActorType::Vendra, 2, 162},
    {eCardType::FallingPillars, eActorType::Vendra, 2, 259},
    {eCardType::EndlessSlumber, eActorType::Ombeline, 1, -1},
    {eCardType::EarthSerpent, eActorType::Ombeline, 1, 262},
    {eCardType::TorrentFall, eActorType::Gelda, 6, 271},
};

// The category is tested before the kind because the table compares kinds alone, and an item of
// another category could carry the same number.
bool IsOwnCharacter(const CActor& user, const IItemImpl& card) {
    const CharacterCardRow* row =
        card.Category() == eItemCategory::Card ? FindCharacterCard(card.Kind()) : nullptr;
    return row != nullptr && user.GetStatus().type == row->actorType;
}

// An actor on neither side matches nobody, itself included, so such a user gets an empty list from
// Sleepers.
bool OnOneSide(const CActor& a, const CActor& b) {
    return (a.IsPlayerSide() && b.IsPlayerSide()) || (a.IsHostile() && b.IsHostile());
}

// The user and the living actors of its side in its room grown by one (or around it), in the actor
// list's order; nobody while the user has Scapegoat, and no one who has it.
std::vector<IGameObj*> Sleepers(CActor& user) {
    std::vector<IGameObj*> sleepers;
    CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr || map->GetServices().objects == nullptr || user.HasCondition(C::Scapegoat)) {
        return sleepers;
    }
    for (IGameObj* object : map->GetServices().objects->GetObjects(eGameObjType::Actor)) {
        CActor* actor = AsActor(object);
        if (actor != nullptr && actor->GetStatus().hitPoints > 0 && !actor->HasCondition(C::Scapegoat) &&
            OnOneSide(user, *actor) && map->IsNear(user.GetCellPosition(), actor->GetCellPosition(), 1)) {
            sleepers.push_back(actor);
        }
    }
    return sleepers;
}

}  // namespace

const CharacterCardRow* FindCharacterCard(int kind) {
    for (const CharacterCardRow& row : kRows) {
        if (row.kind == kind) {
            return &row;
        }
    }
    return nullptr;
}

float AppendDeclarationCutIn(CCommandController& commands, const CActor& user, const IItemImpl& card,
                             float t) {
    if (!IsOwnCharacter(user, card)) {
        return t;
    }
    // Sound and cut-in both start at t, so a declaration at 2.0 hands back 2.7. The row needs no
    // null test here: IsOwnCharacter has already found it.
    commands.Append(new CCmdPlaySE(kCutInSound, t));
    commands.Append(new CCmdPlayCutIn(FindCharacterCard(card.Kind())->cutIn, t));
    commands.Append(new CCmdWait(true, kCutInWait));
    return t + kCutInWait;
}

void CCharacterSpellCard::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    if (user.GetStatus().category == eActorCategory::Player && !IsOwnCharacter(user, *this)) {
        AppendNothingHappened(commands, t);
        return;
    }
    const SpellAttackSet* spells = GetSpellAttackSet();
    const CharacterCardRow* row = FindCharacterCard(Kind());
    CAttackSpellMethod* spell = spells != nullptr && row != nullptr ? spells->Find(row->spell) : nullptr;
    if (spell == nullptr) {
        return;
    }
    spell->Setup(&user, nullptr, &commands);
    // Setup comes first, since it gives the spell its user and command list. ExecuteShown runs
    // only when Prepare succeeds, and the shown flag is set before it.
    if (spell->Prepare()) {
        spell->shown = spell->IsShown() ? 1 : 0;
        spell->ExecuteShown(t);
    }
}

void EndlessSlumber::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    if (user.GetStatus().type != eActorType::Ombeline) {
        AppendNothingHappened(commands, t);
        return;
    }
    const std::vector<IGameObj*> sleepers = Sleepers(user);
    // The same flag goes into each hit and decides the closing line: a lone sleeper gets no such
    // line, two or more share one.
    const bool several = sleepers.size() > 1;
    for (IGameObj* sleeper : sleepers) {
        ApplyDamageWithCommands(commands, &user, sleeper, kSlumberHitKind, kSlumberAttackId, C::Hibernation,
                                -1, t, false, several);
    }
    if (several) {
        commands.Append(new CCmdLogMessage("みんな冬眠した！", t, false));
    }
}
