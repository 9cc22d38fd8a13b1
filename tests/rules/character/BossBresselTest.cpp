// The commanding boss on a text-drawn floor: her method lists by category, the boss's decisions over
// her counters and troops, the chilly wave's rhythm, the war cry, the ban and its forgetting, the swap
// at a fatal hit, her thunder and hacks, the formations' regrouping and buffs, and a save round trip.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "command/CommandController.h"
#include "item/model/ItemImpl.h"
#include "persist/Serializer.h"
#include "rules/action/ActionType.h"
#include "rules/action/AttackAction.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/BossBressel.h"
#include "rules/character/BresselCommands.h"
#include "rules/character/BresselStrikes.h"
#include "rules/character/FormationChange.h"
#include "rules/character/HackingCracking.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingBehaviorActions.h"
#include "support/RecordingTurnOrder.h"
#include "support/Utf8.h"
#include "world/DeadInfo.h"

namespace {

using Category = eActorCategory;

// One room, 1..12 × 1..5.
constexpr const char* kHall =
    "%%%%%%%%%%%%%%\n"
    "%............%\n"
    "%............%\n"
    "%............%\n"
    "%............%\n"
    "%............%\n"
    "%%%%%%%%%%%%%%\n";

class BossBresselTest : public CharacterTest {
protected:
    // Friend, enemy and boss share one name and the same hit points, so the categories differ in
    // these tests by the method lists and decisions built for them.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::BossBressel] = R"(Status = {
            friend = { name = "将軍", hp = 60 }, enemy = { { name = "将軍", hp = 60 } },
            boss = { name = "将軍", hp = 60 } })";
        return chunks;
    }
    // The recorder takes the place of real queued actions: attacks are noted but not run. Tests
    // that need an effect therefore call the method's own steps by hand.
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kHall, {MakeRoom(eRoomType::Normal, 1, 1, 12, 5)});
        InstallBehaviorActions(actions);
    }
    CActor* Commander(int category, TaPoint cell) { return Place(eActorType::BossBressel, category, cell); }
    static BossBressel& Behaviour(CActor& boss) { return static_cast<BossBressel&>(*ActorImplOf(boss)); }
    // Index means the position in the list of the commander's own category. The BossBressel
    // constants used with it fit the Boss list only; for other categories the tests pass plain
    // numbers.
    static CAttackMethod* Method(CActor& boss, int index) {
        return ActorImplOf(boss)->GetMethods().at(static_cast<std::size_t>(index)).get();
    }
    // Troops: Boss-category actors along row 5.
    void PlaceTroops(int count) {
        // Troops fill row 5 from x = 1, so six of them end at (6, 5). They are added to the
        // vector, and later tests let them fall or rise through it.
        for (int i = 0; i < count; ++i) {
            troops.push_back(Place(0, Category::Boss, {1 + i, 5}));
        }
    }
    // One decision, then the attack step when it attacks (or always), else the move; the index of the
    // method queued, or −1.
    int Step(CActor& boss, bool attackAnyway = false) {
        // The length of the recorder's list before the step tells whether this step queued
        // something; looking at the last entry alone could pick up an older attack.
        const std::size_t before = actions.attacks.size();
        // DecideAttack is called even when the attack is forced, so the decision still counts
        // toward her rhythms.
        if (Behaviour(boss).DecideAttack() == 1 || attackAnyway) {
            Behaviour(boss).AttackStep();
        } else {
            Behaviour(boss).MoveStep();
        }
        if (actions.attacks.size() == before) {
            return -1;
        }
        const auto& methods = ActorImplOf(boss)->GetMethods();
        for (std::size_t i = 0; i < methods.size(); ++i) {
            if (methods[i].get() == actions.attacks.back().method) {
                return static_cast<int>(i);
            }
        }
        // -2 keeps an attack with a method that is not in her list apart from a step that queued
        // nothing.
        return -2;
    }

    RecordingBehaviorActions actions;
    std::vector<CActor*> troops;
};

