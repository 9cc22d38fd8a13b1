#include "rules/attacks/StrikeAttack.h"

#include <algorithm>
#include <cmath>

#include "rules/action/damage/DamageBuilders.h"
#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleRolls.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "rules/attacks/StrikeWorld.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/ShakeCommands.h"
#include "command/SoundCommands.h"
#include "world/TurnOrder.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/PlainItem.h"
#include "map/DungeonMap.h"
#include "map/EffectTable.h"
#include "map/GameObjManager.h"
#include "media/AudioSystem.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

namespace {

using O = eOrbType;

// The seal the weakening after-effect counts (by its id).
constexpr int kWeakeningSeal = 112;
// The swing clips of a player's weapon: the sweep, the thrust and the plain swing.
constexpr int kSweepClip = 8;
constexpr int kThrustClip = 51;
constexpr int kPlainPlayerClip = 25;
constexpr int kWallBreakSound = 28;
constexpr int kShopkeeperWallVoice = 1523;
// The play mode a strike gives its impact effects, and the camera's shake on a critical hit.
constexpr int kImpactMode = 2;
constexpr float kCriticalShake = 40;
// The actor state flag of an actor that has already dropped an item to a strike.
constexpr std::uint16_t kDroppedFlag = 0x80;
constexpr int kExemptWeakeningTypes[] = {31, 66};
// The fire feature the TakeInFire seal swallows, and the actor type whose power it takes.
constexpr int kFireLandform = 2;
constexpr int kFireEaterType = 35;

// The line of a landed result; empty without a user or target, or when the hit changed nothing.
std::string HitLine(const CActor* user, const IGameObj* target, const DamageResult& result) {
    if (user == nullptr || target == nullptr) {
        return std::string();
    }
    return HitResultLine(*user, *target, result.info.damageKind, result.info.effectKind, result.hitPointsLost,
                         result.hitPointsGained);
}

Talos::Random::ITalosRandomGenerator& Random() {
    return GetActorWorld().GetRandom();
}

bool IsPlayer(const CActor* actor) {
    return actor != nullptr && actor->GetStatus().category == eActorCategory::Player;
}

int Facing(const CActor& actor) {
    return actor.GetStatus().facing & 7;
}

void PlaySoundNow(int sound) {
    if (AudioSystem* audio = GetCommandServices().audio) {
        audio->PlaySe(sound);
    }
}

}  // namespace

const StrikeEffect CStrikeAttack::kNormalImpact{eEffectType::hit_strike, 5, {0xff, 0xff, 0xff}, 50, 15, 1.5f};
const StrikeEffect CStrikeAttack::kCriticalImpact{
    eEffectType::Critical, 18, {0xff, 0xff, 0xff}, 50, 15, 2.5f};

void CStrikeAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CAttackMethod::Setup(user, target, commands);
    swingClip = kSwingClip;
    swingSound = kSwingSound;
    criticalPercent = 0;
    noRush = false;
    normalImpact = kNormalImpact;
    criticalImpact = kCriticalImpact;
    if (user != nullptr && IsPlayer(user) && user->GetEquipment(SlotWeapon) != nullptr) {
        ApplyWeaponLook(*user);
        strikes = user->HasOrb(SlotWeapon, O::MultipleAttack)
                      ? static_cast<int>(user->GetOrbFactor(O::MultipleAttack, 2, 2, SlotWeapon))
                      : 1;
        if (user->HasOrb(SlotWeapon, O::Liberation)) {
            flags |= MethodIgnoresCorners;
        } else {
            flags &= ~MethodIgnoresCorners;
        }
    } else if (user != nullptr && user->GetStatus().category == eActorCategory::Friend) {
        strikes = !user->HasOrb(SlotAmulet, O::DoubleAttack)  ? 1
                  : user->HasOrb(SlotAmulet, O::TripleAttack) ? 3
                                                              : 2;
    }
    targetCount_ = 0;
    totalDamage_ = 0;
    averageDamage_ = 0;
}

