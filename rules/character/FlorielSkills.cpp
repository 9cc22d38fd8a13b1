/*
 * Carries out two area skills of one shape: GrainBlessing heals, cures and strengthens allies, and
 * WonderBerry lays ailments on opponents. The constructors fix range, use rate and strength from
 * category and rank. On execution CollectAround gathers the living actors in reach into
 * Affected(), and the skill works through that list, either queuing commands against a timeline or
 * acting at once and logging. Both shown versions fall back to the hidden one when there is no
 * command controller.
 */
#include "rules/character/FlorielSkills.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/condition/ConditionTable.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "map/DungeonMap.h"
#include "map/Effect.h"
#include "map/GameObjManager.h"
#include "map/MapServices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "talos/Graphics/SpriteDraw.h"
#include "talos/System/Delegator.h"
#include "world/DungeonCamera.h"

namespace {

constexpr int kBossLevel = 4;
constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr float kCast = 0.26666668f;
constexpr float kBlessingEnd = 0.99523807f;
constexpr float kBerryHurt = 0.4666667f;
constexpr float kBerryIdle = 1.0666667f;
constexpr float kBerryLands = 1.352381f;
constexpr int kRollPercent = 25;
constexpr int kUnhingedPercent = 10;
constexpr int kHiddenHealPercent = 30;
constexpr int kPartyHealPercent = 15;

// Six entries for ranks 0 to 5, read through Row. A boss is looked up as 4 where LevelOf is used,
// so its heal percentage is 60 and its berry draws from all five ailments.
constexpr std::array<int, 6> kHostileBlessingRate = {0, 25, 25, 50, 50, 50};
constexpr std::array<int, 6> kPartyMinimumHeal = {15, 15, 15, 25, 50, 50};
constexpr std::array<int, 6> kHostileMinimumHeal = {10, 10, 30, 75, 100, 100};
constexpr std::array<int, 6> kHostileHealPercent = {20, 20, 40, 60, 60, 60};
constexpr std::array<int, 6> kBerryRange = {1, 2, 3, 4, 5, 5};
constexpr std::array<int, 6> kBerryChoices = {2, 2, 2, 3, 5, 5};
// The order counts: DrawAilment picks among the first entries, so with 2 choices it is Drunk or
// Confusion, and Melancholic joins at 3.
constexpr std::array<int, 5> kAilments = {eConditionType::Drunk, eConditionType::Confusion,
                                          eConditionType::Melancholic, eConditionType::Weaken,
                                          eConditionType::Soften};

constexpr const char* kAlliesHealedLine = "%sの近くにいる仲間たちは元気になった！";

bool IsPartySide(int category) {
    return category == eActorCategory::Player || category == eActorCategory::Friend;
}

bool IsHostileUser(int category) {
    return category == eActorCategory::Enemy || category == eActorCategory::Boss;
}

// The rank index the tables read: a boss always counts as index 4.
int LevelOf(int category, int rank) {
    return category == eActorCategory::Boss ? kBossLevel : std::clamp(rank, 0, 5);
}

std::size_t Row(int level) {
    return static_cast<std::size_t>(std::clamp(level, 0, 5));
}

// The format has to hold exactly one %s, filled with the display name; a line longer than 255
// bytes is cut off.
std::string Named(const char* format, const CActor& actor) {
    char line[256];
    std::snprintf(line, sizeof line, format, actor.GetDisplayName());
    return line;
}

// The remainder is below 100, so 25 percent passes on 0 to 24.
bool Rolls(int percent) {
    return static_cast<int>(GetActorWorld().GetRandom().Next() % 100) < percent;
}

// Whether a living actor other than the user, on the user's side or against it, stands in reach.
template <class Accept>
void CollectAround(const CAttackMethod& method, CActor& user, std::vector<IGameObj*>& out, Accept accept) {
    out.clear();
    const CDungeonMap* map = method.GetMap();
    const CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    if (objects == nullptr) {
        return;
    }
    for (IGameObj* object : objects->GetObjects(eGameObjType::Actor)) {
        const CActor* actor = AsActor(object);
        if (actor != &user && actor->GetStatus().hitPoints > 0 && accept(*actor) &&
            method.IsInRange(actor, &user)) {
            out.push_back(object);
        }
    }
}

// Whether the user, or one of the actors the skill would reach, is seen.
bool UserOrReachedSeen(const CAttackMethod& method, const std::vector<IGameObj*>& reached,
                       bool (*seen)(const IGameObj&)) {
    const CActor* user = method.GetUser();
    if (user != nullptr && seen(*user)) {
        return true;
    }
    return std::any_of(reached.begin(), reached.end(),
                       [seen](const IGameObj* actor) { return seen(*actor); });
}

void PlayEffectOnce(CCommandController& commands, IGameObj* effect, float at) {
    if (effect != nullptr) {
        commands.Append(new CCmdPlayOneShotEffect(effect, at));
    }
}

}  // namespace

