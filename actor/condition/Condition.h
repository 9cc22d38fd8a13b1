#pragma once
// A status condition held by an actor: the live object of an active condition slot, with its
// icon's animation and the hooks the turns and the damage rules call. The kinds derive from it
// (actor/condition/kinds/), and CreateCondition makes them.

#include <cstdint>
#include <memory>

class CActor;
class ConditionController;
class DamageResult;
class AttackInfo;
struct DeadInfo;

// One fixed slot per condition type (saved raw, 12 bytes).
struct ConditionSlot {
    enum Flags : std::uint16_t { Active = 0x01, Permanent = 0x02, Indefinite = 0x04 };
    static constexpr std::uint16_t kSavedFlags = Active | Permanent | Indefinite;

    std::uint16_t flags = 0;
    std::uint16_t duration = 0;
    std::int16_t value = 0;
    std::uint16_t padding = 0;
    float elapsed = 0;
};
static_assert(sizeof(ConditionSlot) == 12);

class Condition {
public:
    Condition(int type, CActor& owner, ConditionController& controller, ConditionSlot& slot);
    virtual ~Condition() = default;
    Condition(const Condition&) = delete;
    Condition& operator=(const Condition&) = delete;

    // The message shown when the condition takes hold (a format with the actor's name); null when
    // the kind has none.
    virtual const char* GetAppliedMessage() const;
    int GetType() const { return type_; }
    // Advances the icon's animation.
    virtual void UpdateIcon(float dt);
    // Starts or refreshes the condition; false refuses it.
    virtual bool OnApply(int parameter) = 0;
    // Clears the slot's active bit.
    virtual void OnRemove();
    // The hooks below answer whether the condition ends now.
    virtual bool OnRoundStart() { return false; }
    // At the end of the round: false for permanent or indefinite slots, else the elapsed turns
    // grow by the tick rate and the answer is whether they reached the duration.
    virtual bool TickDuration();
    virtual bool OnActorTurnStart() { return false; }
    virtual bool OnActorTurnEnd() { return false; }
    // The hit may still be changed (a guard takes its damage).
    virtual bool OnDamaged(const DamageResult&, AttackInfo&) { return false; }
    virtual bool OnDeath(const DeadInfo&) { return false; }
    // After a load made the object for its saved slot (OnApply does not run again).
    virtual void OnLoaded() {}
    // True unless the slot is permanent.
    virtual bool IsRemovedOnFloorChange() const;

    // The row of the icon table, −1 for none.
    int GetIconIndex() const { return icon_; }
    float GetIconTime() const { return iconTime_; }

protected:
    CActor& owner_;
    ConditionController& controller_;
    ConditionSlot& slot_;

private:
    int type_;
    int icon_;
    float iconTime_ = 0;
    float iconPeriod_;
};

// The object of a condition type (0..43); null for any other value.
std::unique_ptr<Condition> CreateCondition(int type, CActor& owner, ConditionController& controller,
                                           ConditionSlot& slot);
