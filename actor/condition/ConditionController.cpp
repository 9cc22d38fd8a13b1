/*
 * Applies, ticks, ends and saves the conditions of one actor. SetCondition passes a request
 * through IsImmune, which may refuse or convert it, then lets the condition object accept it and
 * adds it to the live list. The turn, damage, death and floor events all run through Broadcast,
 * which drops each condition whose hook answers true. Slots hold the saved state and live objects
 * refer into them, so both must agree on what is active; RemoveAt and Deserialize keep them in
 * step.
 */
#include "actor/condition/ConditionController.h"

#include <cmath>

#include "actor/Actor.h"
#include "actor/ActorSides.h"
#include "actor/ActorWorld.h"
#include "actor/condition/ConditionTable.h"
#include "map/RecordIo.h"
#include "persist/Serializer.h"
#include "script/enums/OrbType.h"

namespace {

using C = eConditionType;

constexpr int kBossVessa = 80;
constexpr int kTacticsStay = 3;
constexpr int kFloorNoAmnesia = 0x10;
constexpr int kFloorNoFloat = 0x20;

}  // namespace

ConditionController::ConditionController(CActor& owner) : owner_(owner) {}

// Live conditions are deleted here without their OnRemove. They are declared after the slots and
// so go first, while the slots they refer to still exist.
ConditionController::~ConditionController() = default;

bool ConditionController::IsPermanent(int type) const {
    return type >= 0 && type < C::MaxCondition && (GetSlot(type).flags & ConditionSlot::Permanent) != 0;
}

// Changes one bit only: it neither starts nor ends the condition, but a permanent slot no longer
// counts down and by default survives a floor change.
void ConditionController::SetPermanent(int type, bool permanent) {
    if (type < 0 || type >= C::MaxCondition) {
        return;
    }
    ConditionSlot& slot = GetSlot(type);
    slot.flags = static_cast<std::uint16_t>(permanent ? slot.flags | ConditionSlot::Permanent
                                                      : slot.flags & ~ConditionSlot::Permanent);
}

Condition* ConditionController::Find(int type) const {
    for (const auto& condition : live_) {
        if (condition->GetType() == type) {
            return condition.get();
        }
    }
    return nullptr;
}

bool ConditionController::ResistsAilment() const {
    const int seals = owner_.CountOrb(SlotShield, eOrbType::Health);
    if (seals <= 0) {
        return false;
    }
    // One seal gives 15 percent, two give 20, three 25. Without a seal no random number is drawn.
    const int chance = 15 + 5 * (seals - 1);
    return static_cast<int>(GetActorWorld().GetRandom().Next() % 100) < chance;
}