TEST_F(BossBresselTest, TheMethodListFollowsTheCategory) {
    // The boss has one method of kind 0 before the hacks and the others have two, so all later
    // positions differ by one between the lists.
    const std::map<int, std::vector<int>> kinds = {
        {Category::Friend, {0, 0, Hacking::kKind, Cracking::kKind, 176, 177, 178, 179}},
        {Category::Boss, {0, Hacking::kKind, Cracking::kKind, 176, 177, 178, 179, 174, 175, 180, 180}},
        {Category::Enemy, {0, 0, Hacking::kKind, Cracking::kKind}},
        {Category::NonPlayer, {0, 0, Hacking::kKind, Cracking::kKind}},
    };
    int column = 1;
    for (const auto& [category, expected] : kinds) {
        CActor* commander = Commander(category, {column++, 1});
        std::vector<int> listed;
        for (const auto& method : ActorImplOf(*commander)->GetMethods()) {
            listed.push_back(method->GetKind());
        }
        EXPECT_EQ(listed, expected) << "category " << category;
        // A partner's hacking has rate 1 and the other categories' has 5. It is read at index 1
        // for the boss and 2 elsewhere because of that shift.
        const int hackRate = category == Category::Friend ? 1 : 5;
        EXPECT_EQ(ActorImplOf(*commander)->GetMethods()[category == Category::Boss ? 1 : 2]->useRate,
                  hackRate);
    }
    // Kind 0 does not tell the thunder from an ordinary attack, so the type itself is tested.
    EXPECT_NE(dynamic_cast<ThunderAttack*>(Method(*Commander(Category::Boss, {9, 1}), 0)), nullptr)
        << "the boss's first method is the thunder";
}

TEST_F(BossBresselTest, TheBossCyclesHerFormationsByHerActionsAndTroops) {
    CActor* boss = Commander(Category::Boss, {6, 3});
    PlaceTroops(6);
    Place(0, Category::Player, {12, 1});
    // OnAppear takes the first count of the troops; the formation rules below work from it.
    Behaviour(*boss).OnAppear();
    EXPECT_EQ(Behaviour(*boss).GetTroopCount(), 6);
    EXPECT_EQ(Step(*boss), BossBressel::BossShipuuJin) << "the first decision";
    // The opening formation counted as action 1, and these four moves bring the counter to 5,
    // where the next formation is due.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Step(*boss), -1) << "moves " << i;
    }
    ASSERT_EQ(Behaviour(*boss).GetActionCounter(), 5);
    // At 5 the choice between the two formations is left to chance, so either is accepted.
    const int switched = Step(*boss);
    EXPECT_TRUE(switched == BossBressel::BossHajyoutate || switched == BossBressel::BossKyougeki) << switched;
    // Plays on up to 10, the second turning point, whatever the steps in between do.
    while (Behaviour(*boss).GetActionCounter() < 10) {
        Step(*boss);
    }
    // Read before the step, because the step overwrites it. The next choice depends on it: after
    // formation 2 comes Hajyoutate, otherwise Kyougeki.
    const int formation = Behaviour(*boss).GetFormation();
    const int next = Step(*boss);
    EXPECT_EQ(next, formation == 2 ? BossBressel::BossHajyoutate : BossBressel::BossKyougeki)
        << "the player is near: the alternation";
    EXPECT_EQ(Behaviour(*boss).GetActionCounter(), 1) << "restarted at 0, then the formation counted";

    // Clearing the hit points does not tell the boss anything, so CountTroops is called by hand;
    // it counts the living, and 6 - 3 = 3 brings Haisui.
    for (int i = 0; i < 3; ++i) {
        troops[static_cast<std::size_t>(i)]->GetStatus().hitPoints = 0;
    }
    Behaviour(*boss).CountTroops();
    EXPECT_EQ(Step(*boss), BossBressel::BossHaisui) << "three troops left";
    EXPECT_EQ(Behaviour(*boss).GetFormation(), 3);
}

