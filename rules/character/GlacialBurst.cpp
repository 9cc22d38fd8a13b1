/*
 * Carries out a blast over the whole floor that strikes the opposing actors for a share of their
 * maximum hit points, freezes drugs and turns water into icicles. Prepare picks the targets and
 * works out the results, Execute only queues the show around them, and two queued calls later
 * freeze the floor and settle the survivors and the dead. The attack object, its target list and
 * its results must therefore stay unchanged until the last of these calls has run. The target list
 * and the results run in step, one result for each target at the same index.
 */
#include "rules/character/GlacialBurst.h"

#include <array>
#include <cmath>
#include <numbers>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "command/WaitCommands.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/Effect.h"
#include "map/GameObjManager.h"
#include "map/MapServices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/BossVessa.h"
#include "rules/character/IceBossClips.h"
#include "rules/character/IceMass.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "talos/Graphics/SpriteDraw.h"
#include "talos/System/Delegator.h"

namespace {

constexpr float kHeldPose = 0.75f;
constexpr float kBurstLift = 75;
constexpr float kBurstScale = 8;
// This and the other times count in seconds from the start of the cast. In order: burst 0.6,
// freezing 2.27, last frost 2.73, impact 4.6, report 5.13.
constexpr float kBurstStart = 0.6f;
constexpr float kLastFrost = 2.7333333f;
constexpr float kFreezeTime = 2.2666667f;
constexpr float kImpactTime = 4.6f;
constexpr float kReportTime = 5.1333334f;
constexpr float kCrystalFrames = 30;
constexpr float kCrystalGrow = 0.0666667f;
constexpr float kCrystalLife = 0.1333333f;
constexpr float kImpactLift = 85;
constexpr float kImpactScale = 1.8f;
constexpr float kStrikeShare = 0.75f;
constexpr int kBurstSound = 144;
constexpr int kImpactSound = 146;
constexpr int kSkillVoice = 3;

// One flash of the crystal shower: its frame at 30 per second counted from the burst's start, its
// pixel offset from the user, its size and its turn. Negative dy lies above the user.
struct Crystal {
    int frame;
    int dx;
    int dy;
    int sizePercent;
    int degrees;
};

constexpr std::array<Crystal, 17> kCrystals = {{
    {47, -342, -183, 122, 0},
    {49, 200, 11, 122, 15},
    {50, -328, 109, 122, 20},
    {51, 252, -225, 122, 30},
    {70, -342, -183, 50, 0},
    {79, 200, 11, 50, 15},
    {83, -328, 109, 200, 20},
    {87, 252, -225, 50, 30},
    {90, -302, -149, 100, 24},
    {93, 254, -41, 50, 47},
    {95, -498, -23, 50, 47},
    {98, -370, -11, 50, 72},
    {100, -310, -157, 50, 72},
    {102, 442, -45, 200, 95},
    {103, 262, 37, 50, 96},
    {106, -174, -39, 50, 132},
    {111, 294, -195, 50, 97},
}};

bool IsHostileSide(int category) {
    return category == eActorCategory::Enemy || category == eActorCategory::Boss;
}

// Goes down through containers, so a drug inside a box inside the bag is frozen as well. Items
// without contents end the descent.
void FreezeDrugsOf(const std::vector<IItemImpl*>& items) {
    for (IItemImpl* item : items) {
        if (item->Category() == eItemCategory::Drug) {
            item->SetFlags(ItemFlag::Frozen);
        }
        if (const ItemContents* contents = item->Contents()) {
            FreezeDrugsOf(contents->Items());
        }
    }
}

// Gives null when no effect could be made, which callers must check. The pixel position set here
// overrides the cell offset, and the middle anchor lets the enlarged sprite spread evenly round
// the point.
IGameObj* BurstEffect(const CActor& user, int type, const std::array<float, 2>& at) {
    IGameObj* effect = CreateEffectOn(user, type, kBurstScale, 50, 50);
    if (effect != nullptr) {
        effect->SetPixelPosition(at[0], at[1]);
        effect->SetAnchor(0.5f, 0.5f);
        effect->SetPriority(static_cast<eGameObjPriority>(3));
    }
    return effect;
}

}  // namespace