void CStrikeAttack::ApplyWeaponLook(const CActor& player) {
    const std::optional<WeaponStrikeLook> look = GetStrikeWorld().GetWeaponLook(player);
    if (!look) {
        return;
    }
    if (look->impactEffect >= 0) {
        normalImpact.effect = look->impactEffect;
        normalImpact.flags = {static_cast<std::uint8_t>(look->impactFlags & 0xff),
                              static_cast<std::uint8_t>(look->impactFlags >> 8 & 0xff),
                              static_cast<std::uint8_t>(look->impactFlags >> 16 & 0xff)};
    }
    if (look->impactSound >= 0) {
        normalImpact.sound = look->impactSound;
    }
    if (look->swingSound >= 0) {
        swingSound = look->swingSound;
    }
    swingClip = (look->swingKind & 0x4) != 0   ? kThrustClip
                : (look->swingKind & 0x2) != 0 ? kSweepClip
                                               : kPlainPlayerClip;
}

void CStrikeAttack::Execute() {
    if (IsShownFlag()) {
        ExecuteShown();
    } else {
        ExecuteHidden();
    }
}

// --- targets ---

int CStrikeAttack::CollectTargets(CActor* user, IGameObj* target) {
    Affected().clear();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return 0;
    }
    int reachCells = range;
    int type = rangeType;
    std::uint32_t lineFlags = flags;
    if (user->HasOrb(SlotWeapon, O::Lengthen)) {
        reachCells += 1;
        lineFlags |= MethodPassesActors;
        type = RangeLine;
    }
    const int fan = std::min(user->CountOrb(SlotWeapon, O::BroadRange), 3);
    const TaPoint origin = user->GetCellPosition();
    int centre = Facing(*user);
    if (target != nullptr) {
        const TaPoint to = target->GetCellPosition();
        centre = VectorToDirection(static_cast<float>(to.x - origin.x), static_cast<float>(to.y - origin.y));
    }
    const bool player = IsPlayer(user);
    const bool uncovers = player && user->HasOrb(SlotAll, O::Uncovering);
    const IMapLandforms* landforms = map->GetServices().landforms;
    const IStrikeWorld& world = GetStrikeWorld();
    for (int k = -fan; k <= fan; ++k) {
        const auto direction = static_cast<eDirectionType::Value>(((centre + k) % 8 + 8) % 8);
        const CCell* cell = map->GetCell(origin.x, origin.y);
        for (int step = 1; step <= reachCells && cell != nullptr; ++step) {
            const CCell* next = cell->GetNeighbour(direction);
            if (next == nullptr) {
                break;
            }
            if ((lineFlags & MethodIgnoresCorners) == 0) {
                if (next->IsWall()) {
                    break;
                }
                const bool fanLead = fan > 0 && step <= range;
                if (!fanLead &&
                    ((type == RangeAdjacent && !CCell::IsNeighbourBothCornersOpen(next, cell, *map)) ||
                     (type == RangeLine && !CCell::CanStepTo(next, cell, *map)))) {
                    break;
                }
            }
            IGameObj* standing = next->GetOccupant(eGameObjType::Actor);
            if (const CActor* actor = AsActor(standing);
                actor != nullptr && actor->GetStatus().hitPoints > 0) {
                Affected().push_back(standing);
            }
            IGameObj* feature = next->GetOccupant(eGameObjType::Landform);
            if (player && feature != nullptr &&
                (world.IsStruckFeature(*feature) || (world.CanBeSearched(*feature) && uncovers))) {
                Affected().push_back(feature);
            }
            if (standing != nullptr && (lineFlags & MethodPassesActors) == 0) {
                break;
            }
            if ((lineFlags & MethodIgnoresCorners) == 0 && feature != nullptr && landforms != nullptr &&
                !landforms->AllowsActor(*feature) &&
                (type == RangeAdjacent || (type == RangeLine && !world.LetsStrikesPass(*feature)))) {
                break;
            }
            cell = next;
        }
    }
    return static_cast<int>(GetAffected().size());
}

void CStrikeAttack::ResetHits(int count) {
    targets_.clear();
    targets_.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < targets_.size() && i < GetAffected().size(); ++i) {
        targets_[i].target = GetAffected()[i];
        targets_[i].visible = IsSeen(*targets_[i].target);
    }
}

int CStrikeAttack::SumHits() const {
    int sum = 0;
    for (const StrikeTarget& record : targets_) {
        sum += record.landedHits;
    }
    return sum;
}

// --- the rolls ---

int CStrikeAttack::StrikesThisUse() const {
    const CActor* user = GetUser();
    if (user != nullptr && user->GetStatus().category >= eActorCategory::NonPlayer &&
        user->HasCondition(eConditionType::Silence)) {
        return 1;
    }
    return strikes;
}