// The rules of the single kinds; may turn the type into another.
bool ConditionController::KeepsOffType(int& type) const {
    const int category = owner_.GetStatus().category;
    const bool partySide = category <= 1;
    const bool enemyOrNeutral = category == 3 || category == 2;
    auto onAny = [&](int orb) { return owner_.HasOrb(SlotAll, orb); };
    auto onAmulet = [&](int orb) { return owner_.HasOrb(SlotAmulet, orb); };
    switch (type) {
        case C::Confusion:
            return onAny(eOrbType::Calming);
        case C::Trip:
            if (onAmulet(eOrbType::Usual)) {
                return true;
            }
            // Only an owner of category 0 really trips; for the others the request goes on as
            // Confusion.
            if (category != 0) {
                type = C::Confusion;
            }
            return false;
        case C::Sleep:
        case C::Hibernation:
            // Insomnia is asked before the Hibernation orb, so an owner with both stays awake. A
            // running Hibernation refuses Sleep as well as itself.
            if (IsActive(C::Hibernation) || onAny(eOrbType::Insomnia)) {
                return true;
            }
            if (onAny(eOrbType::Hibernation)) {
                type = C::Hibernation;
            }
            return false;
        case C::Freeze:
        case C::Bind:
            return onAmulet(eOrbType::Freedom);
        case C::Flaccid:
            return onAny(eOrbType::Antibody) || onAny(eOrbType::Healthy);
        case C::Debility:
            return onAmulet(eOrbType::VitalityUp);
        case C::Mochel:
            return onAmulet(eOrbType::Eternal);
        case C::Scapegoat:
        case C::Unhinged:
        case C::CounterGrudge:
        case C::CounterCurse:
            return partySide;
        case C::Berserk:
            return onAmulet(eOrbType::Usual);
        case C::Good:
        case C::Bad:
            return !partySide;
        case C::Dozing:
            // Dozing is the weakest state: it is limited to categories 2 and 3 and gives way to
            // each of the eight conditions listed.
            if (!enemyOrNeutral) {
                return true;
            }
            for (int blocker : {C::Confusion, C::Sleep, C::Freeze, C::Scapegoat, C::Berserk, C::Sheltered,
                                C::Slumber, C::Hibernation}) {
                if (IsActive(blocker)) {
                    return true;
                }
            }
            return false;
        case C::Slumber:
            return !enemyOrNeutral;
        case C::Melancholic:
            return onAmulet(eOrbType::Stability);
        case C::Neurotoxin:
            return onAmulet(eOrbType::Antibody);
        case C::MightyGuard:
            return GetActorWorld().IsBossFloor();
        case C::Amnesia:
            return category != 0 || (GetActorWorld().GetFloorFlags() & kFloorNoAmnesia) != 0 ||
                   onAny(eOrbType::Recording);
        case C::Float:
            return IsActive(C::Silence) || (GetActorWorld().GetFloorFlags() & kFloorNoFloat) != 0 ||
                   onAmulet(eOrbType::WeightUp);
        default:
            return false;
    }
}

// Answers true when the condition may be applied, the reverse of what the name suggests. The tests
// stop at the first refusal, so the random draw happens only for an ailment that passed the fixed
// rules.
bool ConditionController::IsImmune(int& type) {
    const bool ailment = IsAilment(type);
    // An out-of-range type has no attributes and is refused before any slot is looked up with it.
    const ActorStatus& status = owner_.GetStatus();
    bool refused = type < 0 || type >= C::MaxCondition;
    refused = refused ||
              (ailment && (IsActive(C::Invincible) || IsActive(C::MightyGuard) || IsActive(C::Sheltered)));
    refused = refused ||
              (status.HasRace(eActorRace::Boss) && (GetConditionAttributes(type) & ConditionBossImmune) != 0);
    refused = refused ||
              (ailment && status.tactics == kTacticsStay && owner_.HasOrb(SlotAmulet, eOrbType::Adamancy));
    // Hibernation skips the chance to resist, but a Sleep that turns into Hibernation below has
    // already faced it.
    refused = refused || (ailment && type != C::Hibernation && ResistsAilment());
    // Comes last because it may rewrite the type; the tests above judge the type that was asked
    // for.
    refused = refused || KeepsOffType(type);
    if (refused) {
        type = -1;
        return false;
    }
    return true;
}

// The type may change in IsImmune, so everything after it works on the converted one. No slot flag
// is set here; marking the slot active is left to OnApply.
bool ConditionController::SetCondition(int type, int parameter) {
    if (!IsImmune(type)) {
        return false;
    }
    Condition* condition = Find(type);
    std::unique_ptr<Condition> made;
    // A condition already running is refreshed through its existing object, and only if its
    // attributes allow repeating; otherwise a new object is made.
    if (IsActive(type) && condition != nullptr) {
        if ((GetConditionAttributes(type) & ConditionRepeatable) == 0) {
            return false;
        }
    } else {
        made = CreateCondition(type, owner_, *this, GetSlot(type));
        if (made == nullptr) {
            return false;
        }
        condition = made.get();
    }
    // For bosses the caller's parameter is replaced, even the −1 that asks for the default: 5 for
    // the one special type, 1 or 2 at random for other bosses, 1 for extra bosses.
    if (IsAilment(type)) {
        const ActorStatus& status = owner_.GetStatus();
        if (status.type == kBossVessa) {
            parameter = 5;
        } else if (status.HasRace(eActorRace::Boss)) {
            parameter = 1 + static_cast<int>(GetActorWorld().GetRandom().Next() % 2);
        } else if (status.HasRace(eActorRace::ExtraBoss)) {
            parameter = 1;
        }
    }
    if (!condition->OnApply(parameter)) {
        return false;
    }
    // The new object joins the list only after OnApply accepted it; a refused one is deleted on
    // return. Until then Find does not see it.
    if (made != nullptr) {
        live_.push_back(std::move(made));
    }
    return true;
}

