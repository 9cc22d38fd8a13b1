#pragma once
// Terrain features of every built kind on a small lit floor with real actors, items, the action
// queue and the message log; the calls into actions built elsewhere go to a recording twin.

#include <vector>

#include "rules/landforms/LandformKinds.h"
#include "rules/landforms/LandformOutside.h"
#include "support/BattleFixtures.h"

class RecordingOutside : public ILandformOutside {
public:
    void PushDrop(TaPoint cell, IItemImpl& item) override { drops.push_back({cell, &item}); }
    void PushWarp(IGameObj& actor) override { warps.push_back(&actor); }
    bool MayCollectPartner(int) const override { return collectsPartner; }
    void SpawnPartnerNpc(int type, TaPoint) override { spawned.push_back(type); }
    void PushRevive(IGameObj& partner, IGameObj&, float) override { revives.push_back(&partner); }
    void ReactToPuddle(CActor& actor, PuddleMoment moment) override {
        puddleCalls.push_back({&actor, moment});
    }

    struct Drop {
        TaPoint cell;
        IItemImpl* item;
    };
    std::vector<Drop> drops;
    std::vector<IGameObj*> warps;
    std::vector<IGameObj*> revives;
    std::vector<int> spawned;
    bool collectsPartner = false;
    std::vector<std::pair<CActor*, PuddleMoment>> puddleCalls;
};

class LandformKindsTest : public BattleTest {
protected:
    static constexpr int kFireEater = 35;
    static constexpr int kWaterLover = 40;

    void SetUp() override;
    void TearDown() override;
    std::map<int, std::string> Chunks() const override;

    // A new feature of the kind standing on the cell.
    CLandform* Feature(int kind, TaPoint cell);
    // A new floor item of the kind lying on the cell.
    IGameObj* FloorItem(int category, int kind, TaPoint cell);
    // The queue's actions and their pictures played out.
    void Settle() { PlayQueue(0.05f); }
    void EndRound(CLandform& feature) {
        feature.OnTurnPassed();
        Settle();
    }
    bool OnMap(const IGameObj* object) const;

    RecordingOutside outside;
};