// Outside the boss case the range is the rank but at least 2, so rank 1 has range 2 and rank 4 has
// range 4.
GrainBlessing::GrainBlessing(int category, int rank) : level_(LevelOf(category, rank)) {
    hitKind = AttackFixed;
    rangeType = RangeDiamond;
    if (category == eActorCategory::Boss) {
        range = 5;
        useRate = 5;
        minimumHeal_ = 100;
    } else if (IsPartySide(category)) {
        range = std::max(rank, 2);
        useRate = 2;
        minimumHeal_ = kPartyMinimumHeal[Row(rank)];
    } else {
        range = std::max(rank, 2);
        useRate = kHostileBlessingRate[Row(rank)];
        minimumHeal_ = kHostileMinimumHeal[Row(rank)];
    }
    fixedPower = minimumHeal_;
}

// A wounded living ally always qualifies. One at full health qualifies only for an Enemy or Boss
// user, and only while it lacks a condition that Strengthen could give at this level, so the skill
// is not spent on someone it cannot help.
bool GrainBlessing::CanTarget(CActor* user, IGameObj* target) const {
    const CActor* ally = AsActor(target);
    if (user == nullptr || ally == nullptr || ally == user || ally->GetStatus().hitPoints == 0 ||
        !user->IsSameSide(*ally)) {
        return false;
    }
    const ActorStatus& status = ally->GetStatus();
    if (status.hitPoints < status.maxHitPoints) {
        return true;
    }
    if (!IsHostileUser(user->GetStatus().category)) {
        return false;
    }
    const int s = level_;
    // Strong belongs to level 2 and to 4 and up, Quick to 3 and up, Unhinged to 2 and up for Enemy
    // allies. These cases go hand in hand with Strengthen and must change with it. At level 3 an
    // ally at full health that has Quick is no target, unless it is an Enemy without Unhinged.
    return ((s == 2 || s >= 4) && !ally->HasCondition(eConditionType::Strong)) ||
           (s >= 3 && !ally->HasCondition(eConditionType::Quick)) ||
           (s >= 2 && status.category == eActorCategory::Enemy &&
            !ally->HasCondition(eConditionType::Unhinged));
}

// Asks for side, life and reach but not CanTarget, so allies at full health are served as well
// once the skill is used.
void GrainBlessing::CollectAllies() {
    CActor& user = *GetUser();
    CollectAround(*this, user, Affected(), [&user](const CActor& actor) { return user.IsSameSide(actor); });
}

bool GrainBlessing::IsShown() const {
    std::vector<IGameObj*> allies;
    CActor* user = GetUser();
    if (user == nullptr) {
        return false;
    }
    CollectAround(*this, *user, allies, [user](const CActor& actor) { return user->IsSameSide(actor); });
    return UserOrReachedSeen(*this, allies, [](const IGameObj& object) { return ::IsSeen(object); });
}

// An integer percentage with a floor: at 15 percent and a minimum of 15, 130 maximum hit points
// give 19, while 50 give 7 and are raised to 15.
int GrainBlessing::HealAmount(const CActor& ally, int percent) const {
    return std::max(ally.GetStatus().maxHitPoints * percent / 100, minimumHeal_);
}

// Gives extra conditions by level; below level 2 nothing happens. The hurt argument must tell the
// state before the heal, since a wounded ally has to win a roll while one at full health needs
// none.
void GrainBlessing::Strengthen(CActor& ally, bool hurt, bool shown, bool several) {
    CActor* user = GetUser();
    auto apply = [&](int condition) {
        if (shown) {
            ApplyDamageWithCommands(*GetCommands(), user, &ally, AttackFixed, kKind, condition, -1,
                                    kBlessingEnd, false, several);
        } else {
            ApplyDamageAndLog(user, &ally, AttackFixed, kKind, condition, -1, several);
        }
    };
    // For an ally at full health the roll is skipped entirely and no random number is drawn.
    auto passes = [hurt](int percent) { return !hurt || Rolls(percent); };
    if (level_ == 2 && passes(kRollPercent)) {
        apply(eConditionType::Strong);
    } else if (level_ == 3 && passes(kRollPercent)) {
        apply(eConditionType::Quick);
    } else if (level_ >= 4 && passes(kRollPercent)) {
        // One roll decides both: at level 4 and above a wounded ally is given Strong and Quick
        // together or neither.
        apply(eConditionType::Strong);
        apply(eConditionType::Quick);
    }
    if (IsHostileUser(ally.GetStatus().category) && level_ >= 2 && passes(kUnhingedPercent)) {
        apply(eConditionType::Unhinged);
    }
}

