/*
 * Runs performers who keep up a song over several turns, and lets Tessamo open a joint concert.
 * The shared state_ steers it: BeginPerformance enters Performing from Idle or Gathered,
 * StopPerformance leaves it, and the decision and attack steps read it to see whether the turn
 * goes to the song. Lost hit points, a disabling condition or ResetDecision break the song off.
 * Tessamo adds the conditions for the concert and the choice of its music.
 */
#include "rules/character/Belltonne.h"

#include <algorithm>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/draw/ActorCanvas.h"
#include "command/CommandServices.h"
#include "map/DungeonMap.h"
#include "persist/Serializer.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/BelltonneSkills.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"

namespace {

constexpr int kPerformRate = 10;
constexpr int kLitFloor = 0x08;
// The howls' sounds: SE0157, SE0158 and SE0159 of the effect bank.
constexpr int kTessamoHowl = 62;
constexpr int kHadriaHowl = 63;
constexpr int kCorvettaHowl = 64;
// The concert's musics, BGM49 to BGM54.
constexpr int kFirstConcertMusic = 48;
constexpr int kConcertMusics = 6;
// Each concert music has its banner in the cut-in table: music 48 shows row 9, 53 shows row 14.
constexpr int kConcertCutInOffset = 39;

// Used in two places: having one of these keeps a performer from starting, and being given one by
// an effect-only attack ends a running song. A new entry changes both.
constexpr int kDisabling[] = {eConditionType::Confusion, eConditionType::Sleep,   eConditionType::Freeze,
                              eConditionType::Scapegoat, eConditionType::Berserk, eConditionType::Sheltered,
                              eConditionType::Dozing,    eConditionType::Slumber, eConditionType::Hibernation,
                              eConditionType::Silence};

bool IsHostile(const CActor& actor) {
    const int category = actor.GetStatus().category;
    return category == eActorCategory::Enemy || category == eActorCategory::Boss;
}

bool IsPlayerSide(const CActor& actor) {
    const int category = actor.GetStatus().category;
    return category == eActorCategory::Player || category == eActorCategory::Friend;
}

}  // namespace

bool IsDisablingCondition(int condition) {
    return std::find(std::begin(kDisabling), std::end(kDisabling), condition) != std::end(kDisabling);
}

// Null when the actor's behavior is not a Belltonne, so the result has to be tested before use.
Belltonne* BelltonneOf(const CActor& actor) {
    return dynamic_cast<Belltonne*>(ActorImplOf(actor));
}

Belltonne::~Belltonne() {
    ReleaseNotes();
}

void Belltonne::SetupAttackMethods() {
    owner_.SetClip(kPerformClip, SheetWalkClip({16, 17, 18, 19, 19, 18, 17, 16}, kPerformRate));
    ClearAttackMethods();
    AddMethod(std::make_unique<HowlAttack>());
}

void Belltonne::Serialize(Serializer& out) const {
    IActorImpl::Serialize(out);
    out.WriteU32(static_cast<std::uint32_t>(state_));
}

bool Belltonne::Deserialize(Deserializer& in) {
    if (!IActorImpl::Deserialize(in) || in.Remaining() < sizeof(std::uint32_t)) {
        return false;
    }
    const std::uint32_t state = in.ReadU32();
    ReleaseNotes();
    // A number beyond the last state is read as Idle, so that bad data cannot produce a state no
    // method handles.
    state_ = state <= StoppedForGood ? static_cast<PerformState>(state) : Idle;
    if (state_ == Performing) {
        // Only the notes come back: the concert's music and banner were chosen when it began.
        state_ = Idle;
        // The state was set back to Idle because BeginPerformance does nothing when it is already
        // Performing. Naming the class bypasses Tessamo's override, which would draw new music and
        // play the banner again; her Deserialize reads the stored music afterwards.
        Belltonne::BeginPerformance();
    }
    return true;
}

void Belltonne::Update(float dt) {
    if (state_ != Performing) {
        return;
    }
    if (owner_.GetCurrentClip() != kPerformClip) {
        owner_.ChangeMotion(kPerformClip);
    }
    if (notes_ != nullptr) {
        notes_->Update(dt);
    }
}

void Belltonne::DrawInFront(IActorCanvas& canvas, float x, float y) {
    if (notes_ != nullptr) {
        canvas.DrawOwnedObject(*notes_, x, y);
    }
}