TEST_F(BossBresselTest, ATrooplessBossCriesFirstThenLeavesItToTheDefaultAndTheWaveFollowsDecisions1_6_11) {
    CActor* boss = Commander(Category::Boss, {6, 3});
    // This step is already the first decision. The loop below therefore starts its upkeep at 1 and
    // decides again only from 2 on.
    EXPECT_EQ(Step(*boss), BossBressel::BossShipuuJin) << "as written: the troopless boss cries once";
    std::vector<int> waves;
    for (int decision = 1; decision <= 12; ++decision) {
        if (decision > 1) {
            EXPECT_EQ(Behaviour(*boss).DecideAttack(), -1) << "no troop, no formation";
        }
        const std::size_t before = actions.attacks.size();
        Behaviour(*boss).OnUpkeep();
        // The size is compared first, so a wave queued at an earlier decision is not counted again
        // when this upkeep adds nothing.
        if (actions.attacks.size() > before &&
            actions.attacks.back().method == Method(*boss, BossBressel::BossChillyWave)) {
            waves.push_back(decision);
        }
    }
    // The wave comes at the first decision and at each fifth one after it: 1, 1 + 5 = 6, 6 + 5 =
    // 11.
    EXPECT_EQ(waves, (std::vector<int>{1, 6, 11}));
}

TEST_F(BossBresselTest, FiveLossesBringTheWarCryAndTheBanOfThePartnerThatKilledThem) {
    CActor* boss = Commander(Category::Boss, {6, 3});
    CActor* partner = Place(0, Category::Friend, {10, 2});
    PlaceTroops(6);
    Behaviour(*boss).OnAppear();
    // Uses up the opening formation, which would otherwise come before the reaction to the losses.
    ASSERT_EQ(Step(*boss), BossBressel::BossShipuuJin);

    // The deaths are given in two ways: the hit points go to 0, so the troops no longer count as
    // living, and the list names the killer, whom the boss remembers.
    std::vector<DeadInfo> deaths;
    for (int i = 0; i < 5; ++i) {
        troops[static_cast<std::size_t>(i)]->GetStatus().hitPoints = 0;
        DeadInfo death;
        death.victim = troops[static_cast<std::size_t>(i)];
        death.killer = partner;
        deaths.push_back(death);
    }
    Behaviour(*boss).ForgetTarget(deaths);
    EXPECT_EQ(Behaviour(*boss).GetRememberedPartner(), partner->GetId());
    // The attack step is forced because the war cry belongs to AttackStep, whatever DecideAttack
    // returned.
    EXPECT_EQ(Step(*boss, true), BossBressel::BossWarCry) << "at her next attack step";
    // The partner passes through two stages: remembered when the deaths are reported, ban target
    // once the war cry is out. The ban that follows clears both to -1.
    EXPECT_EQ(Behaviour(*boss).GetBanTarget(), partner->GetId());
    EXPECT_EQ(Step(*boss), BossBressel::BossBan);
    EXPECT_EQ(actions.attacks.back().target, partner);
    EXPECT_EQ(Behaviour(*boss).GetBanTarget(), -1);
    EXPECT_EQ(Behaviour(*boss).GetRememberedPartner(), -1);

    // A ban target gone from the floor is forgotten, and the default step follows.
    Behaviour(*boss).ForgetTarget(deaths);
    // The recorder did not run the war cry, so the troops are raised by hand. Counting them at 1
    // and then again at 6 gives a full number from which five can be lost a second time.
    Behaviour(*boss).CountTroops();
    for (CActor* troop : troops) {
        troop->GetStatus().hitPoints = troop->GetStatus().maxHitPoints;
    }
    Behaviour(*boss).CountTroops();
    for (int i = 0; i < 5; ++i) {
        troops[static_cast<std::size_t>(i)]->GetStatus().hitPoints = 0;
    }
    ASSERT_EQ(Step(*boss, true), BossBressel::BossWarCry);
    // Taking the partner off the map is followed by emptying the graveyard, so the remembered id
    // no longer leads to an object.
    map->RemoveObject(*partner);
    objects->FlushGraveyard(nullptr);
    EXPECT_NE(Step(*boss), BossBressel::BossBan);
    EXPECT_EQ(Behaviour(*boss).GetBanTarget(), -1);
}

