#pragma once
// The item services of the base's characters: the forge strengthens a weapon or shield, the prayer
// lifts a curse or blesses for a fee, the seal remover sends an item's seals and the item itself to
// the warehouse. Each changes the item and reports done (null), or names the
// notice that refuses it, with nothing changed and nothing paid.

class INpcRun;
class IItemImpl;

inline constexpr const char* kForgeAtMaximum = "これ 以上 鍛える こと が できません";
inline constexpr const char* kNotEnoughMoney = "お金 が たりません";
inline constexpr const char* kUnpaidWare = "お会計 が 済んでいません";
// The warehouse has no entry left for the item.
inline constexpr const char* kWarehouseFull = "倉庫 が いっぱい です";
inline constexpr int kCursedPrayerFee = 100;
inline constexpr int kPrayerFee = 500;

// A weapon's or shield's correction rises by 1 (81 %), 2 (15 %) or 3 (4 %), with a log line;
// refused at its maximum. Other items are left as they are.
const char* ForgeEquipment(IItemImpl& item, INpcRun& run);
// A cursed item with 100 in the wallet loses its curse, else with 500 it is blessed; either way it
// may gain a level (the fee in the surprise ball's price).
const char* Pray(IItemImpl& item, INpcRun& run);
// The item (unequipped) and, for a gap container that gives back, each item inside lose their seals
// to the warehouse as orbs, then the item is stored; refused for an unpaid ware or when the
// warehouse keeps no entry for the item.
const char* RemoveSealsToStorage(IItemImpl& item, INpcRun& run);
// The prayer's fee for the item: 100 when it is cursed, else 500.
int PrayerFee(const IItemImpl& item);
