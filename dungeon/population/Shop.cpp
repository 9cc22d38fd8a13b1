/*
 * Runs a floor's shop: its keepers, the player's debt, selling and buying, and the alarm when
 * unpaid goods leave the room. What is owed is the run's debt plus the buy price of bag items
 * still marked for sale, and nearly every money or keeper decision starts from that sum.
 * CheckShoplifting turns an unpaid exit into a theft, which sends the keepers in pursuit and
 * queues either a judgement or Chase. Separately, a Lua function can supply a stock of wares that
 * the shop holds itself until they are bought or released. Keeper pointers are checked against the
 * map's actors before being used again.
 */
#include "dungeon/population/Shop.h"

#include <algorithm>
#include <functional>
#include <lua.hpp>

#include "dungeon/population/PopulationServices.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "map/GameObjList.h"
#include "map/GameObjManager.h"
#include "persist/GameData.h"
#include "rules/action/item/TagSheets.h"
#include "script/LuaCall.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "talos/Random/RandomGenerator.h"
#include "world/DungeonPackage.h"

namespace {

constexpr int kKeeperSearchRadius = 60;
constexpr int kMaxBag = 20;
constexpr int kMaxContainerCapacity = 10;
constexpr int kTheftCutIn = 8;
// First of three consecutive voices; CheckShoplifting adds 0 to 2 to pick one.
constexpr int kTheftVoice = 1534;

// The guard robots that replace the floor's enemies after a theft.
EnemyRow GuardRobotRow() {
    return {CShop::kGuardRobotType, 1, 1, -1, -1, 4, 100, -1};
}

// Expects the table on top of the Lua stack and leaves it there, so calls can follow one another.
// A missing or non-numeric field gives the fallback, while a numeric string such as "12" counts as
// a number.
int LuaIntAt(lua_State* state, int index, int fallback) {
    lua_rawgeti(state, -1, index);
    const int value = lua_isnumber(state, -1) != 0 ? static_cast<int>(lua_tointeger(state, -1)) : fallback;
    lua_pop(state, 1);
    return value;
}

}  // namespace

// Releasing the stock touches the wares and the item manager, so both must still exist when the
// shop is destroyed.
CShop::~CShop() {
    ReleaseStock();
}

// Works out where a keeper stands for a given cell. At an entrance the posts lie one column or row
// further in, on the room's side; for any other cell they are taken from its neighbours, with the
// keeper's number choosing the direction.
GuardPosts CShop::ComputeGuardPosts(TaPoint cell, int number) const {
    const CRoom* room = services_.map->GetRoom(room_);
    const CCell* at = services_.map->GetCell(cell.x, cell.y);
    if (room != nullptr && at != nullptr && at->GetKind() == eCellType::Entrance) {
        const int x = cell.x;
        const int y = cell.y;
        // An entrance cell inside the room's own bounds has no outer side to guard from, so the
        // default posts are returned.
        if (room->Contains(x, y, 0)) {
            return GuardPosts{};
        }
        // An entrance at (4, 7) left of the room gives (5, 7), (5, 6) and (5, 8): straight in,
        // then the two diagonals. The other sides follow the same pattern.
        if (x < room->left) {
            return {{x + 1, y}, {x + 1, y - 1}, {x + 1, y + 1}};
        }
        if (x > room->right) {
            return {{x - 1, y}, {x - 1, y + 1}, {x - 1, y - 1}};
        }
        if (y < room->top) {
            return {{x, y + 1}, {x + 1, y + 1}, {x - 1, y + 1}};
        }
        return {{x, y - 1}, {x - 1, y - 1}, {x + 1, y - 1}};
    }
    GuardPosts posts;
    posts.first = cell;
    // Brings a number of either sign into 0 to 7, since % keeps the sign in C++: -3 becomes 5, and
    // 10 becomes 2.
    const int direction = ((number % 8) + 8) % 8;
    TaPoint* beside[2] = {&posts.main, &posts.spare};
    for (int i = 0; i < 2; ++i) {
        // The second post is four directions further round, so number 6 gives directions 6 and 2.
        // A missing neighbour falls back to the cell itself.
        const auto d = static_cast<eDirectionType::Value>((direction + 4 * i) % 8);
        const CCell* neighbour = at == nullptr ? nullptr : at->GetNeighbour(d);
        *beside[i] = neighbour == nullptr ? cell : TaPoint{neighbour->GetX(), neighbour->GetY()};
    }
    return posts;
}

void CShop::TakeRoom(int room) {
    room_ = room;
    keepers_.clear();
}

