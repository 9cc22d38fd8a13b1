/*
 * Runs one behaviour in three ways, by the owner's category: a boss with a fixed skill rhythm, a
 * partner with one emergency skill on top of the ordinary choice, and other actors on the base
 * behaviour. DecideAttack puts a skill in chosenSkill_, and AttackStep then queues it or takes the
 * default step. Counters drive the boss's rhythm, while deaths reported to ForgetTarget and the
 * troop count lead to the war cry and the ban. formation_ differs by category: for the boss it is
 * the current formation, 0 to 3, for a partner a set of bits for formations already used.
 */
#include "rules/character/BossBressel.h"

#include <algorithm>
#include <memory>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "persist/Serializer.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/BresselCommands.h"
#include "rules/character/BresselStrikes.h"
#include "rules/character/FormationChange.h"
#include "rules/character/HackingCracking.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "world/DeadInfo.h"
#include "world/TurnOrder.h"

namespace {

constexpr int kWalkRate = 6;
constexpr int kPoseRate = 20;
constexpr int kPosePage = 4;
constexpr int kPoseFrames = 18;
constexpr int kOwnReaction = 4;
constexpr int kFarPlayer = 10;
// Paces the boss: the wave on every fifth decision, the renewal of Haisui, and the marks 5 and 10
// of the action counter.
constexpr int kRhythm = 5;

// The skills' use rate for a user of the player's side and for any other.
int RateFor(int category, int playerSide, int other) {
    // Relies on Friend and the categories ordered below it being the player's side.
    return category <= eActorCategory::Friend ? playerSide : other;
}

template <class Skill>
std::unique_ptr<Skill> Built(int useRate) {
    auto skill = std::make_unique<Skill>();
    skill->useRate = useRate;
    return skill;
}

}  // namespace

bool BossBressel::IsCategory(int category) const {
    return owner_.GetStatus().category == category;
}

void BossBressel::SetupAttackMethods() {
    for (int facing = 0; facing < 8; ++facing) {
        const int first = 4 * facing;
        owner_.SetClip(facing, SheetWalkClip({first, first + 1, first + 2, first + 3, first, first + 1,
                                              first + 2, first + 3},
                                             kWalkRate));
    }
    owner_.SetClip(BresselSkill::kCastClip, SheetPoseClip(FrameRun(kPoseFrames), kPoseRate, kPosePage));
    ClipRecord held = SheetPoseClip({kPoseFrames - 2, kPoseFrames - 1}, kPoseRate, kPosePage);
    held.repeat = -1;
    owner_.SetClip(BresselSkill::kHeldClip, held);

    ClearAttackMethods();
    const int category = owner_.GetStatus().category;
    const int hackRate = RateFor(category, 1, 5);
    const int formationRate = RateFor(category, 1, 0);
    // A boss lacks this first method, so her ThunderAttack has index 0 and ShipuuJin 3, while a
    // partner's indexes are one higher. The Boss constants index methods_, so a method added,
    // dropped or moved here must be matched there.
    if (category != eActorCategory::Boss) {
        AddMethod(std::make_unique<BresselAttack>());
    }
    AddMethod(std::make_unique<ThunderAttack>());
    AddMethod(Built<Hacking>(hackRate));
    AddMethod(Built<Cracking>(hackRate));
    if (category != eActorCategory::Friend && category != eActorCategory::Boss) {
        return;
    }
    AddMethod(Built<ShipuuJin>(formationRate));
    AddMethod(Built<Hajyoutate>(formationRate));
    AddMethod(Built<Kyougeki>(formationRate));
    AddMethod(Built<Haisui>(formationRate));
    if (category == eActorCategory::Boss) {
        AddMethod(std::make_unique<BanAttack>());
        AddMethod(std::make_unique<ChillyWave>());
        AddMethod(std::make_unique<BresselWarCryOfBoarLord>());
        AddMethod(std::make_unique<BresselRevive>());
    }
}

// What is written depends on the category: 1 byte for a partner, 9 for a boss, nothing more for
// others. Loading must see the same category. The troop count is left out because OnAppear counts
// again.
void BossBressel::Serialize(Serializer& out) const {
    IActorImpl::Serialize(out);
    if (IsCategory(eActorCategory::Friend)) {
        out.WriteU8(formation_);
    } else if (IsCategory(eActorCategory::Boss)) {
        out.WriteU8(actionCounter_);
        out.WriteU8(decisionCounter_);
        out.WriteU8(formation_);
        out.WriteU8(warCries_);
        out.WriteU32(static_cast<std::uint32_t>(banTarget_));
        out.WriteU8(rearMoveDone_ ? 1 : 0);
    }
}

