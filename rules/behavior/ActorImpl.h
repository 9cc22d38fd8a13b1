#pragma once
// The behaviour object every actor owns: its attack methods (the basic attack first, then the
// skills), what its decisions are heading for (a target, a destination cell, a wander cell) and the
// three answers the controllers ask of it each turn: whether to attack rather than move
// (WillAttack), which attack on whom (ChooseAttack), and where to step (MoveStep). A character's
// class overrides the virtual operations for decisions and reactions of its own; this base is what
// every class inherits.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "actor/ActorBehavior.h"
#include "map/GameObj.h"
#include "map/NearOrigin.h"
#include "rules/behavior/PathSearch.h"
#include "talos/Primitive/Point.h"

class CActor;
class CAttackMethod;
class CCommandController;
class IItemImpl;
class IActorCanvas;
class CCell;
class CDungeonMap;
class GameObjList;
struct DeadInfo;

// An actor the last decision considered.
struct TargetCandidate {
    CActor* actor = nullptr;
    // 0 a hostile target, 1 a non-hostile one that a support skill may address.
    std::uint8_t flag = 0;
    // 1 when the actor is known only by a long-range sense, 0 when it is seen.
    std::uint8_t remote = 0;
};

// A valid target's classification: its flag and its priority group (0 most urgent … 2).
struct TargetClass {
    std::uint8_t flag = 0;
    int group = 2;
};

class IActorImpl : public IActorBehavior {
public:
    static constexpr int kGroupCount = 3;
    // The bytes of the saved decision memory.
    static constexpr int kRecordSize = 21;
    // The basic attack and one barrage for each of the four levels.
    static constexpr std::size_t kOwnBarrageListSize = 5;

    // A behaviour object of the actor on the current floor's map, with no methods and no memory.
    explicit IActorImpl(CActor& owner);
    IActorImpl(const IActorImpl&) = delete;
    IActorImpl& operator=(const IActorImpl&) = delete;
    ~IActorImpl() override;

    // The destination, the target id, the step count and the wander cell (21 bytes).
    void Serialize(Serializer& out) const override;
    // Forgets this turn's choice, then reads the record; a cell outside the map reads as none.
    // False (nothing read) when the record is short.
    bool Deserialize(Deserializer& in) override;

    // --- the character's slots (the base does nothing unless said) ---
    // Fills the method list, the basic attack first; every character class supplies it.
    void SetupAttackMethods() override {}
    // The actor was placed on the map.
    virtual void OnAppear() {}
    void Update(float) override {}
    // What the character draws behind its figure and in front of it, at its screen position.
    void DrawBehind(IActorCanvas&, float, float) override {}
    void DrawInFront(IActorCanvas&, float, float) override {}
    virtual void OnRoundStart() {}
    // The end of the actor's turn.
    void OnUpkeep() override {}
    // The class's own attack decision: −1 leaves it to the controller.
    virtual int DecideAttack() { return -1; }
    // Pushes a move toward the destination; false when there is no step.
    virtual bool MoveStep();
    // Pushes the chosen attack; false when nothing was chosen.
    virtual bool AttackStep();
    // Where the actor heads this turn; none to stand.
    virtual std::optional<TaPoint> GetDestination();
    // A new wander goal: an entrance of the room the actor stands in.
    virtual void PickWanderDestination();
    void AfterMove() override {}
    // The end of a damage result's application.
    void OnResultApplied(const DamageResult&) override {}
    // The actor falls; false averts the death.
    bool OnDying(const DeadInfo&) override { return true; }
    // Deaths of a round: the remembered target's death forgets the destination. A character that
    // takes a death off the list (a body carried away) removes its entry; that death is then not
    // processed.
    virtual void ForgetTarget(std::vector<DeadInfo>& deaths);
    // The remembered target and the way to it are forgotten (the actor was moved away).
    void ForgetCurrentTarget() { ForgetDestination(); }
    // The character's own reaction, queued by its hit reaction; false for none.
    bool OnCounter(const TurnReaction&) override { return false; }
    // Forgets the choice, the destination and the wander cell; the target id becomes 0 and the step
    // count stays.
    void ResetDecision() override;
    // A hit landed on the actor.
    void OnAttacked(const AttackInfo&, DamageResult&) override {}
    // Whether the item thrown at the actor is turned away, with `rangeLeft` cells of its flight
    // left, arriving `delay` seconds into the throw's presentation; false. A class that turns it
    // aside appends what it does to the commands and decides what becomes of the item.
    virtual bool DeflectThrownItem(CCommandController& /*commands*/, IItemImpl& /*item*/, int /*rangeLeft*/,
                                   float /*delay*/) {
        return false;
    }
    // The figure's rectangle at the pixel position for the clip's frame size and the draw scales.
    virtual ObjRect GetDrawRect(float x, float y, std::int16_t width, std::int16_t height) const;
    // True keeps every decision from choosing this actor.
    bool IsUntargetable() const override { return false; }
    // The character guards a shop; the run counts the guards beaten.
    virtual bool IsGuard() const { return false; }
    // Leading, the methods after the basic attack are the character's own barrages, one a barrage
    // level and the last one for the levels beyond, and the shared four are not added: by default a
    // list of the basic attack and four methods or more.
    virtual bool BringsOwnBarrages() const { return methods_.size() >= kOwnBarrageListSize; }
    // The player side's and the hostile side's view of another actor; false when it is no target.
    // A class that overrides either answers true from HasOwnTargetRule.
    virtual bool ClassifyAsAlly(TargetClass& out, const CActor& other) const;
    virtual bool ClassifyAsEnemy(TargetClass& out, const CActor& other) const;
    // Whether the class classifies targets its own way, so that it may take an actor the base rule
    // passes over: the search for targets then asks it of every actor, not only of the other side's.
    virtual bool HasOwnTargetRule() const { return false; }