// Prepare takes its targets from the map's actor list and consults neither range nor rangeType.
GlacialBurst::GlacialBurst() {
    hitKind = AttackFixed;
    damageKind = DamageStrike;
    rangeType = 4;
    range = 255;
    useRate = 100;
}

// Open only to a BossVessa fighting as a Friend, with a freeze counter of 0 and hit points at
// three tenths of the maximum or less. The division drops the fraction: with a maximum of 99 the
// limit is 297 / 10 = 29.
bool GlacialBurst::CanUse(CActor* user) const {
    if (user == nullptr || user->GetStatus().type != eActorType::BossVessa ||
        user->GetStatus().category != eActorCategory::Friend) {
        return false;
    }
    const auto* boss = dynamic_cast<const BossVessa*>(ActorImplOf(*user));
    const auto& status = user->GetStatus();
    return boss != nullptr && boss->GetFreezeCounter() == 0 &&
           status.hitPoints <= 3 * status.maxHitPoints / 10;
}

// A NonPlayer user opposes everyone. Otherwise the sides are hostile and not hostile, so a
// NonPlayer target is struck by an Enemy or Boss but spared by a Player or Friend.
bool GlacialBurst::Opposes(const CActor& user, const CActor& other) const {
    const int category = user.GetStatus().category;
    if (category == eActorCategory::NonPlayer) {
        return true;
    }
    return IsHostileSide(category) != IsHostileSide(other.GetStatus().category);
}

// Both lists are emptied before any early return, so a failed attempt leaves no targets from an
// earlier cast.
bool GlacialBurst::Prepare() {
    CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    Affected().clear();
    results_.clear();
    if (user == nullptr || map == nullptr || map->GetServices().objects == nullptr) {
        return false;
    }
    for (IGameObj* object : map->GetServices().objects->GetObjects(eGameObjType::Actor)) {
        CActor* actor = AsActor(object);
        if (actor != nullptr && actor != user && actor->GetStatus().hitPoints > 0 && Opposes(*user, *actor)) {
            Affected().push_back(actor);
        }
    }
    if (GetAffected().empty()) {
        return false;
    }
    for (IGameObj* object : GetAffected()) {
        const CActor* target = AsActor(object);
        // Adding 0.5 before the floor rounds halves up: a maximum of 50 gives 37.5 and so 38. The
        // member is rewritten for each target, because the method itself is handed to the damage
        // formula through the context.
        fixedPower = static_cast<int>(
            std::floor(kStrikeShare * static_cast<float>(target->GetStatus().maxHitPoints) + 0.5f));
        AttackInfo info;
        info.attacker = user;
        info.target = object;
        info.hitKind = AttackFixed;
        info.damageKind = DamageStrike;
        info.effectKind = EffectHitPoints;
        DamageContext context;
        context.attacker = user;
        context.target = object;
        context.method = this;
        info.damage = CalcStrikeDamage(context, static_cast<float>(fixedPower));
        DamageResult result;
        result.landed = 1;
        result.attackId = kKind;
        // Visibility is noted at the moment of the strike; ReportTargets passes this value on much
        // later, when the target may be gone from its cell.
        result.visible = map->IsVisible(*object, object->GetCellPosition()) ? 1 : 0;
        // Must run before the result is copied into the list, since the later steps read fields,
        // such as the target and the lost hit points, that are not filled in above.
        object->ResolveAttack(info, result);
        results_.push_back(result);
    }
    // Reached only when there was someone to strike, so an empty attempt is not counted as a cast.
    if (auto* boss = dynamic_cast<BossVessa*>(ActorImplOf(*user))) {
        boss->CountCast();
    }
    return true;
}