bool CStrikeAttack::Prepare() {
    targetCount_ = CollectTargets(GetUser(), GetTarget());
    ResetHits(targetCount_);
    totalDamage_ = 0;
    const float normalDuration = ImpactDuration(false);
    const float criticalDuration = ImpactDuration(true);
    const int swings = StrikesThisUse();
    timeline_.assign(static_cast<std::size_t>(std::max(hits, 0)), StrikeHit{});
    float hitStart = 0;
    for (StrikeHit& hit : timeline_) {
        hit.start = hitStart;
        const float contact = hitStart + kSwingLead;
        float offset = 0;
        float longestImpact = 0;
        for (int j = 0; j < swings; ++j) {
            bool landedNow = false;
            for (StrikeTarget& record : targets_) {
                DamageResult result = RollOn(record, j == swings - 1, offset + contact);
                if (result.landed != 0) {
                    ++record.landedHits;
                    if (record.firstLanded < 0) {
                        record.firstLanded = result.time;
                    }
                    record.damage += result.hitPointsLost;
                    totalDamage_ += result.hitPointsLost;
                    hit.anyLanded = true;
                    landedNow = true;
                }
                longestImpact =
                    std::max(longestImpact, result.critical != 0 ? criticalDuration : normalDuration);
                record.results.push_back(result);
            }
            if (landedNow) {
                offset += kStrikeGap;
            }
        }
        hit.end = offset + contact;
        hitStart = contact + (offset - kStrikeGap) + longestImpact - 0.1f;
    }
    SetTotals(targetCount_, totalDamage_);
    return true;
}

float CStrikeAttack::ImpactDuration(bool critical) const {
    const EffectRow* row = FindEffectRow(critical ? criticalImpact.effect : normalImpact.effect);
    return row != nullptr ? row->Duration() : 0;
}

void CStrikeAttack::SetTotals(int targetCount, int totalDamage) {
    targetCount_ = targetCount;
    totalDamage_ = totalDamage;
    averageDamage_ = targetCount > 0 ? totalDamage / targetCount : 0;
}

DamageResult CStrikeAttack::RollOn(StrikeTarget& record, bool finalStrike, float time) {
    IGameObj* target = record.target;
    if (CActor* actor = AsActor(target)) {
        return RollOnActor(*actor, finalStrike, time, false);
    }
    if (target != nullptr && target->GetObjType() == static_cast<int>(eGameObjType::Landform)) {
        return RollOnFeature(*target, time);
    }
    return DamageResult{};
}

DamageResult CStrikeAttack::RollOnActor(CActor& target, bool finalStrike, float time, bool hitFirst) {
    DamageContext context;
    context.attacker = GetUser();
    context.target = &target;
    context.method = this;
    AttackInfo info;
    info.attacker = GetUser();
    info.target = &target;
    info.hitKind = hitKind;
    info.damageKind = damageKind;
    info.effectKind = EffectHitPoints;
    info.counter = counter ? 1 : 0;
    info.finalStrike = finalStrike ? 1 : 0;
    const bool untouchable =
        target.HasCondition(eConditionType::Invincible) || target.HasCondition(eConditionType::Sheltered);
    DamageResult result;
    if (hitFirst) {
        result.landed = CalcHitChance(context, hitKind) ? 1 : 0;
        info.damage = untouchable || result.landed == 0 ? 0 : CalcDamage(context, damageKind);
    } else {
        info.damage = untouchable ? 0 : CalcDamage(context, damageKind);
        result.landed = CalcHitChance(context, hitKind) ? 1 : 0;
    }
    result.critical = context.critical;
    result.time = time;
    result.attackId = static_cast<std::int16_t>(GetKind());
    target.ResolveAttack(info, result);
    return result;
}

DamageResult CStrikeAttack::RollOnFeature(IGameObj& feature, float time) {
    DamageResult result;
    CActor* user = GetUser();
    if (user == nullptr || user->HasOrb(SlotWeapon, O::Destruction)) {
        return result;
    }
    result.landed = 1;
    result.time = time;
    IStrikeWorld& world = GetStrikeWorld();
    if (world.RefusesHit(feature, *user)) {
        result.landed = 0;
    } else if (world.IsStruckFeature(feature)) {
        world.ReactToStrike(feature, *user);
    }
    return result;
}

// --- the shown strike ---

