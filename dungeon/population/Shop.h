#pragma once
// The floor's shop: a Shop room guarded by keepers at its doorways, with wares lying on its floor
// and a stock sold through the shop menu. It works out what the player owes, lets the player pay,
// buys the player's items left on its floor and turns on a thief.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "item/model/ItemHolder.h"
#include "rules/character/GuardDuty.h"
#include "talos/Primitive/Point.h"

struct lua_State;
class CDungeonItemManager;
class CDungeonMap;
class DungeonPackage;
class GameData;
class IPopulationActors;
class IPopulationRun;
class IGameObj;

// The parts of the game a shop reaches; each outlives the shop.
struct ShopServices {
    CDungeonMap* map = nullptr;
    DungeonPackage* package = nullptr;
    GameData* progress = nullptr;
    IPopulationActors* actors = nullptr;
    IPopulationRun* run = nullptr;
    CDungeonItemManager* items = nullptr;
};

class CShop : public PassiveItemHolder {
public:
    static constexpr int kOwnerType = 48;
    static constexpr int kGuardRobotType = 10;
    static constexpr int kJudgementOrb = 73;
    static constexpr int kJudgePartnerType = 7;
    static constexpr std::int64_t kMoneyCap = 999999999;

    explicit CShop(const ShopServices& services) : services_(services) {}
    // Releases the stock.
    ~CShop() override;

    // The first post (inside the doorway), the main and the spare post of a keeper for the doorway or
    // staircase cell.
    GuardPosts ComputeGuardPosts(TaPoint cell, int number) const;
    // The room becomes the shop's (the keepers are made by the room's set-up).
    void TakeRoom(int room);
    // Makes keeper `number` (the owner for 0, a guard robot otherwise) for the cell; nothing when no
    // actor can be placed.
    void CreateKeeper(int number, TaPoint cell);
    // A restored floor: the room, and the keepers found among its actors (or, after a theft, guard
    // robots as the floor's reinforcements).
    void SetUp(int room);
    // The room after the floor became one room; keeper i guards cells[i mod count].
    void RelocateKeepers(int room, const std::vector<TaPoint>& cells);
    // The keeper leaves the shop's list (it fell or was taken off the floor).
    void RemoveKeeper(const IGameObj& keeper);
    // Nothing without a room or for 0; then the theft check.
    void AddDebt(int amount);
    // The debt and the buy price of every unpaid ware in a bag.
    int GetUnpaidTotal() const;
    // The sell price of the items on the room's floor that may be sold.
    int GetFloorSellTotal() const;
    // False when the player cannot pay everything owed; true when nothing was owed or it was paid.
    bool Pay();
    // The items on the room's floor become the shop's, their price the player's (money capped).
    void SellItemsOnFloor();
    // True while a theft is under way (and when one is found now).
    bool CheckShoplifting();
    // The floor script's "create_merchandise" wares, read into the stock; the global is cleared.
    void CreateMerchandise(lua_State* state);
    // The ware moves from the stock into the actor's bag against its price; false when the ware is not
    // in the stock, the money does not reach or the bag is full (nothing changes then).
    bool BuyMerchandise(IItemImpl& ware, IGameObj& actor);
    // No room, no keepers, the stock released.
    void Clear();
    // The stock from the map's saved ware ids: ids of live items not placed elsewhere.
    void RelinkStock(const std::vector<std::uint32_t>& ids);
    // The stock's serial ids, as the map saves them.
    std::vector<std::uint32_t> StockIds() const;

    bool HasRoom() const { return room_ >= 0; }
    int GetRoom() const { return room_; }
    const std::vector<IGameObj*>& GetKeepers() const { return keepers_; }
    // The keeper's guard duty; null for an actor that is no guard.
    IGuardDuty* DutyOf(IGameObj& keeper) const;
    const std::vector<IItemImpl*>& GetStock() const { return stock_; }

private:
    bool InRoom(TaPoint cell) const;
    IGameObj* Player() const;
    void ChooseKeeperPosts();
    // Keepers no longer among the floor's actors (a death that skipped the guard's own farewell)
    // leave the list before it is used.
    void DropGoneKeepers();
    void ForEachDuty(const std::function<void(IGuardDuty&)>& act);
    // Posts the keeper with the posts, its post chosen and its face turned.
    void PostKeeper(IGameObj& keeper, const GuardPosts& posts);
    void FillWithGuardRobots();
    void ReleaseStock();
    void Chase();
    // Adds to the money, capped.
    void EarnMoney(std::int64_t amount);
    // Reads one ware row {category, kind, extra}; null for a row that names no item.
    IItemImpl* MakeWare(lua_State* state, int row);

    ShopServices services_;
    int room_ = -1;
    std::vector<IGameObj*> keepers_;
    std::vector<IItemImpl*> stock_;
};
