/*
 * Carries out the formation skills in two phases. Preparing gathers the living allies in range,
 * and executing posts or animates the cry and then branches on the user's category. A Friend user
 * buffs those allies directly, while any other user queues a follow-up action that sets them down
 * around the user, strips some buffs and grants others. Both phases read the same affected list
 * and the same table row, picked by GetFormation, so the list has to stay as Prepare left it until
 * the follow-up has run. Haisui puts a one-time move of the user in front of the regrouping.
 */
#include "rules/character/FormationChange.h"

#include <algorithm>
#include <span>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/EffectTable.h"
#include "map/Shuffle.h"
#include "rules/action/CmdAction.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/knockback/BlowOutAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/BossBressel.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "talos/System/Delegator.h"
#include "world/DeadInfo.h"
#include "world/TurnOrder.h"

namespace {

using C = eConditionType;

// Passed with each condition on the Friend path; the regrouping passes -1 instead.
constexpr int kPartnerParameter = 6;
constexpr int kCastEffect = 70;
constexpr int kFormationSound = 158;
constexpr int kBannerSound = 162;
constexpr int kBurnSound = 163;
constexpr float kEffectScale = 8.1f;
// Seconds on the same timeline as kBannerStart (0.4867). The banner steps rely on the order start,
// turned 0.6267, full 0.7667, burn 1.0667, settled 1.3867, end 1.4067, since each scaling or turn
// begins where the one before it stops.
constexpr float kBurnStart = 1.0667f;
constexpr float kBannerTurned = 0.6267f;
constexpr float kBannerSettled = 1.3867f;
constexpr float kBannerEnd = 1.4067f;
constexpr float kBannerFull = 0.7667f;
// Radians: about -15.9 degrees here and -2 degrees for the nearly level pose.
constexpr float kBannerTilt = -0.27750733f;
constexpr float kBannerNearlyLevel = -0.034906585f;
constexpr int kBannerFramesPerName = 4;
constexpr int kEaseIn = 2;

// One row per formation. Conditions and lines run in the same order, one line for each condition.
// In every row removedBuffs and bossConditions share no entry, so the stripping step cannot take
// away what the formation grants; a new row should keep to that.
struct Formation {
    const char* cry;
    int effectA;
    int effectB;
    std::vector<int> partnerConditions;
    std::vector<const char*> partnerLines;
    std::vector<int> removedBuffs;
    std::vector<int> bossConditions;
    std::vector<const char*> bossLines;
};

// Indexed directly by GetFormation, so the rows must stay in the order 0 to 3. Built once, on the
// first call.
const std::array<Formation, 4>& Formations() {
    static const std::array<Formation, 4> table = {{
        {"%s「疾（はや）きこと風の如く！　疾風陣！！」",
         eEffectType::BossBressel_ShipuuJin,
         eEffectType::BossBressel_ShipuuJinBurn,
         {C::Quick},
         {"みんな倍速になった！"},
         {C::Strengthening, C::Hardening, C::Strong, C::Armor},
         {C::Quick2},
         {"みんな３倍速になった！"}},
        {"%s「動かざること山の如し！　波状盾の陣！！」",
         eEffectType::BossBressel_Hajyoutate,
         eEffectType::BossBressel_HajyoutateBurn,
         {C::Hardening, C::Armor},
         {"みんな防御力があがった！", "みんな雲の鎧をまとった！"},
         {C::Quick2, C::Strengthening, C::Strong},
         {C::Hardening, C::Armor},
         {"みんな防御力があがった！", "みんな雲の鎧をまとった！"}},
        {"%s「侵略すること火の如く！　強撃陣！！」",
         eEffectType::BossBressel_Kyougeki,
         eEffectType::BossBressel_KyougekiBurn,
         {C::Strong, C::Strengthening},
         {"みんな攻撃力がはねあがった！", "みんな攻撃力があがった！"},
         {C::Quick2, C::Hardening, C::Armor},
         {C::Strengthening, C::Strong},
         {"みんな攻撃力があがった！", "みんな攻撃力がはねあがった！"}},
        {"%s「いいですかみなさん！ここがこらえ時ですよ　背水の陣！！」",
         eEffectType::BossBressel_Haisui,
         eEffectType::BossBressel_HaisuiBurn,
         {C::Quick, C::Hardening, C::Strong, C::Armor},
         {"みんな倍速になった！", "みんな防御力があがった！", "みんな攻撃力がはねあがった！",
          "みんな雲の鎧をまとった！"},
         {C::Quick2},
         {C::Strengthening, C::Hardening, C::Strong, C::Armor},
         {"みんな攻撃力があがった！", "みんな防御力があがった！", "みんな攻撃力がはねあがった！",
          "みんな雲の鎧をまとった！"}},
    }};
    return table;
}

// A type without a table row counts as 0 seconds, so the cast then lasts only until kCastStart.
float EffectSeconds(int type) {
    const EffectRow* row = FindEffectRow(type);
    return row != nullptr ? row->Duration() : 0;
}

// Null when there is no user or when its implementation is another class, so callers test the
// result.
BossBressel* CommanderOf(const CActor* user) {
    return user != nullptr ? dynamic_cast<BossBressel*>(ActorImplOf(*user)) : nullptr;
}

}  // namespace