bool BossBressel::Deserialize(Deserializer& in) {
    if (!IActorImpl::Deserialize(in)) {
        return false;
    }
    if (IsCategory(eActorCategory::Friend)) {
        if (in.Remaining() < 1) {
            return false;
        }
        formation_ = in.ReadU8();
    } else if (IsCategory(eActorCategory::Boss)) {
        if (in.Remaining() < 4 + sizeof(std::uint32_t) + 1) {
            return false;
        }
        actionCounter_ = in.ReadU8();
        decisionCounter_ = in.ReadU8();
        formation_ = in.ReadU8();
        warCries_ = in.ReadU8();
        banTarget_ = static_cast<std::int32_t>(in.ReadU32());
        rearMoveDone_ = in.ReadU8() != 0;
        // This limit fits only the boss's formation_; a partner's holds bits and may reach 15.
        if (formation_ > 3 || warCries_ > kMostWarCries) {
            return false;
        }
    }
    OnAppear();
    return true;
}

void BossBressel::OnAppear() {
    if (IsCategory(eActorCategory::Boss)) {
        auras_.Wear();
    }
    CountTroops();
}

// Troops are the other actors of the Boss category with hit points left; the owner is never among
// them.
std::vector<CActor*> BossBressel::LivingTroops() const {
    std::vector<CActor*> troops;
    const CDungeonMap* map = GetMap();
    if (map == nullptr || map->GetServices().objects == nullptr) {
        return troops;
    }
    for (IGameObj* object : map->GetServices().objects->GetObjects(eGameObjType::Actor)) {
        CActor* actor = AsActor(object);
        if (actor != nullptr && actor != &owner_ && actor->GetStatus().category == eActorCategory::Boss &&
            actor->GetStatus().hitPoints > 0) {
            troops.push_back(actor);
        }
    }
    return troops;
}

void BossBressel::CountTroops() {
    // Capped because 256 would wrap to 0 in the byte and read as no troops left.
    troopCount_ = static_cast<std::uint8_t>(std::min<std::size_t>(LivingTroops().size(), 255));
}

bool BossBressel::Queue(int method, CActor* target) {
    IBehaviorActions* actions = GetBehaviorServices().actions;
    if (actions == nullptr || method < 0 || method >= static_cast<int>(methods_.size())) {
        return false;
    }
    return actions->PushAttack(owner_, target, *methods_[static_cast<std::size_t>(method)]);
}

void BossBressel::OnUpkeep() {
    // True at decision counts 1, 6, 11 and so on.
    if (IsCategory(eActorCategory::Boss) && decisionCounter_ % kRhythm == 1) {
        Queue(BossChillyWave);
    }
}

int BossBressel::DecideAttack() {
    if (IsCategory(eActorCategory::Friend)) {
        const auto& status = owner_.GetStatus();
        // Multiplying avoids the rounding of a division: with a maximum of 100, 33 passes (99) and
        // 34 does not (102). Bit 8 keeps her from choosing the skill again.
        if (GetChosenCandidate() != nullptr && (formation_ & 8) == 0 &&
            3 * status.hitPoints <= status.maxHitPoints) {
            chosenSkill_ = kPartnerHaisui;
            return 1;
        }
        return -1;
    }
    return IsCategory(eActorCategory::Boss) ? DecideAsBoss() : -1;
}

