#pragma once
// The base of every item: its category and kind, state flags, seals, where it is and who holds
// it, the enemy that may hide in it, its serial number in the saves and its display name. The
// categories derive from it and override the operations their rules change.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class IGameObj;
class IItemOwner;
class ItemCommandList;
class ItemContents;
class IItemImpl;
class ItemHolder;

namespace ItemFlag {
inline constexpr std::uint16_t Unidentified = 0x01;
inline constexpr std::uint16_t Cursed = 0x02;
inline constexpr std::uint16_t Protected = 0x04;
inline constexpr std::uint16_t Frozen = 0x08;
inline constexpr std::uint16_t Equipped = 0x20;
inline constexpr std::uint16_t ForSale = 0x40;
inline constexpr std::uint16_t Unappraised = 0x80;
}  // namespace ItemFlag

enum class ItemLocation : std::uint8_t {
    None = 0,
    Floor = 1,
    Bag = 2,
    Container = 3,
    Storage = 4,
    StoredContainer = 5,
    Held = 6,
};

inline constexpr int kMaxSealCapacity = 20;
inline constexpr std::size_t kItemRecordHeadSize = 36;

// A hit of a thrown item as the battle rules see it; filled by ResolveThrowHit.
struct ThrownHit {
    int hitPercent = 0;
    int damage = 0;
};

// The battle formulas a thrown item uses; the battle rules supply them.
class IThrowFormulas {
public:
    virtual ~IThrowFormulas() = default;
    virtual int HitChance(const IItemImpl& item) = 0;
    virtual int Damage(const IItemImpl& item) = 0;
    // The object the item is thrown at; null when the rules are asked without one.
    virtual const IGameObj* Target() const { return nullptr; }
};

class IItemImpl {
public:
    IItemImpl() = default;
    IItemImpl(const IItemImpl&) = delete;
    IItemImpl& operator=(const IItemImpl&) = delete;
    virtual ~IItemImpl();

    // Turns the serial numbers a container saved back into items.
    virtual void Relink(bool /*fromStorage*/) {}
    // The category's own part of the save record.
    virtual void WriteExtra(std::span<std::uint8_t> /*destination*/) const {}
    virtual bool ReadExtra(std::span<const std::uint8_t> /*source*/) { return true; }
    virtual std::size_t GetExtraSize() const { return 0; }
    // Checks a loaded item; false when it breaks the rules of its category.
    virtual bool Validate();
    virtual bool CopyFrom(const IItemImpl& other);
    virtual bool Equals(const IItemImpl& other) const;
    virtual bool CombineWith(IItemImpl& /*other*/) { return false; }
    virtual bool AddSeal(int seal);
    virtual bool CanCombine(const IItemImpl& /*other*/) const { return false; }
    virtual bool CanAddSeal(int /*seal*/) const { return false; }
    // Recomputes the capacity (in the categories that have one) and drops surplus seals.
    virtual void RefreshSealCapacity();
    virtual int CountEffectiveSeal(int /*seal*/) const { return 0; }
    virtual int GetInnateSealCount() const { return 0; }
    virtual int GetInnateSealAt(int /*index*/) const { return -1; }
    virtual bool HasEffectiveSeal(int /*seal*/) const { return false; }
    virtual void RefreshDisplayName() {}
    virtual void SetPlayerName(const char* text);
    virtual const char* GetPlayerName() const;
    virtual std::string GetDisplayName() const { return GetName(); }
    virtual std::string GetName() const = 0;
    virtual std::string GetReading() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual bool IsForSale() const { return (flags_ & ItemFlag::ForSale) != 0; }
    virtual bool CanSell() const;
    virtual void SetForSale() { flags_ |= ItemFlag::ForSale; }
    virtual void ClearForSale() { flags_ &= ~ItemFlag::ForSale; }
    virtual int GetBuyPrice() const { return 0; }
    virtual int GetSellPrice() const { return 0; }
    // Appends the effect of using the item on the target to the command list.
    virtual void Use(ItemCommandList& /*commands*/, IItemOwner* /*user*/, IItemImpl* /*target*/,
                     float /*delay*/) {}
    // Fills the hit of the item thrown at an actor; false when the item does no damage this way.
    virtual bool ResolveThrowHit(ThrownHit& hit, IThrowFormulas& formulas) const;
    // What the item does to the object it hit when thrown, after the hit itself.
    virtual void OnThrownHit(ItemCommandList& /*commands*/, IItemOwner* /*thrower*/, IGameObj* /*hit*/,
                             float /*delay*/) {}
    // The carrier changes floor: what the item does to what it holds (a gap container's contents).
    virtual void ProcessContents() {}
    // Adds n charges (none for a negative n) to an item made of a stack of them, a paper tag's
    // sheets; the new count, 0 for an item without charges.
    virtual int AddCharges(int /*n*/) { return 0; }
    virtual void MarkUnidentified() {}
    virtual void MarkUnappraised() {}
    virtual void ClearUnappraised() {}
    virtual bool CanBeCursed() const { return true; }
    virtual bool CanBake() const { return false; }
    // Whether the item is a trap not yet found (drawn and revealed only when traps are shown).
    virtual bool IsUndiscoveredTrap() const { return false; }
    // Whether the food may rot in a bag; false for everything but the foods that can.
    virtual bool CanRot() const { return false; }
    virtual void SetHiddenEnemy(int type, int level);
    virtual void ResetExtra();
    // Reads the kind's catalogue row; false for a kind the category cannot use.
    virtual bool InitFromCatalogue() { return true; }
    virtual void AfterCreate() {}
    // The contents of a gap container; null for every other item.
    virtual ItemContents* Contents() { return nullptr; }
    // The item lying on the floor is stepped on (a trap goes off); forced by the item menu or a skill.
    virtual void OnStepped(IGameObj& /*who*/, bool /*forced*/) {}
    // A strike at the cell of the floor item that holds this item (a trap is found).
    virtual void OnStruck(IGameObj& /*floorItem*/) {}
    const ItemContents* Contents() const { return const_cast<IItemImpl*>(this)->Contents(); }

