#pragma once
// Ossiane's snatch: she takes something edible from the actor beside her and eats it, then falls
// asleep (a partner from Rank04 hibernates); a rotten or burnt waffle kills her. A GuardSteal
// shield keeps the player's food, though from Rank05 she eats the orb itself.

#include <string>

#include "actor/battle/AttackMethod.h"

class IItemImpl;

class Voracity final : public CAttackMethod {
public:
    static constexpr int kKind = 148;

    Voracity();

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    void Execute() override;
    bool IsShown() const override { return IsUserOrTargetVisible(); }

    // What she would eat of the target: a food of a party member's bag (from Rank04 also inside its
    // gap containers), else a snack named after a foe not robbed before. An empty name: nothing.
    struct Meal {
        std::string name;
        IItemImpl* item = nullptr;
    };
    Meal ChooseMeal(CActor& target);
    // The condition she falls into after eating.
    int AfterMealCondition() const;

private:
    // Each part appends its presentation when shown, or applies at once when not; `at` is the time
    // the meal starts.
    void Eat(CActor& user, CActor& target, const Meal& meal, float at);
    void EatOrRefuse(CActor& user, CActor& target, float at);
    void Say(const std::string& line, float at);
    void PutCondition(CActor& user, CActor& target, int condition, float at);
    void DeleteItem(IItemImpl* item, float at);
};