// The order of the tests is their priority: a pending ban, the opening at count 0, the number of
// troops, then the count itself. With -1, chosenSkill_ stays empty and AttackAsBoss takes the
// default step.
int BossBressel::DecideAsBoss() {
    ++decisionCounter_;
    chosenSkill_ = -1;
    if (banTarget_ >= 0) {
        chosenSkill_ = BossBan;
        return 1;
    }
    if (actionCounter_ == 0) {
        chosenSkill_ = BossShipuuJin;
        formation_ = 0;
        CountTroops();
        return 1;
    }
    if (troopCount_ == 0) {
        return -1;
    }
    if (troopCount_ < 5) {
        // Already in Haisui, she renews it only at counts divisible by 5, such as 10 or 15.
        if (formation_ == 3 && actionCounter_ % kRhythm != 0) {
            return -1;
        }
        chosenSkill_ = BossHaisui;
        formation_ = 3;
        return 1;
    }
    if (actionCounter_ == kRhythm) {
        const bool defend = GetActorWorld().GetRandom().NextBool();
        chosenSkill_ = defend ? BossHajyoutate : BossKyougeki;
        formation_ = defend ? 1 : 2;
        return 1;
    }
    if (actionCounter_ < 2 * kRhythm) {
        return -1;
    }
    // The rhythm starts over. Queuing the formation raises the count to 1, so the opening at 0 is
    // not repeated; if the war cry takes this step instead, the count stays 0 and the opening can
    // come again.
    actionCounter_ = 0;
    const IGameObj* player = GetMap() != nullptr ? GetMap()->GetPlayer() : nullptr;
    if (player != nullptr && GetDistance(player->GetCellPosition(), owner_.GetCellPosition()) >= kFarPlayer) {
        chosenSkill_ = BossShipuuJin;
        formation_ = 0;
    } else if (formation_ == 2) {
        chosenSkill_ = BossHajyoutate;
        formation_ = 1;
    } else {
        chosenSkill_ = BossKyougeki;
        formation_ = 2;
    }
    return 1;
}

bool BossBressel::MoveStep() {
    // Steps and attacks share the count, so the rhythm goes on while she only walks.
    ++actionCounter_;
    return IActorImpl::MoveStep();
}

bool BossBressel::AttackStep() {
    if (IsCategory(eActorCategory::Friend)) {
        return AttackAsPartner();
    }
    return IsCategory(eActorCategory::Boss) ? AttackAsBoss() : IActorImpl::AttackStep();
}

bool BossBressel::AttackAsPartner() {
    if (chosenSkill_ == kPartnerHaisui) {
        chosenSkill_ = -1;
        for (std::size_t i = 0; i < methods_.size(); ++i) {
            if (methods_[i]->GetKind() == Haisui::kKind) {
                formation_ |= 8;
                return Queue(static_cast<int>(i));
            }
        }
    }
    chosenSkill_ = -1;
    const CAttackMethod* chosen = GetChosenMethod();
    if (!IActorImpl::AttackStep()) {
        return false;
    }
    if (chosen != nullptr && chosen->GetKind() >= ShipuuJin::kKind && chosen->GetKind() <= Haisui::kKind) {
        // ShipuuJin sets bit 1 and each later kind the next; Haisui, three kinds on, sets the 8
        // that DecideAttack tests. This waits for the base step to succeed.
        formation_ |= static_cast<std::uint8_t>(1 << (chosen->GetKind() - ShipuuJin::kKind));
    }
    return true;
}

bool BossBressel::AttackAsBoss() {
    const int before = troopCount_;
    CountTroops();
    // Losses are those since the last count, not since the start: 9 troops before and 6 now make
    // 3. The war cry goes ahead of the chosen skill, which the next DecideAsBoss clears.
    if (warCries_ < kMostWarCries && before >= troopCount_ + kWarCryLosses) {
        ++warCries_;
        if (rememberedPartner_ >= 0) {
            banTarget_ = rememberedPartner_;
        }
        return Queue(BossWarCry);
    }
    // A ban whose target is gone clears chosenSkill_, so control falls through to the default step
    // below.
    if (chosenSkill_ == BossBan && BanChosenTarget()) {
        return true;
    }
    if (chosenSkill_ < 0) {
        return DefaultBossStep();
    }
    const int skill = chosenSkill_;
    if (skill >= BossShipuuJin && skill <= BossHaisui) {
        ++actionCounter_;
    }
    chosenSkill_ = -1;
    return Queue(skill);
}

bool BossBressel::BanChosenTarget() {
    const CDungeonMap* map = GetMap();
    IGameObj* object = map != nullptr && map->GetServices().objects != nullptr
                           ? map->GetServices().objects->FindObject(banTarget_)
                           : nullptr;
    // The object is looked up before its id is wiped here. The marks are cleared even when no
    // partner is found, so a missing one is not sought again.
    rememberedPartner_ = -1;
    bestKillBatch_ = 0;
    chosenSkill_ = -1;
    banTarget_ = -1;
    CActor* partner = AsActor(object);
    return partner != nullptr && Queue(BossBan, partner);
}