    // Makes the item a kind of a category; false (to be discarded) for an impossible kind.
    bool SetKind(int kind, int category);
    void Reset();
    // The save record: the 36-byte head and the seal list (the extra part follows from the list
    // writer). `destination` holds RecordSize() bytes.
    std::size_t RecordSize() const { return kItemRecordHeadSize + 2 * seals_.size() + GetExtraSize(); }
    void WriteRecord(std::span<std::uint8_t> destination) const;
    // Reads the head and the seal list of a record of at least 36 bytes; the seal list is read
    // only as far as it lies inside the record.
    bool ReadRecord(std::span<const std::uint8_t> record);

    // Takes the item out of its place: location None, no owner.
    void Detach();
    // Exchanges the places of two items (neither in storage or held in a list).
    void SwapPlaces(IItemImpl& other);
    void Equip();
    void Unequip();
    // Puts the item into a holder's place without asking the previous place.
    void SetPlace(ItemLocation location, ItemHolder* owner);

    int CountSeal(int seal) const;
    bool HasSeal(int seal) const { return CountSeal(seal) > 0; }
    // The item carries Heavy or WeightUp, in its list or as an effective seal: it falls where it is
    // let go instead of flying.
    bool IsHeavy() const;
    void RemoveSealAt(int position);
    void RemoveSeal(int seal);
    // Appends the seal to the attached list without the capacity and orb rules (a seal the
    // equipment learns from the races it meets); nothing once the list holds kMaxSealCapacity.
    void AppendSeal(int seal);
    // Whether the seal may not join this item's seals for the orb rules (exclusions, stack limit).
    bool IsSealBlocked(int seal) const;

    bool IsUnidentified() const;
    void Identify();
    bool CanRename() const;
    // The icon tag and the coloured name, as menus and log lines show the item.
    const std::string& BuildDisplayName();
    // Clears Frozen on the item and everything inside it; true when any was frozen.
    bool Thaw();
    // The route's curse roll for an item made for the floor: with the curse percentage the item
    // becomes cursed (a weapon or shield also gets a lower correction). Foods, drugs and the kinds
    // that refuse curses never are.
    void RollCurse();

    int Category() const { return category_; }
    int Kind() const { return kind_; }
    std::uint16_t Flags() const { return flags_; }
    bool HasFlag(std::uint16_t flag) const { return (flags_ & flag) != 0; }
    void SetFlags(std::uint16_t flags) { flags_ |= flags; }
    void ClearFlags(std::uint16_t flags) { flags_ &= ~flags; }
    int SealCapacity() const { return sealCapacity_; }
    const std::vector<std::int16_t>& Seals() const { return seals_; }
    ItemLocation Location() const { return location_; }
    ItemHolder* Owner() const { return owner_; }
    // The actor whose bag holds the item; null elsewhere.
    IItemOwner* OwnerActor() const;
    int HiddenEnemyType() const { return hiddenEnemyType_; }
    int HiddenEnemyLevel() const { return hiddenEnemyLevel_; }
    bool HasHiddenEnemy() const { return hiddenEnemyType_ >= 0 && hiddenEnemyLevel_ >= 0; }
    std::int32_t SerialId() const { return serialId_; }
    void SetSerialId(std::int32_t id) const { serialId_ = id; }
    const std::string& CachedDisplayName() const { return displayName_; }

protected:
    void SetSealCapacity(int capacity);
    std::vector<std::int16_t>& MutableSeals() { return seals_; }
    void AssignFlags(std::uint16_t flags) { flags_ = flags; }
    // Applies Cursed and Protected to a price as every category but the equipment does: halved
    // first, then 1000 added.
    int FlaggedPrice(int price) const;

private:
    int PlaceIndex() const;
    void TakePlaceOf(ItemLocation location, ItemHolder* owner, int position);

    std::int16_t category_ = -1;
    std::int16_t kind_ = -1;
    std::uint16_t flags_ = 0;
    std::uint8_t sealCapacity_ = 0;
    ItemLocation location_ = ItemLocation::None;
    ItemHolder* owner_ = nullptr;
    std::int16_t hiddenEnemyType_ = -1;
    std::int16_t hiddenEnemyLevel_ = -1;
    std::vector<std::int16_t> seals_;
    mutable std::int32_t serialId_ = -1;
    std::string displayName_;
};

// True for an item of the category and kind.
inline bool IsItemOf(const IItemImpl& item, int category, int kind) {
    return item.Category() == category && item.Kind() == kind;
}