// Number 0 makes the owner, other numbers a guard robot. The main post is tried first, then the
// spare one, and last an actor without a cell is made and placed near the main post.
void CShop::CreateKeeper(int number, TaPoint cell) {
    const GuardPosts posts = ComputeGuardPosts(cell, number);
    const int type = number == 0 ? kOwnerType : kGuardRobotType;
    CDungeonMap& map = *services_.map;
    IGameObj* keeper = map.CreateActor(1, type, eActorCategory::NonPlayer, 1, posts.main, 0);
    if (keeper == nullptr) {
        keeper = map.CreateActor(1, type, eActorCategory::NonPlayer, 1, posts.spare, 0);
    }
    if (keeper == nullptr) {
        keeper = map.CreateActor(1, type, eActorCategory::NonPlayer, 1, {-1, -1}, 0);
        TaPoint free;
        // If no free cell is found, the keeper stays unplaced but is still listed and given its
        // posts.
        if (keeper != nullptr &&
            map.FindFreeCellAround(free, *keeper, kKeeperSearchRadius, posts.main, false)) {
            map.PlaceObject(free.x, free.y, *keeper);
        }
    }
    if (keeper == nullptr) {
        return;
    }
    keepers_.push_back(keeper);
    PostKeeper(*keeper, posts);
}

IGuardDuty* CShop::DutyOf(IGameObj& keeper) const {
    return services_.actors->GuardDutyOf(keeper);
}

// The order matters: the duty chooses among the posts it has just been given, and then faces the
// chosen one.
void CShop::PostKeeper(IGameObj& keeper, const GuardPosts& posts) {
    if (IGuardDuty* duty = DutyOf(keeper)) {
        duty->SetPosts(posts);
        duty->ChooseGuardPost();
        duty->FacePost();
    }
}

// Rebuilds the keeper list from actors already on the floor, matching them by type. During a theft
// no keepers are collected; the floor's enemies are replaced instead.
void CShop::SetUp(int room) {
    room_ = room;
    keepers_.clear();
    if (services_.run->IsTheft()) {
        FillWithGuardRobots();
        return;
    }
    for (IGameObj* actor : services_.map->GetServices().objects->GetObjects(eGameObjType::Actor)) {
        const int type = services_.actors->TypeOf(*actor);
        if (type != kOwnerType && type != kGuardRobotType) {
            continue;
        }
        keepers_.push_back(actor);
        // A saved hunt goes on; a guard on duty takes its post again and looks out.
        if (IGuardDuty* duty = DutyOf(*actor)) {
            const bool hunting = duty->ResolvePendingTarget();
            duty->ChooseGuardPost();
            if (!hunting) {
                duty->FacePost();
            }
        }
    }
}

void CShop::RelocateKeepers(int room, const std::vector<TaPoint>& cells) {
    // The room changes even when no cells are given; the keepers then keep their old posts.
    room_ = room;
    if (cells.empty()) {
        return;
    }
    // Gone keepers are dropped first because the index of each remaining one decides its cell and
    // its number.
    DropGoneKeepers();
    for (std::size_t i = 0; i < keepers_.size(); ++i) {
        // Cells are reused in turn when keepers outnumber them: five keepers and two cells take
        // cells 0, 1, 0, 1, 0.
        PostKeeper(*keepers_[i], ComputeGuardPosts(cells[i % cells.size()], static_cast<int>(i)));
    }
}

void CShop::RemoveKeeper(const IGameObj& keeper) {
    std::erase(keepers_, &keeper);
}

void CShop::AddDebt(int amount) {
    if (!HasRoom() || amount == 0) {
        return;
    }
    // The sum is formed in 64 bits so it cannot overflow an int before being limited. A debt of
    // 300 with an amount of -500 ends at 0.
    const std::int64_t debt =
        std::clamp<std::int64_t>(static_cast<std::int64_t>(services_.run->ShopDebt()) + amount, 0, kMoneyCap);
    services_.run->SetShopDebt(static_cast<int>(debt));
    // A changed debt can start or settle a theft situation at once, so the check runs here and not
    // just when the player moves.
    CheckShoplifting();
}

// Goods count from the moment they are in a bag and marked for sale; nothing is added to the
// stored debt for them. The total is summed in 64 bits and cut to the money cap before narrowing.
int CShop::GetUnpaidTotal() const {
    std::int64_t total = services_.run->ShopDebt();
    for (const auto& item : services_.items->Items()) {
        if (item->Location() == ItemLocation::Bag && item->IsForSale()) {
            total += item->GetBuyPrice();
        }
    }
    return static_cast<int>(std::min(total, kMoneyCap));
}