FormationChange::FormationChange() {
    hitKind = AttackFixed;
    rangeType = RangeInSight;
}

std::string FormationChange::CryOf(const CActor& user) const {
    return Format(Formations()[static_cast<std::size_t>(GetFormation())].cry, NameOf(user));
}

// The commander keeps its used formations as a bit mask. Formation 2 tests bit 1 << 2 = 4, so a
// mask of 5 (formations 0 and 2) refuses it while formation 1 is still allowed. The mask only
// restrains a Friend user.
bool FormationChange::CanUse(CActor* user) const {
    if (user == nullptr || user->GetStatus().type != eActorType::BossBressel) {
        return false;
    }
    const BossBressel* commander = CommanderOf(user);
    return user->GetStatus().category != eActorCategory::Friend || commander == nullptr ||
           (commander->GetFormation() & (1 << GetFormation())) == 0;
}

bool FormationChange::Prepare() {
    CollectLivingActors([this](const CActor& user, const CActor& other) {
        return user.IsSameSide(other) && IsInRange(&other, &user);
    });
    // PlaceTroops serves the allies in list order, so the shuffle decides who gets first pick of
    // the cells around the user. It draws from the world's own random source.
    ShuffleForward(std::span<IGameObj*>(Affected()), GetActorWorld().GetRandom());
    return true;
}

// Without a display or a command list the cry is only posted and the formation begins with no
// delay. Otherwise the user holds the cast pose until the first effect has run out, and that same
// moment is handed on as the delay: an effect of 1.5 seconds gives 1.5 + kCastStart.
void FormationChange::Execute() {
    CActor* user = GetUser();
    const std::string cry = CryOf(*user);
    if (!IsShownFlag() || GetCommands() == nullptr) {
        PostMessage(cry, false);
        BeginFormation(0);
        return;
    }
    const Formation& row = Formations()[static_cast<std::size_t>(GetFormation())];
    const float held = EffectSeconds(row.effectA) + kCastStart;
    PushCastOpening(cry, kCastEffect);
    PushFormationEffect(row.effectA, kCastStart, kFormationSound);
    Append(new CCmdPlayAnim(user, kHeldClip, false, CastEnd()));
    Append(new CCmdIdleAnim(user, held, true));
    PushBanner();
    PushFormationEffect(row.effectB, kBurnStart, kBurnSound);
    PushCameraToPlayer(held);
    BeginFormation(held);
}

// The sound is queued even when the effect could not be created.
void FormationChange::PushFormationEffect(int type, float at, int sound) {
    if (IGameObj* effect = UserCellEffect(type, kEffectScale)) {
        Append(new CCmdPlayOneShotEffect(effect, at));
    }
    Append(new CCmdPlaySE(sound, at));
}

// Unlike the formation effects, a banner that cannot be created takes its sound with it.
void FormationChange::PushBanner() {
    IGameObj* banner = UserCellEffect(kBanner, kEffectScale);
    if (banner == nullptr) {
        return;
    }
    banner->SetRotation(kBannerTilt);
    banner->SetAlpha(51);
    // The banner is paused on the picture of its formation, four frames apart: 0, 4, 8 or 12.
    Append(new CCmdPlayEffectPause(banner, kBannerStart, kBannerEnd, kBannerFramesPerName * GetFormation()));
    // It shrinks quickly from 8 to 3.385 while turning almost level, then eases to 3 and level
    // over the longer second stretch.
    Append(new CCmdScaling(banner, {8, 8}, {3.385f, 3.385f}, kBannerStart, kBannerTurned, kEaseIn));
    Append(new CCmdScaling(banner, {3.385f, 3.385f}, {3, 3}, kBannerTurned, kBannerSettled, kEaseIn));
    Append(new CCmdRotation(banner, kBannerTilt, kBannerNearlyLevel, kBannerStart, kBannerTurned, kEaseIn));
    Append(new CCmdRotation(banner, kBannerNearlyLevel, 0, kBannerTurned, kBannerSettled, kEaseIn));
    Append(new CCmdSetAlpha(banner, 51, 255, kBannerStart, kBannerFull));
    // The fade-out starts with the second effect and ends as the banner settles, before the pause
    // command ends at 1.4067.
    Append(new CCmdSetAlpha(banner, 255, 0, kBurnStart, kBannerSettled));
    Append(new CCmdPlaySE(kBannerSound, kBannerStart));
}

