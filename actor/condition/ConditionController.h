#pragma once
// An actor's conditions: one fixed slot per condition type with its flags, duration, value and
// elapsed turns, and the live objects of the active slots, in the order they took hold. It tests
// immunities when a condition is applied and hands the turns' and the damage rules' events to the
// live conditions, removing each that asks to end.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "actor/condition/Condition.h"
#include "persist/SerializeObject.h"
#include "script/enums/ActorEnums.h"

class CActor;

class ConditionController : public SerializeObject {
public:
    // Bits of the turn flags, cleared at every round start.
    enum TurnFlags : std::uint32_t { CannotAct = 0x1, RevivedNow = 0x2 };
    static constexpr float kPanelPeriod = 0.7f;
    // The bytes Serialize writes.
    static constexpr std::size_t kRecordSize = 4 + 12 * eConditionType::MaxCondition;

    explicit ConditionController(CActor& owner);
    ~ConditionController() override;

    // Applies the condition (parameter −1: the kind's default) when the owner is not immune;
    // answers whether it took hold. A type outside 0..43 applies nothing.
    bool SetCondition(int type, int parameter);
    // The application test: false (type := −1) when refused; may turn the type into another
    // (Trip into Confusion, Sleep into Hibernation).
    bool IsImmune(int& type);
    // Ends an active condition (its OnRemove, then it is deleted).
    void RemoveCondition(int type);
    void ClearAll();
    // Ends every active ailment.
    void CureAilments();

    bool IsActive(int type) const {
        return type >= 0 && type < eConditionType::MaxCondition &&
               (slots_[static_cast<std::size_t>(type)].flags & ConditionSlot::Active) != 0;
    }
    // Marks or unmarks an active or inactive slot permanent.
    void SetPermanent(int type, bool permanent);
    bool IsPermanent(int type) const;
    ConditionSlot& GetSlot(int type) { return slots_[static_cast<std::size_t>(type)]; }
    const ConditionSlot& GetSlot(int type) const { return slots_[static_cast<std::size_t>(type)]; }
    // The live object of an active type, or null.
    Condition* Find(int type) const;
    const std::vector<std::unique_ptr<Condition>>& GetLive() const { return live_; }

    // The broadcasts: each live condition's hook, removing those that answer true.
    void OnRoundStart();
    void TickDurations();
    void OnActorTurnStart();
    void OnActorTurnEnd();
    void OnDamaged(const DamageResult& result, AttackInfo& attack);
    void OnFloorChange();
    // True when the death stands; false when a condition revived the owner.
    bool OnDeath(const DeadInfo& death);

    // 2 for an ailment under Speedrun, 0.5 for any other condition under StandLongUse, else 1.
    float GetTickRate(const Condition& condition) const;
    // Every frame: the icons, and the condition the status panel names in turn.
    void UpdateIcons(float dt);
    int GetShownCondition() const { return shown_; }

    std::uint32_t turnFlags = 0;
    std::uint32_t spare = 0;

    void Serialize(Serializer& out) const override;
    // False (nothing changed) when short or an elapsed time is not finite. Slot flags are masked to
    // the three defined bits; active slots get their objects without OnApply.
    bool Deserialize(Deserializer& in) override;

private:
    template <typename Hook>
    void Broadcast(Hook hook);
    // Removes the live object at the index (OnRemove, delete, unlink).
    void RemoveAt(std::size_t index);
    bool KeepsOffType(int& type) const;
    bool ResistsAilment() const;

    CActor& owner_;
    std::array<ConditionSlot, eConditionType::MaxCondition> slots_{};
    std::vector<std::unique_ptr<Condition>> live_;
    float panelTimer_ = 0;
    int shown_ = -1;
};