bool CStrikeAttack::IsMulti() const {
    return targetCount_ > 1 || hits > 1 || SumHits() > 1;
}

void CStrikeAttack::ExecuteShown() {
    CActor* user = GetUser();
    int clip = swingClip;
    if (IsPlayer(user) && clip == kThrustClip && GetAffected().empty()) {
        clip = kPlainPlayerClip;
    }
    if (targets_.empty()) {
        PushAttackPose(user, false, clip, swingSound, 0);
        PushFacedCellCall(kSwingLead);
        return;
    }
    PushFaceCall(user, GetTarget(), 0);
    PushFacedCellCall(kSwingLead);
    const bool multi = IsMulti();
    for (const StrikeTarget& record : targets_) {
        if (!record.results.empty()) {
            PresentTarget(record, multi, 0, true);
        }
    }
    for (const StrikeHit& hit : timeline_) {
        PushAttackPose(user, !noRush, clip, swingSound, hit.start);
    }
    const float end = timeline_.empty() ? 0 : timeline_.back().end;
    PushTotalMessages(end);
    PushAverageMessage(end);
    PushAftermathCall(end);
}

void CStrikeAttack::PresentTarget(const StrikeTarget& record, bool multi, float delay, bool faceWhenMissed) {
    CActor* user = GetUser();
    IGameObj* target = record.target;
    CActor* actor = AsActor(target);
    if (record.landedHits > 0) {
        const float first = record.firstLanded + delay;
        PushStopDashCall(target, first);
        if (user != nullptr && IsAdjacent(target->GetCellPosition(), user->GetCellPosition())) {
            PushFaceCall(target, user, first);
        }
        if (actor != nullptr && record.visible && record.damage > 0) {
            PushDamageAnim(first, actor);
        }
    } else {
        PushStopDashCall(target, 0);
        if (faceWhenMissed) {
            PushFaceCall(target, user, record.results.front().time + delay);
        }
    }
    for (const DamageResult& result : record.results) {
        const float at = result.time + delay;
        if (record.visible) {
            if (result.landed != 0) {
                PushImpactEffect(target, result.critical != 0, at, kImpactMode);
            } else {
                PushMissSound(at);
            }
        }
        if (actor != nullptr) {
            Append(new CCmdCallFunction(RunnableMethod<CStrikeAttack, IGameObj*, DamageResult>::Create(
                                            this, &CStrikeAttack::ApplyHit, target, result),
                                        at));
        }
        if (result.landed != 0) {
            PushHitMessage(user, target, result, multi, at);
        }
    }
}

void CStrikeAttack::PushImpactEffect(IGameObj* target, bool critical, float at, int) {
    if (critical) {
        const int swings = Random().NextInt(4, 5);
        Append(new CCmdShakeCamera(GetCommandServices().camera, kCriticalShake, 0.4f, swings, at, false));
    }
    const StrikeEffect& impact = critical ? criticalImpact : normalImpact;
    CGameObjManager* objects = GetMap() != nullptr ? GetMap()->GetServices().objects : nullptr;
    IGameObj* effect = objects != nullptr ? objects->CreateEffect(impact.effect) : nullptr;
    if (effect != nullptr && target != nullptr) {
        const TaPoint cell = target->GetCellPosition();
        effect->SetPixelPosition(static_cast<float>(cell.x * 100) + impact.offsetX,
                                 static_cast<float>(cell.y * 100) + impact.offsetY);
        effect->SetScale(impact.scale, impact.scale);
        Append(new CCmdPlayOneShotEffect(effect, at));
    }
    Append(new CCmdPlaySE(impact.sound, at));
}

void CStrikeAttack::PushHitMessage(CActor* user, IGameObj* target, const DamageResult& result,
                                   bool backlogOnly, float at) {
    if (const std::string line = HitLine(user, target, result); !line.empty()) {
        PushLogMessage(line, backlogOnly, at);
    }
}

std::vector<std::string> CStrikeAttack::TotalLines() const {
    std::vector<std::string> lines;
    if ((hits <= 1 && strikes <= 1) || GetUser() == nullptr) {
        return lines;
    }
    for (const StrikeTarget& record : targets_) {
        if (AsActor(record.target) != nullptr && record.landedHits > 1) {
            lines.push_back(TotalDamageLine(*GetUser(), *record.target, record.damage));
        }
    }
    return lines;
}