// Only the Friend path uses the delay. For other users the allies are lifted at once, not by a
// timed command, and the knock-backs are queued ahead of the regrouping.
void FormationChange::BeginFormation(float delay) {
    if (GetUser()->GetStatus().category == eActorCategory::Friend) {
        BuffAllies(delay);
        return;
    }
    GatherTroops();
    QueueRegrouping();
}

// Grants buffs without stripping any: removedBuffs plays no part for a Friend user.
void FormationChange::BuffAllies(float delay) {
    CActor* user = GetUser();
    const Formation& row = Formations()[static_cast<std::size_t>(GetFormation())];
    const bool shown = IsShownFlag() && GetCommands() != nullptr;
    for (IGameObj* ally : GetAffected()) {
        if (shown) {
            PushStopDashCall(ally, 0);
        }
        for (const int condition : row.partnerConditions) {
            if (shown) {
                ApplyDamageWithCommands(*GetCommands(), user, ally, AttackFixed, GetKind(), condition,
                                        kPartnerParameter, delay, false, false);
            } else {
                ApplyDamageAndLog(user, ally, AttackFixed, GetKind(), condition, kPartnerParameter, false);
            }
        }
    }
    // Written once per condition, not once per ally, and also when the affected list is empty.
    for (const char* line : row.partnerLines) {
        if (shown) {
            PushLogMessage(line, false, 0);
        } else {
            PostMessage(line, false);
        }
    }
}

void FormationChange::QueueRegrouping() {
    QueueBehaviorAction(new CCmdAction<FormationChange>(GetUser(), *this, &FormationChange::ApplyFormation));
}

// Lifting the allies first empties their cells before the neighbours are looked up.
void FormationChange::GatherTroops() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    for (IGameObj* ally : GetAffected()) {
        map->InactivateObject(*ally);
    }
    // One slot per direction, so the index of a slot is also the direction in which its actor is
    // thrown. An ally still standing there, one outside the affected list, is passed over by the
    // side check.
    std::array<IGameObj*, 8> around{};
    map->CollectAround(around, user->GetCellPosition(), static_cast<int>(eGameObjType::Actor));
    for (int direction = 0; direction < eDirectionType::MaxDirection; ++direction) {
        CActor* actor = AsActor(around[static_cast<std::size_t>(direction)]);
        if (actor == nullptr || user->IsSameSide(*actor)) {
            continue;
        }
        auto* knockBack = new CBlowOutAction(user, actor, direction, false);
        knockBack->hitKind = AttackFixed;
        knockBack->attackId = GetKind();
        knockBack->wallDamage = true;
        QueueBehaviorAction(knockBack);
    }
}

// Reads the user's cell when it runs, so after Haisui's move the allies gather around the new
// cell.
void FormationChange::PlaceTroops() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    // The longer side of the map lets the search reach across it from any cell: a 40 by 30 map
    // gives 40.
    const int reach = std::max(map->GetWidth(), map->GetHeight());
    for (IGameObj* object : GetAffected()) {
        CActor& ally = *AsActor(object);
        TaPoint cell;
        if (map->FindFreeCellAround(cell, ally, reach, user->GetCellPosition(), false)) {
            map->PlaceObject(cell.x, cell.y, ally);
            continue;
        }
        // No cell is left for it anywhere: it falls where it was lifted.
        map->InactivateObject(ally);
        // The hit points are set directly, with no damage result, so the death is reported to the
        // turn order by hand with the user as killer. With no current turn order, nothing is
        // reported.
        ally.GetConditions().ClearAll();
        ally.SetHitpoint(0);
        if (ITurnOrder* turns = CurrentTurnOrder()) {
            DeadInfo death;
            death.victim = &ally;
            death.killer = user;
            death.attackKind = AttackFixed;
            death.attackId = static_cast<std::int16_t>(GetKind());
            turns->AddDeadInfo(death);
        }
    }
}