// Needs a successful Prepare: the user and the map are used here without a check. The order of the
// calls matters less than their times, which place each command in the show.
void GlacialBurst::Execute() {
    CActor* user = GetUser();
    SetThrowClips(*user);
    for (IGameObj* target : GetAffected()) {
        Append(new CCmdIdleAnim(target, 0, true));
        PushStopDashCall(target, 0);
    }
    PushCameraFollow(user, 0);
    Append(new CCmdSystemVoice(user, kSkillVoice, 0, false, false));
    Append(new CCmdPlayAnim(user, kThrowClip, false, 0));
    Append(new CCmdPlayAnim(user, kHeldClip, false, kHeldPose));

    const std::array<float, 2> pixel = user->GetPixelPosition();
    const std::array<float, 2> centre{pixel[0], pixel[1] - kBurstLift};
    IGameObj* swirl = BurstEffect(*user, eEffectType::Total_frost1, centre);
    IGameObj* last = BurstEffect(*user, eEffectType::Total_frost2, centre);
    IGameObj* glow = BurstEffect(*user, eEffectType::Total_frost0, centre);
    if (auto* effect = dynamic_cast<CEffect*>(glow)) {
        effect->SetBlendMode(Talos::Graphics::kSpriteBlendScreen);
    }
    Append(new CCmdPlaySE(kBurstSound, kBurstStart));
    if (swirl != nullptr) {
        Append(new CCmdPlayOneShotEffect(swirl, kBurstStart));
    }
    if (glow != nullptr) {
        Append(new CCmdPlayOneShotEffect(glow, kBurstStart));
    }
    // The effect is made now but belongs to the end of the burst, so it stays hidden until its own
    // time.
    if (last != nullptr) {
        last->SetVisible(false);
        Append(new CCmdSetVisibility(last, true, kLastFrost));
        Append(new CCmdPlayOneShotEffect(last, kLastFrost));
    }
    PushCrystals(user->GetCellPosition(), pixel);
    // Queued on this object rather than run now, so that the floor freezes in the middle of the
    // burst.
    Append(new CCmdCallFunction(RunnableMethod<GlacialBurst>::Create(this, &GlacialBurst::FreezeFloor),
                                kFreezeTime));
    // The targets flinch with the freezing, more than two seconds before the impact shows their
    // damage.
    for (IGameObj* target : GetAffected()) {
        Append(new CCmdDamageAnim(target, false, kFreezeTime));
    }
    Append(new CCmdIdleAnim(user, kImpactTime, true));
    PushCameraFollow(GetMap()->GetPlayer(), kImpactTime);
    // Relies on results and targets sharing their index, so neither list may be sorted or thinned
    // between Prepare and here.
    for (std::size_t i = 0; i < results_.size(); ++i) {
        PushTargetImpact(GetAffected()[i], results_[i]);
    }
    PushLogMessage("フロア内すべての水路と薬が凍った！", false, kReportTime);
    Append(new CCmdCallFunction(RunnableMethod<GlacialBurst>::Create(this, &GlacialBurst::ReportTargets),
                                kReportTime));
}

// Offsets are taken from the user's pixel position at the cast. A crystal whose effect cannot be
// made is skipped without touching the others.
void GlacialBurst::PushCrystals(TaPoint cell, const std::array<float, 2>& origin) {
    constexpr float kDegree = std::numbers::pi_v<float> / 180;
    for (const Crystal& row : kCrystals) {
        IGameObj* crystal = CreateEffectAt(cell, eEffectType::Total_frost3, 0, 50, 50);
        if (crystal == nullptr) {
            continue;
        }
        crystal->SetPixelPosition(origin[0] + static_cast<float>(row.dx),
                                  origin[1] + static_cast<float>(row.dy));
        crystal->SetAnchor(0.5f, 0.5f);
        crystal->SetPriority(static_cast<eGameObjPriority>(3));
        crystal->SetRotation(static_cast<float>(row.degrees) * kDegree);
        crystal->SetVisible(false);
        // Frame 47 gives 47 / 30 + 0.6 = 2.17 seconds. The last row, frame 111, starts at 4.3 and
        // is gone by 4.43, before the impact at 4.6.
        const float start = static_cast<float>(row.frame) / kCrystalFrames + kBurstStart;
        const float size = static_cast<float>(row.sizePercent) / 100;
        Append(new CCmdSetVisibility(crystal, true, start));
        Append(new CCmdPlayEffect(crystal, nullptr, false, start, start + kCrystalLife));
        // Growing takes the first half of the crystal's life and shrinking the second; both meet
        // at start + kCrystalGrow, so the size does not jump.
        Append(new CCmdScaling(crystal, {0, 0}, {size, size}, start, start + kCrystalGrow, 0));
        Append(new CCmdScaling(crystal, {size, size}, {0, 0}, start + kCrystalGrow, start + kCrystalLife, 0));
    }
}

