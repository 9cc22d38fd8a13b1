#pragma once
// The shot: a strike whose blows travel as a visible projectile before they land (archers, guns,
// thrown coins). Each hit's shots are rolled hit first, damage only for a landed one; shown, the
// projectile flies along the seen part of the line at 20 cells a second and every result of the
// strike's presentation comes that much later.

#include "rules/attacks/StrikeAttack.h"

class CShootAttack : public CStrikeAttack {
public:
    // The projectile's flight, seconds per pixel (100 pixels a cell).
    static constexpr float kFlightPerPixel = 0.0005f;

    // Collects the targets and rolls every shot; always true.
    bool Prepare() override;
    void ExecuteShown() override;
    void ExecuteHidden() override;
    // Appends the projectile's flight from `at` along the seen part of the line ahead of the user;
    // its arrival, or 0 when no cell of the line is seen (nothing appended then).
    virtual float PushProjectile(float at);

    int projectileEffect = -1;  // eEffectType
    int projectileSound = -1;
    // The projectile plays its effect once instead of as often as the effect's row says.
    bool projectileLoopOff = false;

protected:
    // Several targets, hits or strikes, whether or not they landed.
    bool IsMulti() const override;
};