std::string CStrikeAttack::AverageLine() const {
    const bool anyActor = std::any_of(targets_.begin(), targets_.end(), [](const StrikeTarget& record) {
        return AsActor(record.target) != nullptr;
    });
    return targetCount_ >= 2 && anyActor ? AverageDamageLine(averageDamage_) : std::string();
}

void CStrikeAttack::PushTotalMessages(float at) {
    for (const std::string& line : TotalLines()) {
        PushLogMessage(line, false, at);
    }
}

void CStrikeAttack::PushAverageMessage(float at) {
    if (const std::string line = AverageLine(); !line.empty()) {
        PushLogMessage(line, false, at);
    }
}

void CStrikeAttack::PushAftermathCall(float at) {
    Append(new CCmdCallFunction(RunnableMethod<CStrikeAttack>::Create(this, &CStrikeAttack::ApplyAftermath),
                                at));
}

void CStrikeAttack::PushFacedCellCall(float at) {
    Append(new CCmdCallFunction(RunnableMethod<CStrikeAttack>::Create(this, &CStrikeAttack::ApplyToFacedCell),
                                at));
}

// --- the hidden strike ---

void CStrikeAttack::ExecuteHidden() {
    FaceTarget(GetUser(), GetTarget());
    ApplyToFacedCell();
    ApplyAllAtOnce();
}

void CStrikeAttack::ApplyAllAtOnce() {
    CActor* user = GetUser();
    const bool multi = IsMulti();
    for (const StrikeTarget& record : targets_) {
        if (record.results.empty()) {
            continue;
        }
        IGameObj* target = record.target;
        StopPlayerDash(target);
        if (user != nullptr && IsAdjacent(target->GetCellPosition(), user->GetCellPosition())) {
            FaceTarget(target, user);
        }
        for (const DamageResult& result : record.results) {
            CActor* actor = AsActor(target);
            if (actor == nullptr) {
                break;
            }
            if (result.landed != 0) {
                OnHit(target, result);
            }
            actor->ApplyResult(result);
            if (result.landed != 0) {
                LogHitMessage(user, target, result, multi);
            }
        }
    }
    LogTotalMessages();
    LogAverageMessage();
    ApplyAftermath();
}

void CStrikeAttack::LogHitMessage(CActor* user, IGameObj* target, const DamageResult& result,
                                  bool backlogOnly) {
    if (const std::string line = HitLine(user, target, result); !line.empty()) {
        PostMessage(line, backlogOnly);
    }
}

void CStrikeAttack::LogTotalMessages() {
    for (const std::string& line : TotalLines()) {
        PostMessage(line, false);
    }
}

void CStrikeAttack::LogAverageMessage() {
    if (const std::string line = AverageLine(); !line.empty()) {
        PostMessage(line, false);
    }
}

// --- results and after-effects ---

void CStrikeAttack::ApplyHit(IGameObj* target, DamageResult result) {
    if (AsActor(target) == nullptr) {
        return;
    }
    if (result.landed != 0) {
        OnHit(target, result);
    }
    if (CActor* actor = AsActor(target)) {
        actor->ApplyResult(result);
    }
}

void CStrikeAttack::OnHit(IGameObj*, const DamageResult& result) {
    if (IsPlayer(GetUser())) {
        ApplyWeaponHealing(result);
    }
}

void CStrikeAttack::ApplyWeaponHealing(const DamageResult& result) {
    CActor* player = GetUser();
    if (player == nullptr) {
        return;
    }
    int heal = player->CountOrb(SlotWeapon, O::Sadist);
    const int healing = player->CountOrb(SlotWeapon, O::Healing);
    if (healing >= 1) {
        const CActor* struck = AsActor(result.target);
        const int taken = std::min(result.hitPointsLost,
                                   struck != nullptr ? struck->GetStatus().hitPoints : result.hitPointsLost);
        heal += static_cast<int>(
            std::round(static_cast<float>(taken) * (0.15f + 0.05f * static_cast<float>(healing - 1))));
    }
    if (player->HasOrb(SlotWeapon, O::Heal)) {
        heal += Random().NextInt(3, 5);
    }
    if (player->HasOrb(SlotAll, O::TakeInFire)) {
        const int taken = TakeInFire(AsActor(result.target));
        heal += static_cast<int>(std::round(static_cast<float>(taken) * 0.05f *
                                            static_cast<float>(player->GetStatus().maxHitPoints)));
    }
    if (heal < 1) {
        return;
    }
    DamageResult gain;
    gain.target = player;
    gain.landed = 1;
    gain.hitPointsGained = heal;
    gain.info.effectKind = EffectHitPoints;
    player->ApplyResult(gain);
    PostMessage(HealedLine(*player, heal), true);
}

