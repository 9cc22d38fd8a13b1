#pragma once
// What an actor reads of the floor and the run around it, answered by the visit's map, objects,
// record, package and menus, the progress record's money, the message log, the voice bank, the
// game-speed setting and the game's generator. The sight rule's name hiding keeps the plain floor's
// answer.
//
// Game thread only.

#include "actor/ActorWorld.h"

class CCell;
class CDungeon;
class CShop;
class IGameServices;

class VisitActorWorld final : public IActorWorld {
public:
    // The game and the visit outlive this.
    VisitActorWorld(IGameServices& game, CDungeon& dungeon) : game_(game), dungeon_(dungeon) {}

    int LandformKindAt(TaPoint cell) const override;
    CActor* ActorAt(TaPoint cell) const override;
    bool IsOnMap(TaPoint cell) const override;
    int RoomIndexAt(TaPoint cell) const override;
    bool HasStairsAt(TaPoint cell) const override;
    CActor* GetPlayer() const override;
    CDungeonMap* GetMap() const override;
    bool IsMissEnabled() const override;
    bool IsInSight(TaPoint cell) const override;
    void WriteLog(const std::string& text) override;
    float GetGameSpeed() const override;
    Talos::Random::ITalosRandomGenerator& GetRandom() override;
    bool AllowsItemDrops() const override;

    int GetMoney() const override;
    // Never below 0.
    void SpendMoney(int amount) override;
    std::string GetDisguiseName() const override;
    int GetDisguiseImage() const override;
    int GetFloorFlags() const override;
    void RaiseFloorFlags(int bits) override;
    bool IsBossFloor() const override;
    bool IsStrongholdFloor() const override;
    std::vector<CActor*> GetActors() const override;
    bool AnyActor(const std::function<bool(const CActor&)>& test) const override;
    // Through the object list's side index.
    bool AnyPlayerSideActor(const std::function<bool(const CActor&)>& test) const override;
    int PlayVoice(int id) override;
    const ItemRowRefs* GetFloorDropTable(int group) const override;
    DropContext GetDropContext() override;
    // On the first cell of the spiral around the cell that takes it; deleted when none does.
    void DropItem(IItemImpl& item, TaPoint cell) override;
    bool FindFreeLandform(int kind, TaPoint& cell) const override;
    void RemoveLandformAt(TaPoint cell) override;
    // Its occupant slot moves with it, and it is shown on the cell.
    void PlaceActor(CActor& actor, TaPoint cell) override;
    int GetUnpaidTotal() const override;
    void ReleaseGuard(CActor& guard) override;
    void ShowPartnerFace(CActor& partner, float seconds, int lost) override;

    // The floor's shop, once the population exists (it outlives this; null: none).
    void AttachShop(CShop* shop) { shop_ = shop; }

private:
    const CCell* CellAt(TaPoint cell) const;

    IGameServices& game_;
    CDungeon& dungeon_;
    CShop* shop_ = nullptr;
};
