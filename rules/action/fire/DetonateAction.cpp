/*
 * Resolves an explosion over a square of cells, with or without showing it. Execute asks IsSeen
 * first: a seen blast queues its effect, sound and animations and calls Explode through a command,
 * an unseen one calls Explode directly. Explode deals with the centre actor, then walks the square
 * for other actors, items and puddles, then writes the log and breaks walls. Damage goes through
 * Hit, which also registers deaths, so both paths have the same consequences.
 */
#include "rules/action/fire/DetonateAction.h"

#include <cstdio>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/DamageFormulas.h"
#include "actor/condition/CounterHolders.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "item/model/ItemImpl.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "rules/action/ActorNotices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/fire/FireServices.h"
#include "rules/action/fire/Scorching.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "talos/System/Delegator.h"
#include "world/DeadInfo.h"

namespace {

constexpr const char* kExplodedLine = "%sは爆発した！";
constexpr const char* kCounterCurseLine = "呪詛返しが発動した！";
constexpr const char* kCaughtAroundLine = "さらに%sの周囲は爆風に巻きこまれた！";
constexpr const char* kAllExplodedLine = "みんな爆発した！";
constexpr int kBlastEffect = 49;
constexpr int kBlastSound = 18;
constexpr float kRecoverTime = 0.6f;
constexpr int kHurtVoice = 1;

void LogExploded(const CActor& actor, bool backlogOnly) {
    char line[512];
    std::snprintf(line, sizeof line, kExplodedLine, actor.GetDisplayName());
    PostMessage(line, backlogOnly);
}

CActor* LivingActorOn(const CCell& cell) {
    CActor* actor = AsActor(cell.GetOccupant(eGameObjType::Actor));
    return actor != nullptr && actor->GetStatus().hitPoints > 0 ? actor : nullptr;
}

TaPoint PointOf(const CCell& cell) {
    return {cell.GetX(), cell.GetY()};
}

}  // namespace

int CDetonateAction::HitKindOf(const IItemImpl* item) {
    switch (item != nullptr ? item->Category() : -1) {
        case eItemCategory::Food:
            return 6;
        case eItemCategory::Drug:
            return 7;
        case eItemCategory::Card:
            return 8;
        case eItemCategory::Tag:
            return 9;
        case eItemCategory::Sukima:
            return 10;
        case eItemCategory::Trap:
            return 11;
        default:
            return 4;
    }
}

CDetonateAction::CDetonateAction(CActor* actor, CCell* centre, int radius, short attackId, IItemImpl* item,
                                 IGameObj* effect)
    : CPresentedAction(actor),
      actor_(actor),
      centre_(centre),
      radius_(radius),
      attackId_(attackId),
      hitKind_(HitKindOf(item)),
      item_(item),
      effect_(effect) {
    // Stays hidden until Execute has found out whether the blast can be seen.
    SetVisible(false);
}