bool CShop::InRoom(TaPoint cell) const {
    const CRoom* room = services_.map->GetRoom(room_);
    return room != nullptr && room->Contains(cell.x, cell.y, 0);
}

// Uses the same conditions as SellItemsOnFloor, so the total quoted matches what a sale would pay
// while the floor is unchanged, up to the cap.
int CShop::GetFloorSellTotal() const {
    if (!HasRoom()) {
        return 0;
    }
    std::int64_t total = 0;
    const IMapItems& items = *services_.map->GetServices().items;
    for (IGameObj* object : services_.map->GetServices().objects->GetObjects(eGameObjType::Item)) {
        const IItemImpl* content = items.ContentOf(*object);
        if (content != nullptr && InRoom(object->GetCellPosition()) && content->CanSell()) {
            total += content->GetSellPrice();
        }
    }
    return static_cast<int>(std::min(total, kMoneyCap));
}

IGameObj* CShop::Player() const {
    return services_.map->GetPlayer();
}

// Compares addresses without following the keeper pointers, so a keeper whose object is already
// gone can be dropped from the list.
void CShop::DropGoneKeepers() {
    const GameObjList& actors = services_.map->GetServices().objects->GetObjects(eGameObjType::Actor);
    std::erase_if(keepers_, [&actors](const IGameObj* keeper) {
        for (const IGameObj* actor : actors) {
            if (actor == keeper) {
                return false;
            }
        }
        return true;
    });
}

// Prunes the list first, since asking a removed keeper for its duty would follow a stale pointer.
// Keepers without a duty are passed over.
void CShop::ForEachDuty(const std::function<void(IGuardDuty&)>& act) {
    DropGoneKeepers();
    for (IGameObj* keeper : keepers_) {
        if (IGuardDuty* duty = DutyOf(*keeper)) {
            act(*duty);
        }
    }
}

void CShop::ChooseKeeperPosts() {
    ForEachDuty([](IGuardDuty& duty) { duty.ChooseGuardPost(); });
}

// Owing nothing counts as paid, even with no player. Otherwise the full sum must be at hand; a
// partial payment is not taken and nothing changes.
bool CShop::Pay() {
    const int owed = GetUnpaidTotal();
    if (owed == 0) {
        return true;
    }
    IGameObj* player = Player();
    std::uint32_t& money = services_.progress->head.money;
    if (player == nullptr || money < static_cast<std::uint32_t>(owed)) {
        return false;
    }
    money -= static_cast<std::uint32_t>(owed);
    // Debt and sale marks are both cleared before the keepers choose posts again, because either
    // one left over would still count as unpaid.
    services_.run->SetShopDebt(0);
    for (IItemImpl* item : services_.actors->BagItems(*player)) {
        item->ClearForSale();
    }
    ChooseKeeperPosts();
    return true;
}

void CShop::EarnMoney(std::int64_t amount) {
    std::uint32_t& money = services_.progress->head.money;
    // Adding a 64-bit amount to the unsigned money widens the sum, so it is capped before it could
    // wrap.
    money = static_cast<std::uint32_t>(std::min<std::int64_t>(money + amount, kMoneyCap));
}

void CShop::SellItemsOnFloor() {
    if (!HasRoom()) {
        return;
    }
    const IMapItems& items = *services_.map->GetServices().items;
    std::int64_t gain = 0;
    for (IGameObj* object : services_.map->GetServices().objects->GetObjects(eGameObjType::Item)) {
        auto* content = const_cast<IItemImpl*>(items.ContentOf(*object));
        if (content == nullptr || !InRoom(object->GetCellPosition()) || !content->CanSell()) {
            continue;
        }
        gain += content->GetSellPrice();
        // A sold item now belongs to the shop: picked up again, it counts towards GetUnpaidTotal
        // at its buy price.
        content->SetForSale();
    }
    EarnMoney(gain);
    services_.run->AddMoneyEarned(static_cast<int>(std::min(gain, kMoneyCap)));
    ChooseKeeperPosts();
}

void CShop::FillWithGuardRobots() {
    services_.package->ReplaceEnemies({GuardRobotRow()});
}