TEST_F(BossBresselTest, AFatalHitWithATroopLeftSwapsAndWithNoneLeftKills) {
    // Receives the death that the last part of this test expects; it has to exist before the boss
    // falls.
    RecordingTurnOrder turnOrder;
    CActor* boss = Commander(Category::Boss, {6, 3});
    PlaceTroops(1);
    Behaviour(*boss).OnAppear();
    // False means that she does not die yet: instead the revival is queued with her one troop as
    // its target.
    EXPECT_FALSE(Behaviour(*boss).OnDying(DeadInfo{}));
    ASSERT_EQ(actions.attacks.size(), 1u);
    EXPECT_EQ(actions.attacks[0].target, troops[0]);

    auto& revive = static_cast<BresselRevive&>(*Method(*boss, BossBressel::BossRevive));
    boss->GetStatus().hitPoints = 0;
    // The tests that pass no command controller set shown to 0; the war cry test, which has one,
    // sets it to 1 and plays the staging by its clock.
    revive.shown = 0;
    revive.Setup(boss, troops[0], nullptr);
    ASSERT_TRUE(revive.Prepare());
    revive.SwapWithTroop();
    // The swap puts her on the troop's cell, (1, 5), with full hit points. Her only troop is spent
    // by it, so the next OnDying returns true.
    EXPECT_EQ(boss->GetCellPosition(), (TaPoint{1, 5})) << "in the troop's place";
    EXPECT_EQ(boss->GetStatus().hitPoints, boss->GetStatus().maxHitPoints);
    EXPECT_TRUE(Behaviour(*boss).OnDying(DeadInfo{})) << "no troop left";

    // A troop gone before the swap lets the boss fall.
    CActor* other = Place(0, Category::Boss, {3, 1});
    revive.Setup(boss, other, nullptr);
    ASSERT_TRUE(revive.Prepare());
    // The troop falls between Prepare and the swap, so the swap has to look at it again instead of
    // relying on the earlier check.
    other->GetStatus().hitPoints = 0;
    revive.SwapWithTroop();
    // The boss still has the full hit points of the first swap; the death is reported because the
    // swap failed, not because of her own state.
    ASSERT_EQ(turnOrder.deaths.size(), 1u);
    EXPECT_EQ(turnOrder.deaths[0].victim, boss);
}

TEST_F(BossBresselTest, TheThunderStrikesOneFoeThriceTwoFoesThreeTimesAndThreeOfFive) {
    CActor* commander = Commander(Category::Enemy, {6, 3});
    auto& thunder = static_cast<ThunderAttack&>(*Method(*commander, 1));
    std::vector<CActor*> foes;
    const std::vector<TaPoint> cells = {{7, 3}, {5, 3}, {6, 2}, {6, 4}, {8, 3}};
    for (const TaPoint cell : cells) {
        foes.push_back(Place(0, Category::Friend, cell));
        for (CActor* foe : foes) {
            foe->SetVisible(true);
        }
    }
    struct Case {
        std::size_t foes;
        std::vector<float> times;
        std::size_t distinct;
    };
    // Three bolts in each case. One foe takes them 0.2 s apart; two foes are struck together and
    // one of them again at 0.2 s; with five, three different foes are struck at once.
    const Case cases[] = {{1, {0, 0.2f, 0.4f}, 1}, {2, {0, 0, 0.2f}, 2}, {5, {0, 0, 0}, 3}};
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < foes.size(); ++i) {
            // Foes past the case's number are set to 0 hit points and drop out, while the others
            // are restored, so no case depends on the one before.
            foes[i]->GetStatus().hitPoints = i < c.foes ? foes[i]->GetStatus().maxHitPoints : 0;
        }
        // The first foe is alive in each case, so the target handed to Setup is valid throughout.
        thunder.Setup(commander, foes[0], nullptr);
        const std::vector<ThunderAttack::Bolt> bolts = thunder.ChooseBolts();
        std::vector<float> times;
        std::set<CActor*> struck;
        // The list keeps the time of each bolt while the set merges repeated foes: two foes give
        // three times but two entries.
        for (const auto& [foe, at] : bolts) {
            times.push_back(at);
            struck.insert(foe);
        }
        EXPECT_EQ(times, c.times) << c.foes << " foes";
        EXPECT_EQ(struck.size(), c.distinct) << c.foes << " foes";
    }
}

