#pragma once
// Thorvild's great summons: nine animals strike one actor in turn, each by its own rule (fixed
// bites and pecks, fractions of her physical blow, a poisoning snake, a tiger that knocks the target
// back), then a random handful of conditions lands on it; the total and the conditions are summed
// up at the end.

#include <array>
#include <string>
#include <vector>

#include "actor/battle/AttackMethod.h"
#include "actor/battle/DamageRecords.h"
#include "talos/Random/RandomGenerator.h"

class AnimalAttack final : public CAttackMethod {
public:
    static constexpr int kKind = 156;
    static constexpr int kSummonClip = 26;
    static constexpr int kHeldClip = 27;
    static constexpr int kAnimals = 9;
    // When each animal strikes, the dog first, the Tidecrawler last.
    static constexpr std::array<float, kAnimals> kHitTimes = {2.8666668f, 3.0333335f, 3.1666667f,
                                                              3.2666669f, 3.3333335f, 3.4333336f,
                                                              3.5666668f, 3.6666667f, 3.9000001f};
    static constexpr float kSummaryTime = 4.5f;

    // One condition of the closing volley: its type, parameter, the animal it comes with, its weight.
    struct Condition {
        int type;
        int parameter;
        int slot;
        int weight;
    };
    // The draws run over this total, 10 more than the weights: such a draw picks nothing.
    static constexpr int kDrawTotal = 125;

    // The use rate is 1 for the player's side and 10 for the others.
    explicit AnimalAttack(int category);

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    // Every draw is taken now; shown, the hits, lines and conditions land at their times.
    void Execute() override;

    // One animal's hit of the amount (at least 1) and damage kind; the hit points it takes.
    int DealAnimalHit(int amount, int damageKind, float delay, bool shown);
    // One condition of the volley; false when the target refuses it.
    bool InflictCondition(int type, int parameter, float delay, bool shown);
    // 2, 3, 5 or 9 draws (64, 30, 5 and 1 in 100), each picking a condition not picked before, or
    // nothing.
    static std::vector<Condition> PickConditions(Talos::Random::ITalosRandomGenerator& random);

private:
    // The hit resolved by the target (hit kind 4, attack id 156, landed unless refused).
    DamageResult Resolve(AttackInfo info, float delay);
    // The resolved hit handed to the target at the time, or at once.
    void Deliver(const DamageResult& result, float delay, bool shown);
    void PushBacklogLine(const std::string& line, float delay, bool shown);
    // Her physical blow on the target now (0 for an Invincible or Sheltered one).
    int PhysicalDamage();
    // The amount of the animal's hit, drawn now.
    int AnimalAmount(int slot);
    // The animals' hits and their lines; the total taken.
    int StrikeWithAnimals(bool shown);
    // The snake's poison and the tiger's knock-back, after their hits.
    void Poison(bool shown);
    void KnockBack(bool shown);
    void Conclude(int total, bool shown);
    // The summoning, the flight of the animals and their pictures around the hits.
    void PushParade();
};