// Returns true when a theft is under way or has just begun. With nothing owed, or with the player
// still in the room, the keepers merely choose their posts again.
bool CShop::CheckShoplifting() {
    if (!HasRoom()) {
        return false;
    }
    // An alarm already raised is not raised twice; the steps below run once per theft.
    if (services_.run->IsTheft()) {
        return true;
    }
    if (GetUnpaidTotal() == 0) {
        ChooseKeeperPosts();
        return false;
    }
    IGameObj* player = Player();
    if (player == nullptr) {
        return false;
    }
    const TaPoint cell = player->GetCellPosition();
    if (services_.map->GetCell(cell.x, cell.y) == nullptr) {
        return false;
    }
    const CCell* at = services_.map->GetCell(cell.x, cell.y);
    const IGameObj* item = at->GetOccupant(eGameObjType::Item);
    const IMapItems& items = *services_.map->GetServices().items;
    const IItemImpl* content = item == nullptr ? nullptr : items.ContentOf(*item);
    // Stairs inside the shop count as a way out, so standing on them with unpaid goods is theft
    // even though the cell is in the room.
    const bool onStairs = content != nullptr && items.CategoryOf(*content) == eItemCategory::Stair;
    if (!onStairs && InRoom(cell)) {
        ChooseKeeperPosts();
        return false;
    }
    services_.run->SetTheft();
    ForEachDuty([](IGuardDuty& duty) { duty.StartPursuit(nullptr); });
    FillWithGuardRobots();
    // Starting the music stops the shop voices, a range that includes the theft voices, so it must
    // come before the cut-in is queued.
    services_.run->StartTheftMusic();
    Talos::Random::ITalosRandomGenerator& random = *services_.map->GetServices().random;
    services_.run->QueueCutIn(kTheftCutIn, kTheftVoice + static_cast<int>(random.Next() % 3));
    // Carrying the orb, or having a living partner of the judging type, leads to judgement in
    // place of the chase. Such a partner with 0 hit points does not count.
    bool judged = services_.actors->CarriesOrb(*player, kJudgementOrb);
    for (IGameObj* partner : services_.map->GetParty()) {
        judged = judged || (services_.actors->TypeOf(*partner) == kJudgePartnerType &&
                            services_.actors->HitPoints(*partner) > 0);
    }
    if (judged) {
        services_.run->QueueJudgement(*player);
    } else {
        // The chase runs later through a captured this, so the shop must still exist when the
        // queue reaches it.
        services_.run->QueueChase([this] { Chase(); });
    }
    return true;
}

// Turns the enemies already on the floor into guard robots, then adds more. Shop keepers, by type,
// and actors of other categories are left as they are.
void CShop::Chase() {
    CGameObjManager& objects = *services_.map->GetServices().objects;
    for (IGameObj* actor : objects.GetObjects(eGameObjType::Actor)) {
        const int type = services_.actors->TypeOf(*actor);
        if (services_.actors->CategoryOf(*actor) == eActorCategory::Enemy && type != kOwnerType &&
            type != kGuardRobotType) {
            // The change is queued, not carried out here, so the actor list being walked is not
            // altered by it.
            services_.run->QueueChangeInto(*actor, 1, 1, kGuardRobotType);
        }
    }
    Talos::Random::ITalosRandomGenerator& random = *services_.map->GetServices().random;
    const int robots = random.NextInt(6, 10);
    // Eradicating guard robots stops the extra ones, but the changes queued above remain. The
    // number has been drawn by then, so the random sequence advances either way.
    if (services_.run->EradicatedType() == kGuardRobotType) {
        return;
    }
    for (int i = 0; i < robots; ++i) {
        IGameObj* robot =
            services_.map->CreateActor(1, kGuardRobotType, eActorCategory::Enemy, 1, {-1, -1}, 0);
        if (robot != nullptr) {
            services_.run->ShowTargetEffect(*robot);
        }
    }
}

// Each ware is unlinked from the shop before the item manager removes it. Bought wares have
// already left the stock and are not affected.
void CShop::ReleaseStock() {
    for (IItemImpl* ware : stock_) {
        ware->SetPlace(ItemLocation::None, nullptr);
        if (services_.items != nullptr) {
            services_.items->RemoveItem(ware, false);
        }
    }
    stock_.clear();
}