int Belltonne::DecideAttack() {
    return state_ == Performing || state_ == Gathered ? 1 : -1;
}

bool Belltonne::AttackStep() {
    // Being gathered uses up one step: it returns true without acting and falls back to Idle, from
    // where a later step goes to the ordinary behavior.
    if (state_ == Gathered) {
        state_ = Idle;
        return true;
    }
    return state_ == Performing || IActorImpl::AttackStep();
}

void Belltonne::ResetDecision() {
    // For an enemy or boss this is more than a pause, since StopPerformance leaves it in
    // StoppedForGood.
    StopPerformance();
    IActorImpl::ResetDecision();
}

void Belltonne::OnAttacked(const AttackInfo& attack, DamageResult& result) {
    // The condition counts only for an effect-only attack. A hit of another kind ends the song
    // through lost hit points alone, so one that costs none leaves it running.
    const bool disabled = attack.damageKind == DamageEffectOnly && IsDisablingCondition(attack.condition);
    if (result.hitPointsLost > 0 || disabled) {
        StopPerformance();
    }
}

void Belltonne::BeginPerformance() {
    if (state_ != Idle && state_ != Gathered) {
        return;
    }
    ReleaseNotes();
    if (IEffectHost* host = GetBehaviorServices().ownedEffects) {
        notes_ = std::make_unique<CEffect>(GetNoteEffect(), *host);
        notes_->SetAnchor(0.5f, 0.8f);
        notes_->SetScale(1.8f, 1.8f);
        // notes_ owns the effect and Update keeps driving it, so it must not remove itself when
        // its motion ends; ReleaseNotes does that. Without an effect host the song goes on with no
        // notes, hence the null checks in Update and DrawInFront.
        notes_->SetRemoveWhenFinished(false);
        notes_->SetMotion(0);
    }
    owner_.ChangeMotion(kPerformClip);
    state_ = Performing;
}

bool Belltonne::IsReadyToPerform() const {
    if (state_ != Idle && state_ != Gathered) {
        return false;
    }
    return std::none_of(std::begin(kDisabling), std::end(kDisabling),
                        [this](int condition) { return owner_.HasCondition(condition); });
}

void Belltonne::StopPerformance() {
    if (state_ != Performing) {
        return;
    }
    ReleaseNotes();
    owner_.ChangeMotion(owner_.GetStatus().facing);
    // Neither BeginPerformance nor IsReadyToPerform accepts StoppedForGood, so an interrupted
    // enemy or boss does not start again by itself, while others may from Idle.
    state_ = IsHostile(owner_) ? StoppedForGood : Idle;
}

void Belltonne::Gather() {
    StopPerformance();
    // Set after StopPerformance so that it replaces whatever state that left, StoppedForGood
    // included; a gathered enemy can therefore perform again.
    state_ = Gathered;
}

void Belltonne::ReleaseNotes() {
    notes_.reset();
}

void Corvetta::SetupAttackMethods() {
    // Has to come first: the base clears the list and adds the howl at index 0, which puts the
    // solo at index 1. Called later, it would wipe the solo.
    Belltonne::SetupAttackMethods();
    AddMethod(std::make_unique<CorvettaSoloLive>());
}

int Corvetta::GetNoteEffect() const {
    return eEffectType::Bl_Sound3;
}

int Corvetta::GetHowlSound() const {
    return kCorvettaHowl;
}

void Hadria::SetupAttackMethods() {
    Belltonne::SetupAttackMethods();
    AddMethod(std::make_unique<HadriaSoloLive>());
}

int Hadria::GetNoteEffect() const {
    return eEffectType::Bl_Sound2;
}

int Hadria::GetHowlSound() const {
    return kHadriaHowl;
}

void Tessamo::SetupAttackMethods() {
    Belltonne::SetupAttackMethods();
    // A NonPlayer Tessamo keeps the howl alone. Otherwise the solo is at index 1 and the ensemble
    // at index 2, where AttackStep looks for it, so the order of these two lines matters.
    if (owner_.GetStatus().category != eActorCategory::NonPlayer) {
        AddMethod(std::make_unique<TessamoSoloLive>());
        AddMethod(std::make_unique<GrandEnsemble>());
    }
}

int Tessamo::GetNoteEffect() const {
    return eEffectType::Bl_Sound1;
}