// The object leaves the list before its OnRemove runs, so code called from there no longer finds
// it, and it is deleted only when this function returns. The index must be valid.
void ConditionController::RemoveAt(std::size_t index) {
    std::unique_ptr<Condition> condition = std::move(live_[index]);
    live_.erase(live_.begin() + static_cast<std::ptrdiff_t>(index));
    condition->OnRemove();
}

void ConditionController::RemoveCondition(int type) {
    for (std::size_t i = 0; i < live_.size(); ++i) {
        if (live_[i]->GetType() == type) {
            RemoveAt(i);
            return;
        }
    }
}

void ConditionController::ClearAll() {
    // Tests the list afresh each time, so an OnRemove that changes it does no harm to the loop.
    while (!live_.empty()) {
        RemoveAt(0);
    }
}

void ConditionController::CureAilments() {
    // Runs from the end, because erasing an entry shifts only those behind it, which were already
    // visited.
    for (std::size_t i = live_.size(); i-- > 0;) {
        if (IsAilment(live_[i]->GetType())) {
            RemoveAt(i);
        }
    }
}

template <typename Hook>
void ConditionController::Broadcast(Hook hook) {
    // A hook may remove or add conditions: walk a snapshot and look each one up again.
    std::vector<Condition*> snapshot;
    for (const auto& condition : live_) {
        snapshot.push_back(condition.get());
    }
    for (Condition* condition : snapshot) {
        for (std::size_t i = 0; i < live_.size(); ++i) {
            // Compares addresses only, so a pointer whose condition an earlier hook ended is not
            // followed. A condition added by a hook is not in the snapshot and waits for the next
            // event.
            if (live_[i].get() == condition) {
                if (hook(*condition)) {
                    RemoveAt(i);
                }
                break;
            }
        }
    }
}

void ConditionController::OnRoundStart() {
    // Cleared before the hooks run, so that a flag a hook sets now lasts through the round.
    turnFlags = 0;
    Broadcast([](Condition& c) { return c.OnRoundStart(); });
}

void ConditionController::TickDurations() {
    Broadcast([](Condition& c) { return c.TickDuration(); });
}

void ConditionController::OnActorTurnStart() {
    Broadcast([](Condition& c) { return c.OnActorTurnStart(); });
}

void ConditionController::OnActorTurnEnd() {
    Broadcast([](Condition& c) { return c.OnActorTurnEnd(); });
}

void ConditionController::OnDamaged(const DamageResult& result, AttackInfo& attack) {
    Broadcast([&](Condition& c) { return c.OnDamaged(result, attack); });
}

void ConditionController::OnFloorChange() {
    Broadcast([](Condition& c) { return c.IsRemovedOnFloorChange(); });
}

// Every condition is asked, even after one has revived the owner. The revival flag is used up
// here, so a second death in the same round needs a new revival.
bool ConditionController::OnDeath(const DeadInfo& death) {
    Broadcast([&](Condition& c) { return c.OnDeath(death); });
    if ((turnFlags & RevivedNow) != 0) {
        turnFlags &= ~static_cast<std::uint32_t>(RevivedNow);
        return false;
    }
    return true;
}

