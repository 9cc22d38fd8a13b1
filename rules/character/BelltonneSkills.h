#pragma once
// The sisters' skills: the howl (a strike showing a sound wave instead of a lunge), Corvetta's and
// Hadria's solos (one condition on everyone in sight), Tessamo's solo (the other two gathered beside
// her, summoned when missing) and the grand ensemble (all three begin to play).

#include <vector>

#include "rules/attacks/SkillAttack.h"
#include "rules/attacks/StrikeAttack.h"

class CActor;

class HowlAttack final : public CStrikeAttack {
public:
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
    // A sound wave on the user's own cell in place of the faced cell's step.
    void PushFacedCellCall(float at) override;
};

class ISoloLive : public CSkillAttack {
public:
    ISoloLive();
    // Standing in a room.
    bool CanUse(CActor* user) const override;
    // Every living actor but the user in sight.
    bool Prepare() override;
    bool IsShown() const override;
    void Execute() override;

    virtual const char* GetMessage() const = 0;
    virtual int GetCondition() const = 0;
};

class CorvettaSoloLive final : public ISoloLive {
public:
    static constexpr int kKind = 55;
    int GetKind() const override { return kKind; }
    const char* GetMessage() const override;
    int GetCondition() const override;
};

class HadriaSoloLive final : public ISoloLive {
public:
    static constexpr int kKind = 57;
    int GetKind() const override { return kKind; }
    const char* GetMessage() const override;
    int GetCondition() const override;
};

class TessamoSoloLive final : public CSkillAttack {
public:
    static constexpr int kKind = 56;

    TessamoSoloLive();
    int GetKind() const override { return kKind; }
    bool CanUse(CActor* user) const override;
    bool NeedsNoTarget() const override { return true; }
    bool Prepare() override;
    bool IsShown() const override;
    void Execute() override;

    CActor* FoundCorvetta() const { return foundCorvetta_; }
    CActor* FoundHadria() const { return foundHadria_; }

private:
    // The neighbour cells she could enter, shuffled; fewer than two leave the solo without effect.
    std::vector<TaPoint> FreeNeighbours() const;
    // The missing sisters created on the cells; false (none left behind) when one cannot be.
    bool SummonMissing(const std::vector<TaPoint>& cells, bool& corvettaMade, bool& hadriaMade);
    void PresentGathering(const std::vector<TaPoint>& cells, bool corvettaMade, bool hadriaMade);
    void GatherAtOnce(const std::vector<TaPoint>& cells, bool corvettaMade, bool hadriaMade);

    CActor* foundCorvetta_ = nullptr;
    CActor* foundHadria_ = nullptr;
};

class GrandEnsemble final : public CSkillAttack {
public:
    static constexpr int kKind = 59;

    int GetKind() const override { return kKind; }
    // Never chosen by the shared skill choice: Tessamo starts it herself.
    bool CanUse(CActor*) const override { return false; }
    bool NeedsNoTarget() const override { return true; }
    bool Prepare() override { return true; }
    bool IsShown() const override;
    void Execute() override;
};

// The actors of the sister type on the user's eight neighbour cells that are ready to perform.
std::vector<CActor*> ReadySistersBeside(const CActor& user, int type);
