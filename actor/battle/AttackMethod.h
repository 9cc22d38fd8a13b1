#pragma once
// The base of every attack and skill: the basic strike, shots, barrages, counters, spells and the
// characters' skills. A behaviour object owns a list of methods and picks one; the attack action then
// runs it in four steps: Setup, Prepare (targets, hit and damage rolls), IsShown, Execute (the
// presentation appended to the action's command list, or everything applied at once when unseen).
// The battle formulas read the numbers below; the builders append the poses, reactions, sounds,
// deferred calls and log lines that every method shares.

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "actor/battle/DamageRecords.h"
#include "talos/Primitive/Point.h"

class CActor;
class CCommandController;
class CDungeonMap;
class ICommand;
class IGameObj;
struct TargetCandidate;

// Hit kinds of a method (eAttackType).
enum eAttackType : int {
    AttackMelee = 0,
    AttackRanged = 1,
    AttackSkill = 2,
    AttackThrow = 3,
    AttackFixed = 4,
    AttackArrow = 5
};

// Bits of a method's flags: bit 0 passes the first actor on a line, bit 1 lets diagonal steps
// ignore wall corners (range types 0 and 1), bit 2 makes the hit ignore defence (damage kind 0).
enum eAttackMethodFlags : std::uint32_t {
    MethodPassesActors = 0x1,
    MethodIgnoresCorners = 0x2,
    MethodIgnoresDefence = 0x4,
};

// Whom a method reaches from its user.
enum eAttackRange : int {
    RangeAdjacent = 0,
    RangeLine = 1,
    RangeSquare = 2,
    RangeDiamond = 3,
    RangeInSight = 4,
    RangeAnywhere = 5,
};

class CAttackMethod {
public:
    // The largest reach: the room-aware reach test is skipped.
    static constexpr int kUnlimitedReach = INT_MAX;

    // The floor the method works on is the actor world's map at construction.
    CAttackMethod();
    CAttackMethod(const CAttackMethod&) = delete;
    CAttackMethod& operator=(const CAttackMethod&) = delete;
    virtual ~CAttackMethod() = default;

    // The method's kind id: 0 the basic attack, skills their own ids, item effects 183 and up.
    virtual int GetKind() const = 0;
    // Stores the user, the target (may be null) and the running action's command list.
    virtual void Setup(CActor* user, IGameObj* target, CCommandController* commands);
    // Collects targets and rolls every hit and its damage; false cancels the action.
    virtual bool Prepare() = 0;
    // Builds the presentation when shown, or applies every effect at once when not.
    virtual void Execute() = 0;
    // True when the user is the player or stands where the player sees it, else when the target or
    // any affected object does; false without a target.
    virtual bool IsShown() const;
    // The shown answer of skills that ask only where their user and target stand: true when the
    // player sees the user's cell, else the target's; being the player's own skill counts for nothing.
    bool IsUserOrTargetVisible() const;
    // The shown answer of skills that act on their user alone: true when the player sees the user's
    // cell (false without a map).
    bool IsUserVisible() const;
    // The shown answer of area skills: true when the player sees the user's cell or the cell of any
    // affected object.
    bool IsAreaShown() const;

    // The behaviour object's questions while it chooses a method and a target.
    virtual bool CanUse(CActor* user) const { return user != nullptr; }
    virtual bool CanTarget(CActor*, IGameObj*) const { return true; }
    virtual bool NeedsNoTarget() const { return false; }
    virtual bool SearchAllGroups() const { return false; }
    virtual bool AcceptsCandidate(const TargetCandidate&) const { return false; }

    // Whether the method reaches the target from the user, by range type (false for a missing one).
    bool IsInRange(const IGameObj* target, const IGameObj* user) const;
    // Turns actor a toward b; a bystander does not turn while blind, nor toward a stealthy b.
    void FaceTarget(IGameObj* a, IGameObj* b) const;
    // A hit on the player, or on a partner the player sees, tells the player to stop dashing.
    void StopPlayerDash(IGameObj* hit) const;
    // Puts the actor on the cell at once, as a placement does (no passability test), then lets it hear
    // of the rooms it left and entered and refreshes what the player or a partner sees from there.
    void PlaceActor(CActor* actor, TaPoint cell);
    // PlaceActor, then queues the actor as having stepped, so that the arrival cell's trap or terrain
    // reacts.
    void TeleportActor(CActor* actor, TaPoint cell);
    // Hands the result to the target when it is an actor.
    static void ApplyResultToTarget(IGameObj* target, const DamageResult& result);

    // --- builders: each appends to the method's command list; times are seconds from the start of
    // the action's presentation ---
    // The swing: an optional rush and sound, the voice (situation 0 for the basic attack, 3 for a
    // skill), the attack clip, and the standing pose again once the clip has played.
    void PushAttackPose(CActor* actor, bool rush, int clip, int sound, float at);
    // The hurt voice and pose of a struck actor.
    void PushDamageAnim(float at, CActor* actor);
    void PushMissSound(float at);
    void PushFaceCall(IGameObj* a, IGameObj* b, float at);
    // Only for a hit actor of the player's side.
    void PushStopDashCall(IGameObj* hit, float at);
    void PushDamageCall(IGameObj* target, const DamageResult& result, float at);
    void PushLogMessage(std::string_view text, bool backlogOnly, float at);
    // The camera follows the object from the time on (nothing without a camera or an object).
    void PushCameraFollow(const IGameObj* object, float at);

    void SetMap(CDungeonMap* map) { map_ = map; }
    // The map given at construction (or set), else the actor world's current one.
    CDungeonMap* GetMap() const;
    CActor* GetUser() const { return user_; }
    IGameObj* GetTarget() const { return target_; }
    CCommandController* GetCommands() const { return commands_; }
    const std::vector<IGameObj*>& GetAffected() const { return affected_; }
    bool IsShownFlag() const { return shown != 0; }

    int hitKind = AttackMelee;
    int damageKind = 0;
    int rangeType = RangeAdjacent;
    int range = 1;
    std::uint32_t flags = 0;
    int useRate = 0;
    int hitPercent = 100;
    int criticalPercent = 0;
    float power = 1.0f;
    float defenceScale = 1.0f;
    int fixedPower = 0;
    int reach = 1;
    // Set by the attack action: whether the picture is shown, and whether this is a counter attack.
    std::uint8_t shown = 0;
    bool counter = false;

protected:
    std::vector<IGameObj*>& Affected() { return affected_; }
    // Appends a command to the list; deleted when there is no list.
    void Append(ICommand* command);
    // Whether an object standing on the cell is seen by the player (true without a map).
    bool IsSeen(const IGameObj& object) const;

private:
    bool IsInLineRange(const IGameObj& target, const IGameObj& user) const;
    bool WithinReach(const IGameObj& target, const IGameObj& user) const;

    CDungeonMap* map_ = nullptr;
    CCommandController* commands_ = nullptr;
    CActor* user_ = nullptr;
    IGameObj* target_ = nullptr;
    std::vector<IGameObj*> affected_;
};

// The actor behind an object, or null for a missing object or one of another type.
CActor* AsActor(IGameObj* object);
const CActor* AsActor(const IGameObj* object);

// Writes the text at once into the backlog and, unless backlogOnly, into the on-screen log.
void PostMessage(std::string_view text, bool backlogOnly);