// All targets share one impact time. Only the flash depends on the effect being made; voice,
// sound, damage call and message are queued regardless.
void GlacialBurst::PushTargetImpact(IGameObj* target, const DamageResult& result) {
    if (IGameObj* impact = CreateEffectOn(*target, eEffectType::speca_Hit, kImpactScale, 50, 50)) {
        const std::array<float, 2> pixel = target->GetPixelPosition();
        impact->SetAnchor(0.5f, 0.5f);
        impact->SetPixelPosition(pixel[0], pixel[1] - kImpactLift);
        Append(new CCmdPlayOneShotEffect(impact, kImpactTime));
    }
    Append(new CCmdSystemVoice(target, 1, kImpactTime, false, false));
    Append(new CCmdPlaySE(kImpactSound, kImpactTime));
    PushDamageCall(target, result, kImpactTime);
    PushLogMessage(Format("%sは<color = 255, 130, 140>%d</color>のダメージをうけた", NameOf(*target),
                          result.hitPointsLost),
                   false, kImpactTime);
}

void GlacialBurst::FreezeFloor() {
    FreezeDrugs();
    IceOverWater();
}

// Bags are frozen only for a Player among the targets. When a Friend casts, the player is on the
// same side and is no target, so that bag stays as it is, while drugs on the floor freeze in
// either case.
void GlacialBurst::FreezeDrugs() {
    for (IGameObj* object : GetAffected()) {
        const CActor* target = AsActor(object);
        if (target != nullptr && target->GetStatus().category == eActorCategory::Player) {
            FreezeDrugsOf(target->Inventory().Items());
        }
    }
    std::vector<IItemImpl*> lying;
    for (IGameObj* object : GetMap()->GetServices().objects->GetObjects(eGameObjType::Item)) {
        const auto* floorItem = dynamic_cast<const CItem*>(object);
        // A floor object that is no item or has no content is passed over, which keeps null out of
        // the recursive walk.
        if (floorItem != nullptr && floorItem->Content() != nullptr) {
            lying.push_back(floorItem->Content());
        }
    }
    FreezeDrugsOf(lying);
}

void GlacialBurst::IceOverWater() {
    CDungeonMap* map = GetMap();
    IMapLandforms* landforms = map->GetServices().landforms;
    // Gathered first: a puddle's removal changes the object list.
    std::vector<IGameObj*> puddles;
    for (IGameObj* feature : map->GetServices().objects->GetObjects(eGameObjType::Landform)) {
        if (landforms != nullptr && landforms->KindOf(*feature) == eLandformType::Puddle) {
            puddles.push_back(feature);
        }
    }
    for (int y = 0; y < map->GetHeight(); ++y) {
        for (int x = 0; x < map->GetWidth(); ++x) {
            const CCell* cell = map->GetCell(x, y);
            // A Water cell that already holds a landform keeps it, including a puddle, which is
            // left to the loop below.
            if (cell->GetKind() == eCellType::Water && cell->GetOccupant(eGameObjType::Landform) == nullptr) {
                map->CreateLandform(eLandformType::Icicle, {x, y}, RPForce);
            }
        }
    }
    for (IGameObj* puddle : puddles) {
        const TaPoint at = puddle->GetCellPosition();
        const CCell* cell = map->GetCell(at.x, at.y);
        // A puddle with an actor standing on it stays a puddle. The landform service needs no
        // check here: without it no puddle was gathered and the loop does not run.
        if (cell != nullptr && cell->GetOccupant(eGameObjType::Actor) == nullptr) {
            // The icicle takes the puddle's cell, or is dropped when it cannot stand there.
            landforms->RemoveItself(*puddle);
            map->CreateLandform(eLandformType::Icicle, at, 0);
        }
    }
}

// Judges by the hit points at report time, half a second after the impact. Survivors go back to
// their normal motion in the direction they face, and the fallen are handed on with this attack's
// kind and the stored visibility.
void GlacialBurst::ReportTargets() {
    for (const DamageResult& result : results_) {
        CActor* target = AsActor(result.target);
        if (target == nullptr) {
            continue;
        }
        if (target->GetStatus().hitPoints > 0) {
            target->ChangeMotion(target->GetStatus().facing);
        } else {
            FileIceDeath(target, GetUser(), result.visible, kKind);
        }
    }
    // The user is released from the casting pose last, and must still exist when this queued call
    // runs.
    GetUser()->ChangeMotion(GetUser()->GetStatus().facing);
}
