#pragma once
// The shrine maiden's three area spells. Each opens alike (her line, the camera on her, the casting
// pose and voice), plays its own scene and strikes every target at its scene's hit time with a
// strike power of its own: the sealing orbs spiral out over every opponent in sight, the double
// barrier strikes the eight cells around her, and the dragon ring (a boss's) strikes a diamond of
// three cells, weaker by half for each cell past the first. Unseen, the hits land at once.

#include "rules/attacks/spell/SpellAttackMethod.h"

class ZephraSpell : public CAttackSpellMethod {
public:
    static constexpr int kCastingClip = 25;
    static constexpr int kHoldingClip = 26;

    ZephraSpell(int kind, int rate, float strength, Bonus bonus)
        : CAttackSpellMethod(kind, rate, strength, bonus) {}

    // Shown while the user or a target is seen.
    bool IsShown() const override { return IsAreaShown(); }
    void Execute() override;
    bool CanTarget(CActor*, IGameObj*) const override { return true; }

protected:
    // When the targets' pictures play and their hits land, from the scene's start t.
    struct HitTimes {
        float hurt = 0;
        float voice = 0;
        float recover = 0;
        float burst = 0;
        float hit = 0;
        float average = 0;
        // The user stands again and the camera goes back to the player.
        float done = 0;
        bool burstSound = true;
        bool stopsOnlyThePartysDash = false;
    };
    virtual const char* Announcement() const = 0;
    virtual HitTimes TimesFrom(float t) const = 0;

private:
    // The line, the camera and the casting pose and voice; the time the scene starts.
    float AppendOpening();
    void AppendTargetHits(const HitTimes& times);
};

class SpiralSealMethod final : public ZephraSpell {
public:
    static constexpr int kKind = 96;
    static constexpr int kPairs = 7;
    static constexpr float kPairAngle = 0.8975979f;

    explicit SpiralSealMethod(int category);
    float AppendScene(float t) override;

private:
    const char* Announcement() const override { return "%sの神技「螺旋封印」！"; }
    HitTimes TimesFrom(float t) const override;
};

class TwinWardMethod final : public ZephraSpell {
public:
    static constexpr int kKind = 163;

    explicit TwinWardMethod(int category);
    // The actors on the eight cells around the user: a party user's foes, anyone's else.
    bool Prepare() override;
    // Skill damage + 40..50 from the party or a boss, else + 10 × rank index + 5.
    int DamageValue(IGameObj& target) override;
    float AppendScene(float t) override;

private:
    const char* Announcement() const override { return "%sの護技「双重障壁」！"; }
    HitTimes TimesFrom(float t) const override;
};

class DragonRing final : public ZephraSpell {
public:
    static constexpr int kKind = 164;
    static constexpr int kBaseDamage = 150;

    explicit DragonRing(int category);
    // (Skill damage + 150), halved for each cell of distance past the first.
    int DamageValue(IGameObj& target) override;
    float AppendScene(float t) override;

private:
    const char* Announcement() const override { return "%sの神技「八方龍環陣」！"; }
    HitTimes TimesFrom(float t) const override;
};