// A duration of 10 lasts 5 rounds for an ailment under Speedrun and 20 for another condition under
// StandLongUse.
float ConditionController::GetTickRate(const Condition& condition) const {
    const bool ailment = IsAilment(condition.GetType());
    if (ailment && IsActive(C::Speedrun)) {
        return 2.0f;
    }
    if (!ailment && IsActive(C::StandLongUse)) {
        return 0.5f;
    }
    return 1.0f;
}

void ConditionController::UpdateIcons(float dt) {
    for (const auto& condition : live_) {
        condition->UpdateIcon(dt);
    }
    if (live_.empty()) {
        shown_ = -1;
        return;
    }
    panelTimer_ += dt;
    // Moves on when nothing is shown, when the shown condition has ended or when its time is up.
    if (shown_ < 0 || !IsActive(shown_) || panelTimer_ >= kPanelPeriod) {
        // Searches upwards by type number and wraps round: after 43 comes (43 + 1 + 44) % 44 = 0,
        // and from −1 it also starts at 0. The last step returns to the shown type, so a sole
        // condition stays.
        for (int step = 1; step <= C::MaxCondition; ++step) {
            const int next = (shown_ + step + C::MaxCondition) % C::MaxCondition;
            if (IsActive(next)) {
                shown_ = next;
                break;
            }
        }
    }
    // Keeps the remainder: a frame that brings the timer to 1.5 leaves 0.1, yet the panel advances
    // by one condition only.
    while (panelTimer_ >= kPanelPeriod) {
        panelTimer_ -= kPanelPeriod;
    }
}

// Each slot takes 2 + 2 + 2 + 2 + 4 = 12 bytes, and the order must match Deserialize. The order of
// the live list is not saved.
void ConditionController::Serialize(Serializer& out) const {
    out.WriteU32(turnFlags);
    for (const ConditionSlot& slot : slots_) {
        out.WriteU16(slot.flags);
        out.WriteU16(slot.duration);
        WriteI16(out, slot.value);
        out.WriteU16(slot.padding);
        WriteF32(out, slot.elapsed);
    }
}

bool ConditionController::Deserialize(Deserializer& in) {
    if (in.Remaining() < kRecordSize) {
        return false;
    }
    const std::uint32_t flags = in.ReadU32();
    // Read into a copy first, so that a bad slot halfway leaves the actor untouched.
    std::array<ConditionSlot, C::MaxCondition> read{};
    for (ConditionSlot& slot : read) {
        slot.flags = in.ReadU16() & ConditionSlot::kSavedFlags;
        slot.duration = in.ReadU16();
        slot.value = ReadI16(in);
        slot.padding = in.ReadU16();
        slot.elapsed = ReadF32(in);
        // A NaN would never compare as having reached the duration, and the condition would not
        // run out.
        if (!std::isfinite(slot.elapsed)) {
            return false;
        }
    }
    turnFlags = flags;
    // Overwrites the slots in place, so the references held by live conditions stay valid and now
    // see the loaded values.
    slots_ = read;
    // The Scapegoat slot read may differ from the one the sides were indexed with.
    ActorSides::NoteSideChanged();
    // Brings the live list in line with the slots. An object whose type stays active is kept and
    // gets no OnLoaded; new ones are added in type order.
    for (int type = 0; type < C::MaxCondition; ++type) {
        const bool active = (slots_[static_cast<std::size_t>(type)].flags & ConditionSlot::Active) != 0;
        Condition* live = Find(type);
        if (active && live == nullptr) {
            live_.push_back(CreateCondition(type, owner_, *this, GetSlot(type)));
            live_.back()->OnLoaded();
        } else if (!active && live != nullptr) {
            for (std::size_t i = 0; i < live_.size(); ++i) {
                if (live_[i].get() == live) {
                    // The slot says inactive already; OnRemove only clears the bit again.
                    RemoveAt(i);
                    break;
                }
            }
        }
    }
    return true;
}