// A null actor is ignored. However many ailments are removed, at most one line is posted, and none
// if there was nothing to cure.
void GrainBlessing::CureAilments(CActor* actor, bool backlogOnly) {
    if (actor == nullptr) {
        return;
    }
    ConditionController& conditions = actor->GetConditions();
    bool cured = false;
    for (int type = 0; type < eConditionType::MaxCondition; ++type) {
        if (conditions.IsActive(type) && IsAilment(type)) {
            conditions.RemoveCondition(type);
            cured = true;
        }
    }
    if (cured) {
        PostMessage(Named("%sの状態異常は回復した！", *actor), backlogOnly);
    }
}

void GrainBlessing::ExecuteShown() {
    if (GetCommands() == nullptr) {
        ExecuteHidden();
        return;
    }
    CollectAllies();
    CActor* user = GetUser();
    CCommandController& commands = *GetCommands();
    // From two allies on, a shared closing line is added, and the flag is passed down to the steps
    // for each ally.
    const bool several = GetAffected().size() >= 2;
    // The shown heal depends on the side: 15 percent for party users, 20 to 60 by level for the
    // others. ExecuteHidden uses 30 percent for both.
    const int percent =
        IsPartySide(user->GetStatus().category) ? kPartyHealPercent : kHostileHealPercent[Row(level_)];
    PushCameraFollow(user, 0);
    PushLogMessage(Named("%sの恵技「実りの穀雨シャワー」！！", *user), false, 0);
    PushHitEffect(user, &commands, eEffectType::hatsudoB, 0);
    Append(new CCmdPlayAnim(user, kCastingClip, false, kCast));
    Append(new CCmdIdleAnim(user, kBlessingEnd, true));
    Append(new CCmdSystemVoice(user, kSkillVoice, kCast, false, false));
    PlayEffectOnce(commands, CreateEffectOn(*user, eEffectType::GrainBlessingEffects, 8.1f, 50, 6), kCast);
    Append(new CCmdPlaySE(eSEType::SE0608, kCast));
    PushCameraFollow(GetMap() != nullptr ? GetMap()->GetPlayer() : nullptr, kBlessingEnd);
    for (IGameObj* object : GetAffected()) {
        CActor& ally = *AsActor(object);
        PushStopDashCall(&ally, 0);
        Append(new CCmdIdleAnim(&ally, kBlessingEnd, true));
        PlayEffectOnce(commands, CreateEffectOn(ally, eEffectType::Gyokuro, 2, 50, -20), kBlessingEnd);
        Append(new CCmdPlaySE(eSEType::SE0658, kBlessingEnd));
        // Noted before the heal is issued, as Strengthen afterwards needs the earlier state.
        const bool hurt = ally.GetStatus().hitPoints < ally.GetStatus().maxHitPoints;
        ApplyFixedHealWithCommands(&ally, commands, user, AttackFixed, kKind, HealAmount(ally, percent),
                                   kBlessingEnd, several);
        // Queued and not called directly, so that the ailments disappear along with the heal and
        // not while the scene is still being put together.
        Append(new CCmdCallFunction(
            RunnableFunctoin<CActor*, bool>::Create(&GrainBlessing::CureAilments, &ally, several),
            kBlessingEnd));
        Strengthen(ally, hurt, true, several);
    }
    if (several) {
        PushLogMessage(Named(kAlliesHealedLine, *user), false, kBlessingEnd);
    }
}

void GrainBlessing::ExecuteHidden() {
    CollectAllies();
    CActor* user = GetUser();
    const bool several = GetAffected().size() >= 2;
    PostMessage(Named("%sの恵技「実りの穀雨シャワー」！！", *user), false);
    for (IGameObj* object : GetAffected()) {
        CActor& ally = *AsActor(object);
        const bool hurt = ally.GetStatus().hitPoints < ally.GetStatus().maxHitPoints;
        ApplyFixedHealAndLog(&ally, user, AttackFixed, kKind, HealAmount(ally, kHiddenHealPercent));
        // Comes before Strengthen, so conditions given in this use are not examined by the cure.
        CureAilments(&ally, several);
        Strengthen(ally, hurt, false, several);
    }
    if (several) {
        PostMessage(Named(kAlliesHealedLine, *user), false);
    }
}