TEST_F(BossBresselTest, TheHacksNeverReachThePlayerAndCrackingAveragesSeveralHits) {
    CActor* commander = Commander(Category::Enemy, {6, 3});
    CActor* player = Place(0, Category::Player, {7, 3});
    CActor* partner = Place(0, Category::Friend, {5, 3});
    CActor* second = Place(0, Category::Friend, {6, 2});
    Place(0, Category::Enemy, {6, 4});
    // Index 3 is the cracking in an enemy commander's list; in the Boss list it would be index 2.
    auto& cracking = static_cast<Cracking&>(*Method(*commander, 3));
    cracking.shown = 0;
    cracking.Setup(commander, partner, nullptr);
    ASSERT_TRUE(cracking.Prepare());
    // All four neighbours are within reach, so the two left out are excluded by what they are and
    // not by where they stand.
    EXPECT_EQ(cracking.GetAffected(), (std::vector<IGameObj*>{partner, second}))
        << "not the player nor an ally";
    EXPECT_FALSE(cracking.CanTarget(commander, player));
    cracking.Execute();
    EXPECT_TRUE(Logged(Utf8(u8"のクラッキング！")));
    // Two partners are hit but a single line with the average is written.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"平均")), 1);
    EXPECT_LT(partner->GetStatus().hitPoints, partner->GetStatus().maxHitPoints);
    EXPECT_EQ(player->GetStatus().hitPoints, player->GetStatus().maxHitPoints);
}

TEST_F(BossBresselTest, TheBossRegroupsHerAlliesKnocksAFoeAwayAndBuffsThem) {
    CActor* boss = Commander(Category::Boss, {6, 3});
    CActor* foe = Place(0, Category::Player, {7, 3});
    // An Enemy actor counts as the boss's ally just as a Boss troop does; both are gathered and
    // buffed below.
    CActor* ally = Place(0, Category::Enemy, {5, 3});
    CActor* troop = Place(0, Category::Boss, {10, 5});
    auto& kyougeki = static_cast<Kyougeki&>(*Method(*boss, BossBressel::BossKyougeki));
    // Set beforehand to show that a new formation takes away the buff of another.
    ally->GetConditions().SetCondition(eConditionType::Quick2, -1);
    kyougeki.shown = 0;
    kyougeki.Setup(boss, nullptr, nullptr);
    ASSERT_TRUE(kyougeki.Prepare());
    // Compared as sets, since the order in which the allies are gathered is of no concern here.
    EXPECT_EQ(std::set<IGameObj*>(kyougeki.GetAffected().begin(), kyougeki.GetAffected().end()),
              (std::set<IGameObj*>{ally, troop}));
    kyougeki.Execute();
    EXPECT_TRUE(Logged(Utf8(u8"強撃陣！！」")));
    // The allies leave the map in Execute and come back in ApplyFormation; between the two they
    // have no cell, shown as (-1, -1).
    EXPECT_EQ(ally->GetCellPosition(), (TaPoint{-1, -1})) << "lifted off the map";
    // The order matters: the foe beside her is knocked away first, which frees cells around her
    // for the allies to be set down on.
    EXPECT_EQ(actions.actionTypes, (std::vector<int>{ActionBlowOut, ActionObjectPresentation}))
        << "the player beside her knocked away, then the regrouping";
    CCommandController unused;
    // The recorder noted the regrouping without running it, so its effect is called here; the
    // controller only fills the parameter.
    kyougeki.ApplyFormation(unused, boss);
    for (CActor* buffed : {ally, troop}) {
        EXPECT_EQ(GetDistance(buffed->GetCellPosition(), boss->GetCellPosition()), 1)
            << "set down beside her";
        EXPECT_TRUE(buffed->HasCondition(eConditionType::Strengthening));
        EXPECT_TRUE(buffed->HasCondition(eConditionType::Strong));
    }
    EXPECT_FALSE(ally->HasCondition(eConditionType::Quick2)) << "another formation's buff";
    EXPECT_FALSE(foe->HasCondition(eConditionType::Strong));
    EXPECT_TRUE(Logged(Utf8(u8"みんな攻撃力がはねあがった！")));
}