int CStrikeAttack::TakeInFire(CActor* struck) {
    CDungeonMap* map = GetMap();
    const TaPoint at = GetUser()->GetCellPosition();
    const CCell* cell = map != nullptr ? map->GetCell(at.x, at.y) : nullptr;
    const IMapLandforms* landforms = map != nullptr ? map->GetServices().landforms : nullptr;
    int count = 0;
    if (cell != nullptr && landforms != nullptr) {
        std::vector<const CCell*> cells{cell};
        if ((cell->GetBorderFlags() & CellNextToFire) != 0) {
            for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
                cells.push_back(cell->GetNeighbour(static_cast<eDirectionType::Value>(d)));
            }
        }
        for (const CCell* around : cells) {
            IGameObj* feature = around != nullptr ? around->GetOccupant(eGameObjType::Landform) : nullptr;
            if (feature != nullptr && landforms->KindOf(*feature) == kFireLandform) {
                map->DestroyLandformObject(*feature);
                ++count;
            }
        }
    }
    if (struck != nullptr && struck->GetStatus().type == kFireEaterType) {
        struck->SetBasePower(std::max(struck->GetStatus().basePower - 1, 1));
        struck->RecalcStats();
        ++count;
    }
    return count;
}

bool CStrikeAttack::DigFacedCell(TaPoint cell, bool destruction) {
    CDungeonMap* map = GetMap();
    const CCell* faced = map->GetCell(cell.x, cell.y);
    if (faced == nullptr || faced->GetKind() != eCellType::Wall || Facing(*GetUser()) % 2 != 0) {
        return false;
    }
    if (destruction && Random().Next() % 100 >= 10) {
        return false;
    }
    if (!GetStrikeWorld().BreakWall(*map, cell)) {
        return false;
    }
    PlaySoundNow(kWallBreakSound);
    const int room = map->GetRoomIndex(GetUser()->GetCellPosition().x, GetUser()->GetCellPosition().y);
    if (room >= 0 && room < static_cast<int>(map->GetRooms().size()) &&
        map->GetRooms()[room].kind == eRoomType::Shop) {
        GetActorWorld().PlayVoice(kShopkeeperWallVoice);
    }
    return true;
}

void CStrikeAttack::ApplyToFacedCell() {
    CActor* player = GetUser();
    CDungeonMap* map = GetMap();
    if (!IsPlayer(player) || map == nullptr) {
        return;
    }
    const auto facing = static_cast<eDirectionType::Value>(Facing(*player));
    const TaPoint at = player->GetCellPosition();
    const TaPoint cell{at.x + DirectionDx(facing), at.y + DirectionDy(facing)};
    const CCell* faced = map->GetCell(cell.x, cell.y);
    if (faced == nullptr) {
        return;
    }
    const IMapItems* items = map->GetServices().items;
    auto trapOnCell = [&]() -> IGameObj* {
        IGameObj* item = faced->GetOccupant(eGameObjType::Item);
        const IItemImpl* content = item != nullptr && items != nullptr ? items->ContentOf(*item) : nullptr;
        return content != nullptr && items->CategoryOf(*content) == eItemCategory::Trap ? item : nullptr;
    };
    if (player->HasOrb(SlotWeapon, O::Destruction)) {
        DigFacedCell(cell, true);
        if (IGameObj* item = faced->GetOccupant(eGameObjType::Item);
            item != nullptr && trapOnCell() == nullptr) {
            map->DestroyItemObject(*item);
        }
        if (IGameObj* feature = faced->GetOccupant(eGameObjType::Landform)) {
            map->DestroyLandformObject(*feature);
        }
    }
    const bool sealed = player->HasOrb(SlotWeapon, O::Digging);
    if (sealed || GetStrikeWorld().AllowsHandDigging()) {
        bool dug = DigFacedCell(cell, false);
        if (sealed) {
            if (IGameObj* trap = trapOnCell()) {
                map->DestroyItemObject(*trap);
                PlaySoundNow(kWallBreakSound);
                dug = true;
            }
            if (dug && Random().Next() % 100 < 5) {
                PostMessage(SealBrokeLine(KindName(eItemCategory::Orb, O::Digging)), false);
                if (IItemImpl* weapon = player->GetEquipment(SlotWeapon)) {
                    weapon->RemoveSeal(O::Digging);
                }
            }
        }
    }
    if (auto* trap = dynamic_cast<CItem*>(trapOnCell())) {
        trap->OnStruck();
    }
}

