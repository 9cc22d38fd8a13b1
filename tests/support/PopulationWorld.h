/*
 * Answers six interfaces from one object, so the map code and the population code under test see
 * the same actors, conditions and run state. A test sets public fields to choose the answers,
 * calls the code, then reads back the fields that the overridden methods wrote. Per-actor state is
 * keyed by object id, not by pointer. Queued work is stored and not run, and several queries
 * return a fixed value whatever their arguments, so a test can't steer those through the fields.
 */
#pragma once
// A stand-in for the actors and the dungeon run as the floor population sees them: actors are plain
// test objects (their type the creation's kind), their hit points, conditions, bags and categories
// kept here; the run's flags and counters are fields; everything asked is recorded. Floor items and
// terrain features may be plain test objects or the real classes (CItem, CLandform).

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dungeon/population/PopulationServices.h"
#include "item/model/ItemHolder.h"
#include "landform/LandformObjects.h"
#include "map/MapServices.h"
#include "rules/character/GuardDuty.h"

// A shop guard's duty as the shop drives it: the posts, the post kept (the first post while `owes`
// answers true, else the main one), the look-outs and the hunt.
class FakeGuardDuty : public IGuardDuty {
public:
    // Storing the posts does not choose one: the current post stays as it was, at first (-1, -1),
    // until ChooseGuardPost runs.
    void SetPosts(const GuardPosts& posts) override { posts_ = posts; }
    const GuardPosts& GetPosts() const override { return posts_; }
    TaPoint GetCurrentPost() const override { return current_; }
    // The test for an empty `owes` comes first because calling an empty std::function throws. With
    // no callback set, the main post is taken. The answer is read at this moment only, so a debt
    // that changes later moves the guard only on the next call.
    void ChooseGuardPost() override { current_ = owes && owes() ? posts_.first : posts_.main; }
    void FacePost() override { ++lookOuts; }
    // The target is dropped and only the fact of a hunt is kept. No method of this class clears
    // the flag again; a test that wants the hunt over resets the field itself.
    void StartPursuit(IGameObj*) override { pursuing = true; }
    bool IsPursuing() const override { return pursuing; }
    bool ResolvePendingTarget() override { return false; }

    // May stay empty, which counts as owing nothing.
    std::function<bool()> owes;
    int lookOuts = 0;
    bool pursuing = false;

private:
    GuardPosts posts_;
    // Lies off any map with coordinates from zero, so a test can tell that no post was chosen yet.
    TaPoint current_{-1, -1};
};