// A party user of rank 3 or more lays rank minus 1 ailments on each opponent, 2 at rank 3 and 3 at
// rank 4; other users lay 1. The range grows from 1 at rank 0 to 5 at rank 4, and a boss has 5 as
// well.
WonderBerry::WonderBerry(int category, int rank)
    : ailmentsEach_(IsPartySide(category) && rank >= 3 ? rank - 1 : 1),
      choices_(kBerryChoices[Row(LevelOf(category, rank))]) {
    hitKind = AttackFixed;
    rangeType = RangeDiamond;
    range = kBerryRange[Row(LevelOf(category, rank))];
    useRate = IsPartySide(category) ? 5 : 10;
}

bool WonderBerry::CanTarget(CActor* user, IGameObj* target) const {
    const CActor* opponent = AsActor(target);
    return user != nullptr && opponent != nullptr && opponent != user &&
           opponent->GetStatus().hitPoints > 0 && !user->IsSameSide(*opponent);
}

void WonderBerry::CollectOpponents() {
    CActor& user = *GetUser();
    CollectAround(*this, user, Affected(), [&user](const CActor& actor) { return !user.IsSameSide(actor); });
}

bool WonderBerry::IsShown() const {
    std::vector<IGameObj*> opponents;
    CActor* user = GetUser();
    if (user == nullptr) {
        return false;
    }
    CollectAround(*this, *user, opponents, [user](const CActor& actor) { return !user->IsSameSide(actor); });
    return UserOrReachedSeen(*this, opponents, [](const IGameObj& object) { return ::IsSeen(object); });
}

// The number of choices comes from kBerryChoices and lies between 2 and 5, so the division is
// never by zero and the index stays inside kAilments.
int WonderBerry::DrawAilment() const {
    const auto pick = GetActorWorld().GetRandom().Next() % static_cast<std::uint32_t>(choices_);
    return kAilments[pick];
}

void WonderBerry::ExecuteShown() {
    if (GetCommands() == nullptr) {
        ExecuteHidden();
        return;
    }
    CollectOpponents();
    CActor* user = GetUser();
    CCommandController& commands = *GetCommands();
    const bool several = GetAffected().size() >= 2;
    PushLogMessage(Named("%sの奇術「ワンダーベリー」！！", *user), false, 0);
    PushHitEffect(user, &commands, eEffectType::hatsudoY, 0);
    Append(new CCmdPlayAnim(user, GrainBlessing::kCastingClip, false, kCast));
    Append(new CCmdIdleAnim(user, kBerryIdle, true));
    Append(new CCmdSystemVoice(user, kSkillVoice, kCast, false, false));
    const CDungeonCamera* camera = GetCommandServices().camera;
    // The offsets below are added to the camera's origin, so the effect is placed relative to the
    // view and not to the user it was created on; without a camera the origin counts as (0, 0).
    const std::array<float, 2> corner = camera != nullptr ? camera->GetOrigin() : std::array<float, 2>{0, 0};
    if (auto* miracle = dynamic_cast<CEffect*>(CreateEffectOn(*user, eEffectType::kiseki, 1, 0, 0))) {
        miracle->SetScale(10.1f, 5.7f);
        miracle->SetPixelPosition(corner[0] + 641, corner[1] + 360);
        miracle->SetBlendMode(Talos::Graphics::kSpriteBlendScreen);
        PlayEffectOnce(commands, miracle, kCast);
    }
    Append(new CCmdPlaySE(eSEType::SE0608, kCast));
    for (IGameObj* object : GetAffected()) {
        PushStopDashCall(object, 0);
        Append(new CCmdDamageAnim(object, false, kBerryHurt));
        Append(new CCmdSystemVoice(object, kHurtVoice, kBerryHurt, false, false));
        Append(new CCmdIdleAnim(object, kBerryLands, true));
        // Each ailment is drawn on its own, so the same one can come up twice for one opponent.
        for (int n = 0; n < ailmentsEach_; ++n) {
            ApplyDamageWithCommands(commands, user, object, AttackFixed, kKind, DrawAilment(), -1,
                                    kBerryLands, false, several);
        }
    }
}

void WonderBerry::ExecuteHidden() {
    CollectOpponents();
    CActor* user = GetUser();
    const bool several = GetAffected().size() >= 2;
    PostMessage(Named("%sの奇術「ワンダーベリー」！！", *user), false);
    for (IGameObj* object : GetAffected()) {
        // Makes as many draws per opponent as the shown version, so going unseen does not change
        // how many ailments are dealt out.
        for (int n = 0; n < ailmentsEach_; ++n) {
            ApplyDamageAndLog(user, object, AttackFixed, kKind, DrawAilment(), -1, several);
        }
    }
}