bool BossBressel::DefaultBossStep() {
    const TargetCandidate* candidate = GetChosenCandidate();
    // The ordinary choice may ban the same partner; dropping the marks then keeps her from banning
    // that one a second time for the same kills.
    if (GetChosenMethod() == methods_[BossBan].get() && candidate != nullptr && candidate->actor != nullptr) {
        if (candidate->actor->GetId() == rememberedPartner_) {
            rememberedPartner_ = -1;
            bestKillBatch_ = 0;
        }
        if (candidate->actor->GetId() == banTarget_) {
            banTarget_ = -1;
        }
    }
    ++actionCounter_;
    return IActorImpl::AttackStep();
}

bool BossBressel::OnDying(const DeadInfo&) {
    if (!IsCategory(eActorCategory::Boss)) {
        return true;
    }
    const std::vector<CActor*> troops = LivingTroops();
    if (troops.empty()) {
        return true;
    }
    CActor* chosen = troops[GetActorWorld().GetRandom().Next() % troops.size()];
    if (!Queue(BossRevive, chosen)) {
        return true;
    }
    // The chosen troop comes off the count now, so that its fall would not also count toward the
    // war cry.
    if (troopCount_ > 0) {
        --troopCount_;
    }
    return false;
}

void BossBressel::ForgetTarget(std::vector<DeadInfo>& deaths) {
    IActorImpl::ForgetTarget(deaths);
    if (!IsCategory(eActorCategory::Boss)) {
        return;
    }
    for (const DeadInfo& death : deaths) {
        const CActor* victim = AsActor(death.victim);
        const CActor* killer = AsActor(death.killer);
        // The size of the whole batch decides, whoever made the other kills. Only a larger one
        // replaces the memory: after 3 deaths, another 3 change nothing and 4 do.
        if (victim != nullptr && killer != nullptr && victim->GetStatus().category == eActorCategory::Boss &&
            killer->GetStatus().category == eActorCategory::Friend && deaths.size() > bestKillBatch_) {
            rememberedPartner_ = killer->GetId();
            bestKillBatch_ = static_cast<std::uint8_t>(std::min<std::size_t>(deaths.size(), 255));
        }
        if (death.victim != nullptr && death.victim->GetId() == rememberedPartner_) {
            rememberedPartner_ = -1;
            bestKillBatch_ = 0;
        }
        if (death.victim != nullptr && death.victim->GetId() == banTarget_) {
            banTarget_ = -1;
        }
    }
}

bool BossBressel::OnCounter(const TurnReaction& reaction) {
    if (!IsCategory(eActorCategory::Boss) || reaction.method == nullptr) {
        return false;
    }
    // Compares addresses, so a reaction naming a method outside her own list is refused.
    const bool listed = std::any_of(methods_.begin(), methods_.end(),
                                    [&](const auto& method) { return method.get() == reaction.method; });
    IBehaviorActions* actions = GetBehaviorServices().actions;
    if (!listed || actions == nullptr) {
        return false;
    }
    actions->PushAttack(owner_, nullptr, *reaction.method);
    formation_ = 0;
    return true;
}

void BossBressel::OnAttacked(const AttackInfo&, DamageResult& result) {
    // A hit that costs all her hit points sets off nothing: with 40 left, a loss of 39 reacts and
    // 40 does not. The size test covers the index used below.
    if (!IsCategory(eActorCategory::Boss) || result.attackId != kPlanetJeqHit ||
        result.hitPointsLost >= owner_.GetStatus().hitPoints || methods_.size() <= BossShipuuJin) {
        return;
    }
    if (ITurnOrder* turns = CurrentTurnOrder()) {
        TurnReaction reaction;
        reaction.actor = &owner_;
        reaction.other = AsActor(result.attacker);
        reaction.kind = kOwnReaction;
        reaction.method = methods_[BossShipuuJin].get();
        turns->QueueReaction(reaction);
    }
}

// Count 0 makes the next boss decision the opening again. The auras return through OnAppear.
void BossBressel::ResetDecision() {
    auras_.TakeOff();
    actionCounter_ = 0;
    decisionCounter_ = 0;
    formation_ = 0;
    warCries_ = 0;
    troopCount_ = 0;
    bestKillBatch_ = 0;
    chosenSkill_ = -1;
    rememberedPartner_ = -1;
    banTarget_ = -1;
    IActorImpl::ResetDecision();
}