TEST_F(BossBresselTest, APartnerUsesEachFormationOnceAFloorAndHaisuiAtAThird) {
    CActor* partner = Commander(Category::Friend, {6, 3});
    CActor* player = Place(0, Category::Player, {7, 3});
    // In a partner's list the formations start at index 4, after two methods of kind 0 and the two
    // hacks, which puts Haisui at 7.
    auto& shipuu = static_cast<ShipuuJin&>(*Method(*partner, 4));
    EXPECT_TRUE(shipuu.CanUse(partner));
    shipuu.shown = 0;
    shipuu.Setup(partner, nullptr, nullptr);
    ASSERT_TRUE(shipuu.Prepare());
    shipuu.Execute();
    // A partner's formation works for the player's side, so the player receives its buff.
    EXPECT_TRUE(player->HasCondition(eConditionType::Quick));
    EXPECT_TRUE(Logged(Utf8(u8"みんな倍速になった！")));
    EXPECT_FALSE(Method(*partner, 7)->CanUse(partner)) << "Haisui only by her own rule";

    partner->GetStatus().hitPoints = partner->GetStatus().maxHitPoints / 3;
    // At a third of her hit points Haisui is due, but without a foe on the floor there is no
    // candidate, and she does not attack.
    EXPECT_EQ(Behaviour(*partner).DecideAttack(), -1) << "no candidate this turn";
    Place(0, Category::Enemy, {5, 3});
    // WillAttack picks the candidate that DecideAttack asks for, so it has to run first in each
    // turn.
    ActorImplOf(*partner)->WillAttack();
    ASSERT_NE(ActorImplOf(*partner)->GetChosenCandidate(), nullptr);
    EXPECT_EQ(Behaviour(*partner).DecideAttack(), 1);
    EXPECT_TRUE(Behaviour(*partner).AttackStep());
    EXPECT_EQ(actions.attacks.back().method->GetKind(), Haisui::kKind);
    // A partner keeps the formations she has used as bits: Haisui is number 3, and 1 << 3 = 8. The
    // boss stores the number of her current formation instead, 3 in the cycle test above.
    EXPECT_EQ(Behaviour(*partner).GetFormation() & 8, 8);
    // A candidate is chosen again, so the refusal that follows can come only from the formation
    // already used and not from a lack of foes.
    ActorImplOf(*partner)->WillAttack();
    EXPECT_EQ(Behaviour(*partner).DecideAttack(), -1) << "once a floor";
}

TEST_F(BossBresselTest, AReloadedBossKeepsHerFormationCountersAndBanAndWearsHerAuras) {
    CActor* boss = Commander(Category::Boss, {6, 3});
    PlaceTroops(6);
    Behaviour(*boss).OnAppear();
    // Two steps make the saved decision counter 2, so it can be told from the value of a fresh
    // boss.
    Step(*boss);
    Step(*boss);
    Serializer out;
    Behaviour(*boss).Serialize(out);
    const std::vector<std::uint8_t> record = out.Data();
    // Her own part adds 9 bytes to the base record. The troop count is not taken from it, since
    // loading counts the troops afresh.
    ASSERT_EQ(record.size(), static_cast<std::size_t>(IActorImpl::kRecordSize) + 9);
    CActor* loaded = Commander(Category::Boss, {8, 3});
    Deserializer in;
    in.Assign(record);
    ASSERT_TRUE(Behaviour(*loaded).Deserialize(in));
    EXPECT_EQ(Behaviour(*loaded).GetFormation(), Behaviour(*boss).GetFormation());
    EXPECT_EQ(Behaviour(*loaded).GetActionCounter(), Behaviour(*boss).GetActionCounter());
    EXPECT_EQ(Behaviour(*loaded).GetDecisionCounter(), 2);
    EXPECT_EQ(Behaviour(*loaded).GetBanTarget(), -1);
    // The loaded boss does not count herself: 6 troops and the first boss make 7.
    EXPECT_EQ(Behaviour(*loaded).GetTroopCount(), 7) << "counted again on load: the six and the other boss";
    Deserializer shortRecord;
    // Dropping the last byte leaves the record one short, and the load must refuse it rather than
    // take a partial state.
    shortRecord.Assign(std::vector<std::uint8_t>(record.begin(), record.end() - 1));
    EXPECT_FALSE(Behaviour(*loaded).Deserialize(shortRecord));
}