void FormationChange::ClearOtherBuffs() {
    const Formation& row = Formations()[static_cast<std::size_t>(GetFormation())];
    for (IGameObj* object : GetAffected()) {
        CActor* ally = AsActor(object);
        for (const int buff : row.removedBuffs) {
            if (ally->HasCondition(buff)) {
                ally->GetConditions().RemoveCondition(buff);
            }
        }
    }
}

// Places first, strips next and buffs last, in both branches. The hidden branch does it all at
// once and returns false.
bool FormationChange::ApplyFormation(CCommandController& commands, IGameObj*) {
    CActor* user = GetUser();
    const Formation& row = Formations()[static_cast<std::size_t>(GetFormation())];
    if (!IsShownFlag()) {
        PlaceTroops();
        ClearOtherBuffs();
        for (IGameObj* ally : GetAffected()) {
            for (const int condition : row.bossConditions) {
                ApplyDamageAndLog(user, ally, AttackFixed, GetKind(), condition, -1, false);
            }
        }
        for (const char* line : row.bossLines) {
            PostMessage(line, false);
        }
        return false;
    }
    // Binds the skill to the follow-up action's own command list, so that the Append and Push
    // calls below go there and not to the list of the cast.
    Setup(user, GetTarget(), &commands);
    // These calls run later through this pointer, so the skill has to outlive the command list.
    Append(new CCmdCallFunction(RunnableMethod<FormationChange>::Create(this, &FormationChange::PlaceTroops),
                                0));
    Append(new CCmdCallFunction(
        RunnableMethod<FormationChange>::Create(this, &FormationChange::ClearOtherBuffs), 0));
    for (IGameObj* ally : GetAffected()) {
        PushStopDashCall(ally, 0);
        for (const int condition : row.bossConditions) {
            ApplyDamageWithCommands(commands, user, ally, AttackFixed, GetKind(), condition, -1, 0, false,
                                    false);
        }
    }
    for (const char* line : row.bossLines) {
        PushLogMessage(line, false, 0);
    }
    return true;
}

bool Haisui::Prepare() {
    // Cleared on every use, so that a later Haisui does not move the user to the cell of an
    // earlier one.
    rearCell_ = nullptr;
    if (BossBressel* commander = CommanderOf(GetUser());
        commander != nullptr && GetUser()->GetStatus().category == eActorCategory::Boss &&
        !commander->IsRearMoveDone()) {
        rearCell_ = ChooseRearCell();
        // Marked even when no cell was found, so the search is not repeated.
        commander->MarkRearMoveDone();
    }
    return FormationChange::Prepare();
}

// Scans downwards from row 1 and stops at the first row with an enterable cell, leaving out column
// 0 too. If row 1 has none and row 2 has three, a draw of 7 picks index 7 % 3 = 1 of row 2.
CCell* Haisui::ChooseRearCell() const {
    CDungeonMap* map = GetMap();
    const CActor* user = GetUser();
    if (map == nullptr || user == nullptr) {
        return nullptr;
    }
    for (int y = 1; y < map->GetHeight(); ++y) {
        std::vector<CCell*> row;
        for (int x = 1; x < map->GetWidth(); ++x) {
            CCell* cell = map->GetCell(x, y);
            if (CCell::CanEnter(cell, *user, *map, false)) {
                row.push_back(cell);
            }
        }
        if (!row.empty()) {
            return row[GetActorWorld().GetRandom().Next() % row.size()];
        }
    }
    return nullptr;
}

// A user who casts out of sight is still shown when the cell she will arrive on is visible.
bool Haisui::IsShown() const {
    const CDungeonMap* map = GetMap();
    if (rearCell_ != nullptr && map != nullptr &&
        map->IsVisible(*GetUser(), TaPoint{rearCell_->GetX(), rearCell_->GetY()})) {
        return true;
    }
    return FormationChange::IsShown();
}

// GatherTroops is not called here, so the allies stay on the map until PlaceTroops moves them.
void Haisui::BeginFormation(float delay) {
    if (GetUser()->GetStatus().category == eActorCategory::Friend) {
        BuffAllies(delay);
        return;
    }
    if (rearCell_ != nullptr) {
        if (IsShownFlag() && GetCommands() != nullptr) {
            // The move waits for the end of the cast; the cell is read when the command runs.
            Append(new CCmdCallFunction(RunnableMethod<Haisui>::Create(this, &Haisui::MoveUserToRearCell),
                                        delay));
        } else {
            MoveUserToRearCell();
        }
    }
    QueueRegrouping();
}

void Haisui::MoveUserToRearCell() {
    if (rearCell_ != nullptr) {
        TeleportActor(GetUser(), TaPoint{rearCell_->GetX(), rearCell_->GetY()});
    }
}
