#pragma once
// The base of every paper tag: a stack of up to ten identical sheets. Using a tag flies one sheet
// straight ahead to the first actor on the line, throwing it hits with every sheet at once, and a
// sheet stuck to the floor acts on whoever steps there. Each kind supplies its effect on one target
// (TagEffect); the base holds the sheets, the name with its count, the prices, combining, the save
// part and the flight of the sheet.

#include <cstdint>
#include <functional>
#include <string>

#include "rules/action/item/TagSheets.h"
#include "rules/items/effects/ConsumableItem.h"
#include "talos/Primitive/Point.h"

class CActor;
class CCommandController;

class CTagImpl : public CConsumableImpl, public ITagSheets {
public:
    static constexpr int kMaxCharges = 10;
    static constexpr int kHitKind = 9;
    static constexpr int kFirstAttackId = 272;
    // The seconds from the start of a throw pose to the sheet leaving the hand.
    static constexpr float kReleaseTime = 0.26f;

    void WriteExtra(std::span<std::uint8_t> destination) const override;
    bool ReadExtra(std::span<const std::uint8_t> source) override;
    std::size_t GetExtraSize() const override { return kExtraSize; }
    bool Validate() override;
    bool CopyFrom(const IItemImpl& other) override;
    bool Equals(const IItemImpl& other) const override;
    bool CombineWith(IItemImpl& other) override;
    bool CanCombine(const IItemImpl& other) const override;
    void RefreshDisplayName() override;
    std::string GetDisplayName() const override { return chargedName_; }
    std::string GetReading() const override;
    std::string GetDescription() const override;
    int GetBuyPrice() const override;
    int GetSellPrice() const override;
    void Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) override;
    void OnThrownHit(ItemCommandList& commands, IItemOwner* thrower, IGameObj* hit, float delay) override;

    // Spends n sheets (none for a negative n, all when n reaches the count); the sheets left.
    int UseCharges(int n) override;
    // Adds n sheets (none for a negative n), at most ten in all; the new count.
    int AddCharges(int n) override;
    // A floor sheet of this kind is stepped on by the object; false when it refuses (the sheet
    // stays on the floor). The base gives an actor the effect of one sheet.
    virtual bool Activate(CCommandController& commands, CActor* user, IGameObj* stepper, float delay);
    // The same offered by the item actions (the holder sticking a remedy tag on itself).
    bool Activate(ItemCommandList& commands, CActor* user, CActor* target, float delay) override;
    // The kind's effect of `count` sheets on the target, credited to the user, shown from the delay.
    virtual bool TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                           float delay) = 0;

    int Charges() const { return charges_; }
    int AttackId() const { return kFirstAttackId + Kind(); }
    // Whether the kind takes other tags into its stack.
    static bool KindCombines(int kind);

    // The throw pose of the user: equipment hidden around attack clip 25, sound 6 as the sheet
    // leaves, the throwing voice.
    static void PushThrowPose(CCommandController& commands, CActor& user);
    // The sheet flying from half a cell ahead of the user to the cell's centre; the arrival time.
    static float PushFlyingSheet(CCommandController& commands, const CActor& user, TaPoint landing);

protected:
    // The smoke puff on the target and the hit of the kind carrying the condition; whether it took.
    bool HitWithCondition(CCommandController& commands, CActor* user, CActor& target, int condition,
                          int duration, bool floorLong, float delay);
    // Registers the target's death by this tag when the picture reaches `time`.
    void RecordDeath(CCommandController& commands, CActor& target, CActor* user, float time,
                     bool visible) const;

private:
    static constexpr std::size_t kExtraSize = 4;

    std::uint8_t charges_ = 0;
    std::string chargedName_;
};

// The tag behind an item, or null.
CTagImpl* AsTag(IItemImpl* item);

// A deferred change at the time of the list.
void AppendLater(CCommandController& commands, std::function<void()> call, float time);
// Whether the cell passes the sight test of the floor (always without a map).
bool IsCellSeen(const IGameObj& viewer, TaPoint cell);
