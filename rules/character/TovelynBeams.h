#pragma once
// Tovelyn's three prism beams: straight bands of 1, 3 or 5 parallel lines from beside her to the
// map's end that pass through walls. Each costs her a share of her hit points, strikes every actor
// on its lines with a power grown from that cost, destroys the floor items on them and, on a Normal
// floor, breaks the walls of its band. A boss may fire only while charged.

#include <vector>

#include "rules/attacks/SkillAttack.h"
#include "talos/Primitive/Point.h"

class TovelynSkill : public CSkillAttack {
public:
    TovelynSkill(const CActor* user, const char* message, int width);

    // An actor that is no boss, or a charged Tovelyn.
    bool CanUse(CActor* user) const override;
    bool CanTarget(CActor*, IGameObj*) const override { return true; }
    // The actors and the items of the beam's lines; always true.
    bool Prepare() override;
    // A cell of the lines is seen, or the user stands off the map.
    bool IsShown() const override;
    void Execute() override;

    // The start cells of the lines toward the direction, the first `width × 2 − 1` of the five.
    static std::vector<TaPoint> LineStarts(TaPoint at, int direction, int width);
    // The beam's pictures and sounds from the delay on.
    virtual void PushBeamEffects(float t) = 0;
    // The hit points the beam costs the user now.
    virtual int GetHitPointCost() const = 0;
    // The strike power of the beam that cost `paid` hit points.
    virtual int GetBeamPower(int paid) const = 0;

    // Breaks the walls of the band along the user's facing (Normal floors only).
    void BreakWalls();
    // The items of the lines leave the map (stairs and warp traps stay).
    void DestroyItems();

    const std::vector<IGameObj*>& GetItems() const { return items_; }
    int GetWidth() const { return width_; }

protected:
    // A one-shot effect on the user's cell at the offset turned by the facing, scaled.
    IGameObj* BeamEffect(int type, float offsetX, float offsetY, float scaleX, float scaleY) const;
    // The beam's offset from the cell for the user's facing.
    static TaPoint BeamOffset(int facing);
    float BeamAngle() const;
    void PlayOnce(int type, float offsetX, float offsetY, float scaleX, float scaleY, float at);
    void PlayUntil(int type, float offsetX, float offsetY, float scaleX, float scaleY, float at, float end);
    void PushBeamAndHead(float beamScaleY, float headScale, float t);

private:
    int Direction() const;
    int PayCost(DamageResult& paid);
    // Overloads of the base's forms, which stay in view beside them.
    using CSkillAttack::ExecuteHidden;
    using CSkillAttack::ExecuteShown;
    void ExecuteShown(int paid, const DamageResult& cost);
    void ExecuteHidden(int paid, const DamageResult& cost);

    const char* message_;
    int width_;
    std::vector<IGameObj*> items_;
};

class PrismBeamMethod final : public TovelynSkill {
public:
    static constexpr int kKind = 165;
    explicit PrismBeamMethod(const CActor* user);
    int GetKind() const override { return kKind; }
    void PushBeamEffects(float t) override;
    int GetHitPointCost() const override;
    int GetBeamPower(int paid) const override;
};

class GrandBeamMethod final : public TovelynSkill {
public:
    static constexpr int kKind = 166;
    explicit GrandBeamMethod(const CActor* user);
    int GetKind() const override { return kKind; }
    void PushBeamEffects(float t) override;
    int GetHitPointCost() const override;
    int GetBeamPower(int paid) const override;
};

class GrandPrismBeamMethod final : public TovelynSkill {
public:
    static constexpr int kKind = 167;
    explicit GrandPrismBeamMethod(const CActor* user);
    int GetKind() const override { return kKind; }
    void PushBeamEffects(float t) override;
    int GetHitPointCost() const override;
    int GetBeamPower(int paid) const override;
};
