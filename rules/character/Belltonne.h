#pragma once
// The three musician sisters: Corvetta and Hadria each have a solo that puts one condition on
// everyone in sight; Tessamo leads, gathering the other two beside her with her own solo and
// starting their grand ensemble, in which all three stand playing (the floor's music changes) until
// a hurt or a disabling condition stops them. The skills are in BelltonneSkills.h.

#include <cstdint>
#include <memory>

#include "map/Effect.h"
#include "rules/behavior/ActorImpl.h"

class Belltonne : public IActorImpl {
public:
    enum PerformState : std::int32_t { Idle = 0, Performing = 1, Gathered = 2, StoppedForGood = 3 };
    static constexpr int kPerformClip = 25;

    using IActorImpl::IActorImpl;
    ~Belltonne() override;

    // The shared part: the list emptied, the howl first, the performing clip installed.
    void SetupAttackMethods() override;
    // The base record, then the performing state (4 bytes); a state outside 0–3 reads as idle, a
    // performing one gets her notes back.
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    void Update(float dt) override;
    void DrawInFront(IActorCanvas& canvas, float x, float y) override;
    int DecideAttack() override;
    bool AttackStep() override;
    void ResetDecision() override;
    void OnAttacked(const AttackInfo& attack, DamageResult& result) override;

    // From idle or gathered: the notes appear and she plays.
    virtual void BeginPerformance();
    virtual int GetNoteEffect() const = 0;
    // The howl's sound (eSEType bank number).
    virtual int GetHowlSound() const = 0;

    // Idle or gathered, and none of the disabling conditions.
    bool IsReadyToPerform() const;
    // A performance ends: idle again, or stopped for good for an Enemy or a Boss.
    void StopPerformance();
    // Brought beside Tessamo: she waits one turn.
    void Gather();
    PerformState GetPerformState() const { return state_; }
    bool HasNotes() const { return notes_ != nullptr; }

private:
    void ReleaseNotes();

    PerformState state_ = Idle;
    std::unique_ptr<CEffect> notes_;
};

// The sister's behaviour, or null for another actor.
Belltonne* BelltonneOf(const CActor& actor);
// Whether the condition breaks a performance (or a charge) and forbids starting one.
bool IsDisablingCondition(int condition);

class Corvetta final : public Belltonne {
public:
    using Belltonne::Belltonne;
    void SetupAttackMethods() override;
    int GetNoteEffect() const override;
    int GetHowlSound() const override;
};

class Hadria final : public Belltonne {
public:
    using Belltonne::Belltonne;
    void SetupAttackMethods() override;
    int GetNoteEffect() const override;
    int GetHowlSound() const override;
};

class Tessamo final : public Belltonne {
public:
    using Belltonne::Belltonne;
    void SetupAttackMethods() override;
    int GetNoteEffect() const override;
    int GetHowlSound() const override;
    // The base record, then the concert's music (4 bytes).
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    int DecideAttack() override;
    bool AttackStep() override;
    // Also picks a concert music other than the floor's, plays it and shows its banner cut-in.
    void BeginPerformance() override;

    // Ready herself on a Normal floor's room, a foe near, another Tessamo not playing, and a ready
    // Corvetta and Hadria beside her.
    bool IsEnsembleReady() const;
    int GetConcertMusic() const { return concertMusic_; }

private:
    bool FoeNear() const;

    std::int32_t concertMusic_ = 0;
};