TEST_F(BossBresselTest, TheChillyWaveEndsThePartysBuffsButKeepsFloatAilmentsAndPermanentOnes) {
    using C = eConditionType;
    CActor* boss = Commander(Category::Boss, {6, 3});
    CActor* player = Place(0, Category::Player, {2, 2});
    CActor* partner = Place(0, Category::Friend, {3, 2});
    CActor* fallen = Place(0, Category::Friend, {4, 2});
    CActor* enemy = Place(0, Category::Enemy, {5, 2});
    // All four get the same five conditions, so whatever differs afterwards is due to side, life
    // or kind of condition.
    for (CActor* actor : {player, partner, fallen, enemy}) {
        ConditionController& conditions = actor->GetConditions();
        for (const int condition : {C::Quick2, C::Armor, C::Float, C::Blind, C::Strong}) {
            conditions.SetCondition(condition, -1);
        }
        // Strong is a buff like Quick2 and Armor; the permanent mark alone is what should save it.
        conditions.SetPermanent(C::Strong, true);
    }
    // Falls only after receiving the conditions and stays on the map, so the wave has to leave out
    // the fallen by itself.
    fallen->GetStatus().hitPoints = 0;
    auto& wave = static_cast<ChillyWave&>(*Method(*boss, BossBressel::BossChillyWave));
    wave.Setup(boss, nullptr, nullptr);
    // Calls the effect directly after Setup, without the wave's staging.
    wave.StripBuffs();
    for (CActor* stripped : {player, partner}) {
        EXPECT_FALSE(stripped->HasCondition(C::Quick2));
        EXPECT_FALSE(stripped->HasCondition(C::Armor));
        EXPECT_TRUE(stripped->HasCondition(C::Float)) << "floating is kept";
        EXPECT_TRUE(stripped->HasCondition(C::Blind)) << "an ailment is kept";
        EXPECT_TRUE(stripped->HasCondition(C::Strong)) << "a permanent buff is kept";
    }
    for (CActor* untouched : {fallen, enemy}) {
        EXPECT_TRUE(untouched->HasCondition(C::Quick2)) << "only the living of the player's side";
    }
}

// The war cry's staging, by its own clock: the troops of the floor land on cells of their own and
// stand again at 2.3667 s, black until their colour comes back over 2.9 … 3.2 s.
TEST_F(BossBresselTest, TheWarCryRaisesEachFallenTroopOnACellOfItsOwnByItsClock) {
    CActor* boss = Commander(Category::Boss, {6, 3});
    PlaceTroops(3);
    for (CActor* troop : troops) {
        // A colour other than black or plain white, so the check at the end can tell a restored
        // tint from a default one.
        troop->SetTint(200, 150, 100);
        troop->GetStatus().hitPoints = 0;
    }
    auto& cry = static_cast<BresselWarCryOfBoarLord&>(*Method(*boss, BossBressel::BossWarCry));
    // A real controller is used here because the staging runs on its clock: Execute only lays out
    // the steps, and each Update moves them on.
    CCommandController commands;
    cry.Setup(boss, nullptr, &commands);
    ASSERT_TRUE(cry.Prepare());
    // For this method the fallen troops are the ones affected, so all three at 0 hit points must
    // be gathered.
    EXPECT_EQ(cry.GetAffected().size(), 3u);
    cry.shown = 1;
    cry.Execute();
    // Arms the controller once everything is queued, before the first Update.
    commands.Arm();
    // Steps the shared clock by 0.01 s and stops at the first value not below the limit, so it can
    // run past by up to one step. The limits used below stay further than that from the moments
    // they check.
    const auto playUntil = [&commands](float& clock, float until) {
        for (; clock < until; clock += 0.01f) {
            commands.Update(0.01f);
        }
    };
    float clock = 0;
    // At about 2.34 s the troops must still be down, just ahead of the rise at 2.3667 s.
    playUntil(clock, 2.34f);
    for (CActor* troop : troops) {
        EXPECT_EQ(troop->GetStatus().hitPoints, 0) << "not before 2.3667 s";
    }
    playUntil(clock, 2.5f);
    // Equal positions merge in the set, so three entries mean that no two troops landed on one
    // cell.
    std::set<std::pair<int, int>> cells;
    for (CActor* troop : troops) {
        EXPECT_EQ(troop->GetStatus().hitPoints, troop->GetStatus().maxHitPoints);
        EXPECT_EQ(troop->GetTint(), (std::array<std::uint8_t, 3>{0, 0, 0})) << "black until 2.9 s";
        cells.insert({troop->GetCellPosition().x, troop->GetCellPosition().y});
    }
    EXPECT_EQ(cells.size(), 3u) << "each on a cell of its own";
    EXPECT_EQ(CountBacklogLines(Utf8(u8"は復活した")), 3);
    // 3.3 s lies past the end of the fade at 3.2 s, so the tint must be exactly the one set at the
    // start.
    playUntil(clock, 3.3f);
    for (CActor* troop : troops) {
        EXPECT_EQ(troop->GetTint(), (std::array<std::uint8_t, 3>{200, 150, 100})) << "its colour back";
    }
}