// The interfaces overlap in what they ask, and here one override can serve more than one caller:
// IsAlive, for example, is worked out from HitPoints, so the two answers can't disagree.
class PopulationWorld : public IMapActors,
                        public IMapItems,
                        public IMapLandforms,
                        public IMapRun,
                        public IPopulationActors,
                        public IPopulationRun {
public:
    // IMapActors
    bool IsAlive(const IGameObj& actor) const override { return HitPoints(actor) > 0; }
    // Looks for the same (object id, condition) pair that AddCondition inserts. With {7, 3} in the
    // set, actor 7 has condition 3 but not 4, and actor 8 has neither.
    bool HasCondition(const IGameObj& actor, int condition) const override {
        return conditions.contains({actor.GetId(), condition});
    }
    int CategoryOf(const IGameObj& actor) const override;
    bool WearsSeal(const IGameObj&, int) const override { return false; }
    void OnCreated(IGameObj&, bool, bool) override {}
    // IMapItems over real item contents
    const IItemImpl* ContentOf(const IGameObj& item) const override;
    int CategoryOf(const IItemImpl& content) const override;
    int KindOf(const IItemImpl& content) const override;
    bool IsForSale(const IItemImpl& content) const override;
    bool IsHiddenTrap(const IItemImpl&) const override { return false; }
    int BuyPrice(const IItemImpl& content) const override;
    // IMapLandforms: a real feature answers by its behaviour, a test object as plain floor
    int KindOf(const IGameObj& feature) const override;
    bool AllowsActor(const IGameObj& feature) const override;
    bool AcceptsItems(const IGameObj& feature) const override;
    bool LetsItemsPass(const IGameObj& feature) const override;
    bool LetsLinesPass(const IGameObj& feature) const override;
    void Populate(IGameObj& feature) override;
    void RemoveItself(IGameObj&) override {}
    // IMapRun
    bool IsFloorRevealed() const override { return false; }
    bool RouteForbidsCorridors() const override { return false; }
    // The amount is dropped: `debt` follows SetShopDebt or a direct write to the field, not this
    // call.
    void AddShopDebt(int) override {}
    bool SeesThrough() const override { return false; }
    int GetMinimapPosition() const override { return 2; }
    // IPopulationActors
    int TypeOf(const IGameObj& actor) const override;
    // A duty of its own for each guard robot and shop owner (types 10 and 48).
    IGuardDuty* GuardDutyOf(IGameObj& actor) const override;
    int HitPoints(const IGameObj& actor) const override;
    int DozingRate(const IGameObj&) const override { return dozingRate; }
    // The set keeps one entry however often the same condition is added, so it can't show how many
    // times it was given.
    void AddCondition(IGameObj& actor, int condition) override {
        conditions.insert({actor.GetId(), condition});
    }
    // Keeps just the latest direction for each actor; an earlier one is overwritten.
    void Face(IGameObj& actor, int direction) override { facings[actor.GetId()] = direction; }
    void UpdateCurrentRoom(IGameObj&) override {}
    // Rooms are listed in call order with repeats kept, but not which actor entered.
    void NotifyEnteredRoom(IGameObj&, int room) override { enteredRooms.push_back(room); }
    void RefreshCurrentRoom(IGameObj&) override { ++roomRefreshes; }
    void SetCategory(IGameObj& actor, int category) override;
    void SetUpPartnerLevel(IGameObj&, int, bool, bool) override {}
    int Tactic(const IGameObj&) const override { return 0; }
    void SetTactic(IGameObj&, int) override {}
    void GiveAccessory(IGameObj&) override {}
    void ReturnAccessory(IGameObj& actor) override { returnedAccessories.push_back(actor.GetId()); }
    void SetPartnerEvent(IGameObj& actor) override { partnerEvents.insert(actor.GetId()); }
    // Undoes SetPartnerEvent for this actor; erasing an id that is not in the set does nothing.
    void RemoveEvent(IGameObj& actor) override { partnerEvents.erase(actor.GetId()); }
    void RebuildAs(IGameObj& actor, int type) override;
    void ResetOnBase(IGameObj& player) override { baseResets.push_back(player.GetId()); }
    std::vector<IItemImpl*> BagItems(const IGameObj& actor) const override;
    bool AddToBag(IGameObj& actor, IItemImpl& item) override;
    // One flag answers for every actor and every orb number, so a test can't have one actor carry
    // an orb while another does not.
    bool CarriesOrb(const IGameObj&, int) const override { return carriesJudgementOrb; }
    void ShowMoneyPopup(IGameObj&, int amount) override { popups.push_back(amount); }
    bool IsStepOverHeld(const IGameObj&) const override { return stepOver; }
    void SetBuyPrompt(IGameObj&) override { buyPrompt = true; }
    // IPopulationRun
    int DungeonIndex() const override { return dungeonIndex; }
    int FloorIndex() const override { return floorIndex; }
    int FirstPartnerDungeon() const override { return 1; }
    bool IsSoloRoute() const override { return solo; }
    bool CollectsPartners() const override { return false; }
    bool IsSkinDive() const override { return false; }
    int RouteMimicRate() const override { return 0; }
    int EradicatedType() const override { return eradicated; }
    bool SharesTactics() const override { return false; }
    bool IsHeavy() const override { return heavy; }
    bool IsTheft() const override { return theft; }
    // From here on IsTheft answers true, so code that checks it before starting a theft sees the
    // change at once.
    void SetTheft() override { theft = true; }
    int ShopDebt() const override { return debt; }
    // Replaces the debt, while AddMoneyEarned below adds to its total: values 30 then 20 leave a
    // debt of 20, but earnings of 50.
    void SetShopDebt(int value) override { debt = value; }
    void SetMonsterHouseRow(int row) override { monsterHouseRow = row; }
    void AddMoneyEarned(int amount) override { earned += amount; }
    void StartTheftMusic() override { ++theftMusic; }
    void WriteLog(const std::string& text) override { log.push_back(text); }
    void PlaySound(int sound) override { sounds.push_back(sound); }
    void QueueCutIn(int cutIn, int) override { cutIns.push_back(cutIn); }
    void QueueJudgement(IGameObj&) override { ++judgements; }
    // The callback is kept and not called. A test runs it by calling the entry in `chases`, and
    // whatever the callback captured by reference must still exist then.
    void QueueChase(std::function<void()> chase) override { chases.push_back(std::move(chase)); }
    // The actor is not recorded, so events of different actors can be told apart only by kind and
    // parameter.
    void QueueEvent(IGameObj&, int kind, int parameter) override { events.push_back({kind, parameter}); }
    // Answers false, as if no event was queued, so callers take their path for a cell without one.
    bool QueueCellEvent(IGameObj&, TaPoint) override { return false; }
    void QueueTakeItemEvent(IGameObj&, IGameObj&) override {}
    void ClearPlayerTurnFlag() override { ++turnFlagClears; }
    // Only the request is noted, as actor id and new type; the actor itself is left unchanged, and
    // the two middle numbers are dropped.
    void QueueChangeInto(IGameObj& actor, int, int, int type) override {
        changes.push_back({actor.GetId(), type});
    }
    void ShowTargetEffect(IGameObj&) override { ++targetEffects; }

    std::map<int, int> hitPoints;   // by object id; 10 when not listed
    std::map<int, int> categories;  // changed categories by object id
    std::set<std::pair<int, int>> conditions;
    std::map<int, int> facings;
    // Holds plain pointers and deletes none of the items, so whoever made them must keep them
    // alive while the bags are in use.
    std::map<int, std::vector<IItemImpl*>> bags;
    std::set<int> partnerEvents;
    std::vector<int> returnedAccessories;
    std::vector<int> baseResets;
    std::vector<int> enteredRooms;
    std::vector<int> popups;
    std::vector<std::string> log;
    std::vector<int> sounds;
    std::vector<int> cutIns;
    std::vector<std::function<void()>> chases;
    std::vector<std::pair<int, int>> events;
    std::vector<std::pair<int, int>> changes;
    int dozingRate = 0;
    int roomRefreshes = 0;
    int dungeonIndex = 1;
    int floorIndex = 0;
    bool solo = false;
    int eradicated = -1;
    bool heavy = false;
    bool theft = false;
    int debt = 0;
    // Stays -1 until SetMonsterHouseRow is called, which lets a test see that no row was set.
    int monsterHouseRow = -1;
    int earned = 0;
    int theftMusic = 0;
    int judgements = 0;
    int turnFlagClears = 0;
    int targetEffects = 0;
    bool carriesJudgementOrb = false;
    bool stepOver = false;
    bool buyPrompt = false;
    // Whether the player owes the shop, as the guards see it.
    std::function<bool()> owes;
    // Mutable because GuardDutyOf is const yet hands out duties that can be changed. A map keeps
    // its elements in place when others are added, so a pointer to one duty stays valid as more
    // are made; a vector could move them.
    mutable std::map<int, FakeGuardDuty> duties;

private:
    PassiveItemHolder bagHolder_;
    LandformMapServices landforms_;
};