int Tessamo::GetHowlSound() const {
    return kTessamoHowl;
}

void Tessamo::Serialize(Serializer& out) const {
    Belltonne::Serialize(out);
    out.WriteU32(static_cast<std::uint32_t>(concertMusic_));
}

bool Tessamo::Deserialize(Deserializer& in) {
    if (!Belltonne::Deserialize(in) || in.Remaining() < sizeof(std::uint32_t)) {
        return false;
    }
    concertMusic_ = static_cast<std::int32_t>(in.ReadU32());
    return true;
}

int Tessamo::DecideAttack() {
    return GetPerformState() == Performing || IsEnsembleReady() ? 1 : -1;
}

bool Tessamo::AttackStep() {
    if (GetPerformState() == Performing) {
        return true;
    }
    if (IsEnsembleReady() && methods_.size() > 2) {
        IBehaviorActions* actions = GetBehaviorServices().actions;
        return actions != nullptr && actions->PushAttack(owner_, nullptr, *methods_[2]);
    }
    return Belltonne::AttackStep();
}

void Tessamo::BeginPerformance() {
    // Read before the base call, which moves the state to Performing; tested afterwards, a fresh
    // start could not be told from a song already under way.
    const bool starts = GetPerformState() == Idle || GetPerformState() == Gathered;
    Belltonne::BeginPerformance();
    IRoomStage* rooms = GetBehaviorServices().rooms;
    if (!starts || rooms == nullptr) {
        return;
    }
    std::vector<int> musics;
    for (int music = kFirstConcertMusic; music < kFirstConcertMusic + kConcertMusics; ++music) {
        if (music != rooms->GetFloorMusic()) {
            musics.push_back(music);
        }
    }
    // The floor's present music is left out, which removes at most one of six, so at least five
    // remain and the divisor is never zero. With music 50 playing, the choice is among 48, 49, 51,
    // 52 and 53.
    concertMusic_ = musics[GetActorWorld().GetRandom().Next() % musics.size()];
    rooms->ChangeFloorMusic(concertMusic_);
    if (ICutInPlayer* cutIns = GetCommandServices().cutIns) {
        cutIns->Play(concertMusic_ - kConcertCutInOffset);
    }
}

bool Tessamo::IsEnsembleReady() const {
    if (owner_.GetStatus().category == eActorCategory::NonPlayer || !IsReadyToPerform() ||
        GetActorWorld().IsBossFloor() || GetActorWorld().RoomIndexAt(owner_.GetCellPosition()) < 0) {
        return false;
    }
    // Another Tessamo already performing rules this one out, whichever side she is on.
    for (CActor* other : GetActorWorld().GetActors()) {
        const Belltonne* sister = BelltonneOf(*other);
        if (other != &owner_ && other->GetStatus().type == eActorType::Tessamo && sister != nullptr &&
            sister->GetPerformState() == Performing) {
            return false;
        }
    }
    return FoeNear() && !ReadySistersBeside(owner_, eActorType::Corvetta).empty() &&
           !ReadySistersBeside(owner_, eActorType::Hadria).empty();
}

bool Tessamo::FoeNear() const {
    // On a lit floor Stealth no longer hides an actor from this test, but StealthEx still does.
    const bool lit = (GetActorWorld().GetFloorFlags() & kLitFloor) != 0;
    const bool playerSide = IsPlayerSide(owner_);
    const std::vector<CActor*> actors = GetActorWorld().GetActors();
    return std::any_of(actors.begin(), actors.end(), [&](const CActor* other) {
        if (other == &owner_ || other->GetStatus().hitPoints <= 0 ||
            other->HasCondition(eConditionType::Sheltered) ||
            other->HasCondition(eConditionType::StealthEx) ||
            (other->HasCondition(eConditionType::Stealth) && !lit)) {
            return false;
        }
        // For the player's side anyone outside it is a foe, NonPlayer actors included. For the
        // others a foe is anyone who is neither Enemy nor Boss, except an actor under Scapegoat.
        const bool foe = playerSide ? !IsPlayerSide(*other)
                                    : !IsHostile(*other) && !other->HasCondition(eConditionType::Scapegoat);
        return foe && map_ != nullptr && map_->IsNear(owner_.GetCellPosition(), other->GetCellPosition(), 1);
    });
}