TEST_F(BossBresselTest, HaisuiTakesTheBossOnceToAFreeCellOfTheNorthernmostRow) {
    CActor* boss = Commander(Category::Boss, {6, 3});
    // Fills row 1 except x = 4 and x = 9, so it is still the northernmost row with a free cell and
    // offers exactly two.
    for (int x = 1; x <= 12; ++x) {
        if (x != 4 && x != 9) {
            Place(0, Category::Enemy, {x, 1});
        }
    }
    auto& haisui = static_cast<Haisui&>(*Method(*boss, BossBressel::BossHaisui));
    haisui.shown = 0;
    haisui.Setup(boss, nullptr, nullptr);
    // The draw is an index into the free cells from west to east: {4, 9} at 1 gives x = 9.
    world.random.Queue({1});
    ASSERT_TRUE(haisui.Prepare());
    ASSERT_NE(haisui.GetRearCell(), nullptr);
    EXPECT_EQ(haisui.GetRearCell()->GetY(), 1) << "row 1, the first row with a free cell";
    EXPECT_EQ(haisui.GetRearCell()->GetX(), 9) << "the second of the two free cells";
    haisui.MoveUserToRearCell();
    EXPECT_EQ(boss->GetCellPosition(), (TaPoint{9, 1}));
    // A second use still prepares successfully, so the formation itself remains possible; only the
    // move to the rear is gone.
    haisui.Setup(boss, nullptr, nullptr);
    ASSERT_TRUE(haisui.Prepare());
    EXPECT_EQ(haisui.GetRearCell(), nullptr) << "only the first time";
}

// A PlanetJeq card's hit that the boss survives reaches her as a reaction, which regroups her as
// ShipuuJin; other cards' hits and a partner commander do not.
TEST_F(BossBresselTest, APlanetJeqHitTheBossSurvivesMakesHerRegroupAsShipuuJin) {
    RecordingTurnOrder turnOrder;
    CActor* player = Place(0, Category::Player, {2, 2});
    CActor* boss = Commander(Category::Boss, {6, 3});
    CActor* partner = Commander(Category::Friend, {3, 2});
    IItemImpl& planet = ItemWorld::Make(eItemCategory::Card, eCardType::PlanetJeq);
    IItemImpl& other = ItemWorld::Make(eItemCategory::Card, eCardType::PlanetJeq + 1);
    // Two targets and two cards make four hits, and one reaction is expected: the boss with
    // PlanetJeq.
    for (CActor* target : {boss, partner}) {
        for (IItemImpl* card : {&planet, &other}) {
            // Info and result are made anew for each hit, so nothing carries over from one card to
            // the next.
            AttackInfo info;
            info.condition = eConditionType::Slow;
            DamageResult result;
            ApplyItemHit(player, target, info, result, *card);
        }
    }
    ASSERT_EQ(turnOrder.reactions.size(), 1u);
    const TurnReaction& reaction = turnOrder.reactions[0];
    EXPECT_EQ(reaction.actor, boss);
    EXPECT_EQ(reaction.other, player);
    // The reaction already names the method to use; OnCounter below turns it into a queued attack.
    EXPECT_EQ(reaction.method, Method(*boss, BossBressel::BossShipuuJin));
    ASSERT_TRUE(Behaviour(*boss).OnCounter(reaction));
    ASSERT_FALSE(actions.attacks.empty());
    EXPECT_EQ(actions.attacks.back().method->GetKind(), ShipuuJin::kKind);
    // ShipuuJin is formation number 0 for the boss, so the regrouping by the card also sets her
    // current formation.
    EXPECT_EQ(Behaviour(*boss).GetFormation(), 0);
}

}  // namespace