void CStrikeAttack::ApplyAftermath() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    const int lost = user->CountOrb(SlotWeapon, O::Lost);
    const int dropChance = lost > 0 ? 100 + 25 * (lost - 1) : 0;
    const int blowOut = user->CountOrb(SlotWeapon, O::BlowOut);
    const bool knockBack = blowOut > 0 && Random().NextInt(1, 100) <= 5 * blowOut;
    std::vector<CActor*> knocked;
    for (const StrikeTarget& record : targets_) {
        CActor* target = AsActor(record.target);
        if (target == nullptr) {
            continue;
        }
        DeadInfo death;
        death.victim = target;
        death.killer = user;
        death.visible = record.visible ? 1 : 0;
        death.attackKind = hitKind;
        death.attackId = static_cast<std::int16_t>(GetKind());
        death.flags = 1;
        if (target->GetStatus().hitPoints == 0) {
            if (ITurnOrder* turns = CurrentTurnOrder()) {
                turns->AddDeadInfo(death);
            }
            continue;
        }
        if (record.landedHits > 0 && !target->GetStatus().HasRace(eActorRace::ExtraBoss) &&
            static_cast<int>(user->GetOrbFactor(O::Fatal, 2, 1, SlotWeapon)) >= Random().NextInt(1, 100)) {
            PostMessage(DeathBlowLine(*user, *target), false);
            if (ITurnOrder* turns = CurrentTurnOrder()) {
                turns->AddDeadInfo(death);
            }
            continue;
        }
        AfterStrike(*target, record, knockBack, dropChance, knocked);
    }
    if (!knocked.empty()) {
        GetStrikeWorld().KnockBack(*user, knocked);
    }
}

void CStrikeAttack::AfterStrike(CActor& target, const StrikeTarget& record, bool knockBack, int dropChance,
                                std::vector<CActor*>& knocked) {
    const bool landed = record.landedHits > 0;
    if (landed) {
        ApplyWeakening(target);
        ApplySealCondition(target, eConditionType::Scapegoat, O::Lure);
        ApplySealCondition(target, eConditionType::Mochel, O::Powerless);
    }
    if (!knockBack || record.results.empty() || target.GetStatus().HasRace(eActorRace::ExtraBoss)) {
        target.ChangeMotion(Facing(target));
    } else {
        knocked.push_back(&target);
    }
    ActorStatus& status = target.GetStatus();
    if (landed && dropChance > 0 && (status.stateFlags & kDroppedFlag) == 0 &&
        static_cast<int>(Random().Next() % 10000) < dropChance && GetStrikeWorld().DropItem(target)) {
        status.stateFlags |= kDroppedFlag;
    }
}

void CStrikeAttack::ApplyWeakening(CActor& target) {
    const ActorStatus& status = target.GetStatus();
    if (std::find(std::begin(kExemptWeakeningTypes), std::end(kExemptWeakeningTypes), status.type) !=
            std::end(kExemptWeakeningTypes) ||
        status.HasRace(eActorRace::Boss) || status.HasRace(eActorRace::ExtraBoss)) {
        return;
    }
    const float chance = GetUser()->GetOrbFactor(kWeakeningSeal, 20, 10, SlotWeapon);
    if (!(chance > static_cast<float>(Random().Next() % 100))) {
        return;
    }
    if (status.power > 1) {
        target.SetBasePower(status.basePower - 1);
        target.RecalcStats();
        PostMessage(PowerDroppedLine(target), false);
    }
    ApplyDamageAndLog(GetUser(), &target, hitKind, GetKind(), eConditionType::Weaken, -1, false);
}

void CStrikeAttack::ApplySealCondition(CActor& target, int condition, int seal) {
    const int count = GetUser()->CountOrb(SlotWeapon, seal);
    if (count < 1 || !battle::RollPercent(5 + 2 * (count - 1))) {
        return;
    }
    ApplyDamageAndLog(GetUser(), &target, hitKind, GetKind(), condition, -1, false);
}