std::vector<CCell*> CDetonateAction::Square() const {
    std::vector<CCell*> cells;
    CDungeonMap* map = GetActorWorld().GetMap();
    const TaPoint centre = PointOf(*centre_);
    for (int y = centre.y - radius_; y <= centre.y + radius_; ++y) {
        for (int x = centre.x - radius_; x <= centre.x + radius_; ++x) {
            // Cells the map doesn't have are skipped, so a square at the map's edge is smaller:
            // radius 1 gives at most 9 cells, radius 0 only the centre.
            if (CCell* cell = map->GetCell(x, y)) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

bool CDetonateAction::IsSeen() const {
    const CDungeonMap& map = *GetActorWorld().GetMap();
    if (actor_ != nullptr && map.IsVisible(*actor_, actor_->GetCellPosition())) {
        return true;
    }
    // With no actor there is no viewpoint to test from, so the blast counts as unseen. With radius
    // 0 the actor's own visibility, tested above, is the whole answer.
    if (actor_ == nullptr || radius_ <= 0) {
        return false;
    }
    const TaPoint centre = PointOf(*centre_);
    const TaPoint points[] = {centre,
                              {centre.x - radius_, centre.y - radius_},
                              {centre.x + radius_, centre.y - radius_},
                              {centre.x - radius_, centre.y + radius_},
                              {centre.x + radius_, centre.y + radius_}};
    const std::array<float, 2>& offset = actor_->GetDrawOffset();
    // Five sample points stand for the square, its centre and its corners; one of them on screen
    // is enough. Cells are 100 pixels wide, so cell (3, 2) gives (300, 200) plus the actor's draw
    // offset.
    for (const TaPoint& point : points) {
        const std::array<float, 2> pixel{static_cast<float>(point.x * 100) + offset[0],
                                         static_cast<float>(point.y * 100) + offset[1]};
        if (!map.IsOffScreen(*actor_, pixel)) {
            return true;
        }
    }
    return false;
}

bool CDetonateAction::Execute() {
    ClearCommands();
    if (centre_ == nullptr || GetActorWorld().GetMap() == nullptr) {
        return false;
    }
    const bool seen = IsSeen();
    SetVisible(seen);
    if (!seen) {
        // Out of sight the blast still happens, only nothing is shown of it.
        Explode();
        // False here means that nothing is left to present, not that nothing happened: the damage
        // is already done.
        return false;
    }
    IGameObj* blast =
        effect_ != nullptr ? effect_ : CreateEffectAt(PointOf(*centre_), kBlastEffect, 4, 50, -64);
    if (blast != nullptr) {
        blast->SetPriority(eGameObjPriority::Screen);
        Append(new CCmdPlayEffect(blast, nullptr, false, 0, CCmdPlayEffect::kUntilClipEnds));
    }
    Append(new CCmdPlaySE(kBlastSound, 0));
    CActor* holder = GetCounterCurseHolder();
    for (CCell* cell : Square()) {
        if (CActor* actor = LivingActorOn(*cell)) {
            Append(new CCmdIdleAnim(actor, kRecoverTime, true));
            // The holder may take the blast in the player's place, so it needs the return to idle
            // too, even when it stands outside the square.
            if (holder != nullptr && actor->GetStatus().category == eActorCategory::Player) {
                Append(new CCmdIdleAnim(holder, kRecoverTime, true));
            }
        }
    }
    Append(new CCmdCallFunction(RunnableMethod<CDetonateAction>::Create(this, &CDetonateAction::Explode), 0));
    return true;
}

void CDetonateAction::Explode() {
    CDungeonMap& map = *GetActorWorld().GetMap();
    CActor* centreActor = AsActor(centre_->GetOccupant(eGameObjType::Actor));
    if (centreActor != nullptr) {
        CActor* main = centreActor;
        CActor* holder = GetCounterCurseHolder();
        // The blast passes to the holder only when the centre actor is a player. That player then
        // goes unharmed, since the loop below leaves out centreActor whether or not the blast was
        // passed on.
        if (holder != nullptr && centreActor->GetStatus().category == eActorCategory::Player) {
            PostMessage(kCounterCurseLine, false);
            main = holder;
        }
        // An actor already at 0 hit points isn't hit again, but the line saying it exploded is
        // still written.
        if (main->GetStatus().hitPoints > 0) {
            Hit(*main);
        }
        LogExploded(*main, false);
    }
    std::vector<CActor*> hurt;
    for (CCell* cell : Square()) {
        // Hit comes last in the condition because it deals the damage; the tests before it must
        // rule out empty cells, the dead and the centre actor first. Actors that were hit but lost
        // nothing don't enter the list and get no line.
        if (CActor* actor = LivingActorOn(*cell); actor != nullptr && actor != centreActor && Hit(*actor)) {
            hurt.push_back(actor);
        }
        if (IGameObj* item = cell->GetOccupant(eGameObjType::Item)) {
            map.DestroyItemObject(*item);
        }
        IGameObj* feature = cell->GetOccupant(eGameObjType::Landform);
        const IMapLandforms* landforms = map.GetServices().landforms;
        if (feature != nullptr && landforms != nullptr &&
            landforms->KindOf(*feature) == eLandformType::Puddle) {
            map.DestroyLandformObject(*feature);
        }
    }
    // With two or more hurt, one summary line is shown and the single lines go to the backlog
    // only. With exactly one, its own line is shown and there is no summary.
    const bool many = hurt.size() >= 2;
    if (many) {
        if (centreActor != nullptr) {
            char line[512];
            std::snprintf(line, sizeof line, kCaughtAroundLine, centreActor->GetDisplayName());
            PostMessage(line, false);
        } else {
            PostMessage(kAllExplodedLine, false);
        }
    }
    for (const CActor* actor : hurt) {
        LogExploded(*actor, many);
    }
    const FireServices& services = GetFireServices();
    // Walls break on normal floors only, and only once the breakWalls service has been installed.
    if (map.GetFloorType() == eFloorType::Normal && services.breakWalls) {
        services.breakWalls(map, PointOf(*centre_), radius_);
    }
}

bool CDetonateAction::Hit(CActor& victim) {
    AttackInfo attack;
    attack.attacker = actor_;
    attack.target = &victim;
    attack.hitKind = hitKind_;
    attack.damageKind = DamageBlast;
    attack.effectKind = EffectHitPoints;
    attack.finalStrike = 1;
    // Either condition skips the damage calculation, but the attack is still resolved and applied
    // below, so the victim goes through the same steps as others.
    if (!victim.HasCondition(eConditionType::Invincible) && !victim.HasCondition(eConditionType::Sheltered)) {
        DamageContext context;
        context.attacker = actor_;
        context.target = &victim;
        context.item = item_;
        attack.damage = CalcDamage(context, DamageBlast);
    }
    DamageResult result;
    result.landed = 1;
    result.attackId = attackId_;
    victim.ResolveAttack(attack, result);
    victim.ApplyResult(result);
    // Losing at least one hit point is what counts as hurt, for the clip and voice here and for
    // the log lines in Explode.
    const bool hurt = result.hitPointsLost >= 1;
    if (hurt) {
        // The mask keeps the facing within 0 to 7.
        victim.PlayHurtClip(victim.GetStatus().facing & 7);
        victim.GetVoice().Play(-1, kHurtVoice);
        // Only a player's belongings are scorched; other victims keep theirs untouched.
        if (victim.GetStatus().category == eActorCategory::Player) {
            ScorchBelongings(victim);
        }
    }
    // Checked apart from hurt, on the hit points that remain after ApplyResult. The death is only
    // registered here; the victim isn't removed, and Explode still reads the hurt actors for its
    // log lines.
    if (victim.GetStatus().hitPoints <= 0) {
        DeadInfo death;
        death.victim = &victim;
        death.killer = actor_;
        // The global function is meant; without the leading :: the name would find this class's
        // own IsSeen, which takes no argument.
        death.visible = ::IsSeen(victim) ? 1 : 0;
        death.attackKind = hitKind_;
        death.attackId = attackId_;
        RegisterDeath(death);
    }
    return hurt;
}