// Reads one row as category, kind and an optional count that defaults to 1. Expects the
// merchandise table on top of the Lua stack and leaves it there on each path.
IItemImpl* CShop::MakeWare(lua_State* state, int row) {
    lua_rawgeti(state, -1, row);
    if (!lua_istable(state, -1)) {
        lua_pop(state, 1);
        return nullptr;
    }
    const int category = LuaIntAt(state, 1, -1);
    const int kind = LuaIntAt(state, 2, -1);
    const int extra = LuaIntAt(state, 3, 1);
    lua_pop(state, 1);
    // A row naming no category or kind, or a negative count, is skipped rather than made a junk ware.
    if (category < 0 || category >= eItemCategory::MaxItem || kind < 0 || extra < 0) {
        return nullptr;
    }
    IItemImpl* item = services_.items->CreateItem(category, kind);
    if (item == nullptr) {
        return nullptr;
    }
    if (auto* sheets = dynamic_cast<ITagSheets*>(item)) {
        // A tag ware is a stack of the row's count of sheets.
        sheets->UseCharges(item->AddCharges(0));
        item->AddCharges(extra);
    }
    ItemContents* contents = category == eItemCategory::Sukima ? item->Contents() : nullptr;
    if (contents != nullptr) {
        const int held = static_cast<int>(contents->Items().size());
        // The count sets the capacity, but not below what is already inside nor above 10: a count
        // of 2 with 4 items held gives 4, and 15 gives 10.
        contents->SetCapacity(std::min(std::max(extra, held), kMaxContainerCapacity));
        item->RefreshDisplayName();
    }
    return item;
}

// Old stock goes first, even when there is no Lua state to supply a new one. A missing function, a
// failed call or a result that is not a table leaves the shop without wares.
void CShop::CreateMerchandise(lua_State* state) {
    ReleaseStock();
    if (state == nullptr) {
        return;
    }
    lua_getglobal(state, "create_merchandise");
    if (!lua_isfunction(state, -1)) {
        lua_pop(state, 1);
    } else if (CallLuaProtected(state, 0, 1, "create_merchandise")) {
        if (lua_istable(state, -1)) {
            const int rows = static_cast<int>(lua_objlen(state, -1));
            for (int row = 1; row <= rows; ++row) {
                IItemImpl* ware = MakeWare(state, row);
                if (ware != nullptr) {
                    // The sale mark and the place are set before the ware is listed, so each ware
                    // from the script is held by this shop.
                    ware->SetForSale();
                    ware->SetPlace(ItemLocation::Held, this);
                    stock_.push_back(ware);
                }
            }
        }
        lua_pop(state, 1);
    }
    // The global is cleared after use, so a later shop does not run this script's function again.
    lua_pushnil(state);
    lua_setglobal(state, "create_merchandise");
}

// Refuses a ware not in stock, a price beyond the player's money and a full bag of 20. Money is
// taken last, so a refused purchase costs nothing.
bool CShop::BuyMerchandise(IItemImpl& ware, IGameObj& actor) {
    const auto found = std::find(stock_.begin(), stock_.end(), &ware);
    if (found == stock_.end()) {
        return false;
    }
    std::uint32_t& money = services_.progress->head.money;
    const int price = ware.GetBuyPrice();
    if (price < 0 || static_cast<std::uint32_t>(price) > money ||
        static_cast<int>(services_.actors->BagItems(actor).size()) >= kMaxBag) {
        return false;
    }
    // The ware is let go before the bag takes it; if the bag refuses, the shop takes it back and
    // it stays in stock.
    ware.SetPlace(ItemLocation::None, nullptr);
    if (!services_.actors->AddToBag(actor, ware)) {
        ware.SetPlace(ItemLocation::Held, this);
        return false;
    }
    ware.ClearForSale();
    // The position is looked up again, so the earlier iterator need not survive the call to
    // AddToBag.
    stock_.erase(std::find(stock_.begin(), stock_.end(), &ware));
    money -= static_cast<std::uint32_t>(price);
    return true;
}

void CShop::Clear() {
    room_ = -1;
    keepers_.clear();
    ReleaseStock();
}

// Rebuilds the stock from saved ids. Clear also forgets the room and the keepers, so those must be
// set up after this call, not before.
void CShop::RelinkStock(const std::vector<std::uint32_t>& ids) {
    Clear();
    for (std::uint32_t id : ids) {
        // Undoes the cast made in StockIds: serial -5 is stored as 4294967291 and becomes -5 again
        // here.
        IItemImpl* item = services_.items->FindBySerial(static_cast<std::int32_t>(id));
        // An id naming an item that lies elsewhere (a damaged save) is skipped: it is not sold twice.
        if (item == nullptr || item->Location() != ItemLocation::None ||
            std::find(stock_.begin(), stock_.end(), item) != stock_.end()) {
            continue;
        }
        item->SetPlace(ItemLocation::Held, this);
        stock_.push_back(item);
    }
}

std::vector<std::uint32_t> CShop::StockIds() const {
    std::vector<std::uint32_t> ids;
    for (const IItemImpl* ware : stock_) {
        ids.push_back(static_cast<std::uint32_t>(ware->SerialId()));
    }
    return ids;
}