    // --- the decisions ---
    // Lets go of every method (retired until the action queue is idle) and does what ResetDecision
    // does.
    void ClearAttackMethods() override;
    // The actor's judgement is disturbed (confused, blind, silenced …, or a partner wearing Seal).
    bool IsImpaired() const;
    bool IsValidTarget(const CActor& other, TargetClass& out) const;
    // Whether a target was chosen or a destination remembered.
    bool IsBusy() const override { return chosenCandidate_ != nullptr || destination_ != nullptr; }
    // 1 when the actor attacks this turn rather than moves; refreshes the candidates and the
    // destination memory.
    int WillAttack();
    // Sets the chosen method and candidate (either may stay null); a forced choice always takes a
    // skill when one can be used.
    void ChooseAttack(bool forceSkill);

    CActor& GetOwner() const { return owner_; }
    CDungeonMap* GetMap() const { return map_; }
    const std::vector<std::unique_ptr<CAttackMethod>>& GetMethods() const { return methods_; }
    void AddMethod(std::unique_ptr<CAttackMethod> method);
    const std::vector<TargetCandidate>& GetCandidates() const { return candidates_; }
    const TargetCandidate* GetChosenCandidate() const { return chosenCandidate_; }
    CAttackMethod* GetChosenMethod() const { return chosenMethod_; }
    const CCell* GetDestinationCell() const { return destination_; }
    std::int32_t GetTargetId() const { return targetId_; }
    std::uint8_t GetDestinationSteps() const { return destinationSteps_; }
    const CCell* GetWanderCell() const { return wanderCell_; }
    void SetWanderCell(const CCell* cell) { wanderCell_ = cell; }
    // The path context the movement routines search with.
    PathContext& GetPath() { return path_; }

protected:
    // The three groups' valid targets of the floor's actors, in the object manager's order.
    using Groups = std::array<std::vector<TargetCandidate>, kGroupCount>;
    // The only actors the base rule could take, from the list's side index: an unimpaired actor of
    // the hostile side takes only the player's side and scapegoats, one of the player's side only
    // the hostile. Null where every actor is asked: a class with its own rule, a confused, berserk or
    // scapegoat owner, a neutral one.
    const std::vector<CActor*>* BaseRuleCandidates(const GameObjList& actors) const;
    // Whether the actor sees the candidate (and through which cell), or knows of it from afar.
    struct Knowledge {
        bool seen = false;
        bool remote = false;
        const CCell* seenAt = nullptr;
    };
    // What the owner sees from where it stands, worked out once for a walk over the candidates.
    struct Viewpoint {
        // The owner's cell at the range of sight, 1.
        NearOrigin origin;
        bool seesFloor = false;
        bool telegnosis = false;
    };
    // The map is set.
    Viewpoint ViewpointOf() const;
    Knowledge KnowledgeOf(const CActor& candidate, const Viewpoint& from) const;
    // Empties the groups, keeping their storage, and fills them: with every valid target, or, given
    // a viewpoint, with only those the owner sees or knows of from it (asked first, as most of a
    // crowd is out of sight).
    void GatherCandidates(Groups& groups, const Viewpoint* knownFrom = nullptr) const;
    // The other actor into its group when it is a valid target (and known from the viewpoint given).
    void AddCandidate(CActor& other, Groups& groups, const Viewpoint* knownFrom) const;
    // The orb count of the amulet, and for a partner the skill factor 2 × UP + 4 − DOWN.
    int SkillFactor() const;
    void ForgetDestination();

    CActor& owner_;
    CDungeonMap* map_;
    std::vector<std::unique_ptr<CAttackMethod>> methods_;
    std::vector<TargetCandidate> candidates_;
    // The groups a decision gathers into, kept between decisions so that their storage is reused.
    Groups groups_;
    const TargetCandidate* chosenCandidate_ = nullptr;
    CAttackMethod* chosenMethod_ = nullptr;
    const CCell* destination_ = nullptr;
    std::int32_t targetId_ = -1;
    std::uint8_t destinationSteps_ = 0;
    const CCell* wanderCell_ = nullptr;
    PathContext path_;

private:
    // ChooseAttack's candidate pick and its options.
    struct Option {
        CAttackMethod* method = nullptr;
        const TargetCandidate* candidate = nullptr;
        int low = 0;
        int high = 0;
    };
    // Whether a method looks past the known candidates at a whole group (long reach, anywhere, or
    // every group).
    bool AnyMethodSearchesGroups() const;
    bool SelectGroupForAttack(const Groups& groups, int& selected);
    bool BasicReachesSomeone(const Groups& groups, int selected, bool impaired) const;
    int SkillWeightSum(const Groups& groups, int selected) const;
    bool Qualifies(const CAttackMethod& method, const TargetCandidate& candidate) const;
    const TargetCandidate* NearestQualifying(const CAttackMethod& method,
                                             const std::vector<TargetCandidate>& list) const;
};

// The whole behaviour object of the actor (null before it has one): every behaviour object is a
// character's class of IActorImpl, made by CreateActorBehavior.
IActorImpl* ActorImplOf(const CActor& actor);
