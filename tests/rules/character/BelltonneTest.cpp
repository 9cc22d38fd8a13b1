// The three musician sisters on a text-drawn room with a corridor: their methods, the performance
// that a hurt or a disabling hit stops (for good for a foe), the saved state, Tessamo's ensemble (its
// music and banner cut-in) and when it may start, her solo that gathers or summons the other two, and
// Corvetta's solo line.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "command/CommandServices.h"
#include "persist/Serializer.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Belltonne.h"
#include "rules/character/BelltonneSkills.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MapEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using C = eConditionType;

// A room 1..8 × 1..3 and a corridor east of it.
constexpr const char* kRoomAndCorridor =
    "%%%%%%%%%%%%%\n"
    "%........%%%%\n"
    "%...........%\n"
    "%........%%%%\n"
    "%%%%%%%%%%%%%\n";

// Only the floor music holds state here. ChangeFloorMusic writes the field that GetFloorMusic
// reads, so the code under test sees its own change and a test can read the last music set.
// RestoreFloorMusic does nothing, so it does not put the old music back.
class RecordingRoomStage final : public IRoomStage {
public:
    bool AnnouncesRooms() const override { return false; }
    void AnnounceMonsterHouse() override {}
    bool WasThief() const override { return false; }
    void PlayShopVoice(int) override {}
    void PlayMusic(int) override {}
    void RestoreFloorMusic() override {}
    bool CheckShoplifting() override { return false; }
    int GetFloorMusic() const override { return music; }
    void ChangeFloorMusic(int id) override { music = id; }

    // Starts as the floor's music; the tests compare the concert music with this 50 and expect
    // another id.
    int music = 50;
};

// Keeps the banner ids in call order, so one comparison with a vector checks both which banner was
// shown and how many times.
class RecordingCutIns final : public ICutInPlayer {
public:
    void Play(int cutIn) override { played.push_back(cutIn); }
    std::vector<int> played;
};

class BelltonneTest : public CharacterTest {
protected:
    // All three sisters share one record for friend, enemy and boss, so differences between them
    // in these tests come from their classes and not from their status numbers.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        for (int type : {eActorType::Corvetta, eActorType::Tessamo, eActorType::Hadria}) {
            const std::string record = R"({ name = "楽師", hp = 200, atk = 10, def = 10 })";
            chunks[type] = "Status = { friend = " + record + ", enemy = { " + record + ", " + record +
                           " }, boss = " + record + " }";
        }
        return chunks;
    }
    // The base set-up runs first because the room layout and both service scopes build on what it
    // prepares. The command services are copied from the current ones and only the cut-in player
    // is replaced, so the rest keeps working as the base installed it.
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kRoomAndCorridor, {MakeRoom(eRoomType::Normal, 1, 1, 8, 3)});
        // The corridor cells repeat the open cells of the map's middle row east of the room: the
        // room ends at x = 8 and the row stays open to x = 11.
        world.corridors = {{9, 2}, {10, 2}, {11, 2}};
        BehaviorServices behaviour{objects.get(), &actions};
        behaviour.rooms = &stage;
        services = std::make_unique<ScopedBehaviorServices>(behaviour);
        CommandServices commands = GetCommandServices();
        commands.cutIns = &cutIns;
        withCutIns = std::make_unique<ScopedCommandServices>(commands);
    }
    // The queue is emptied while the services are still installed, then the two scopes end in the
    // reverse order of their creation, and the base goes last.
    void TearDown() override {
        queue.Clear();
        withCutIns.reset();
        services.reset();
        CharacterTest::TearDown();
    }
    // Placing alone is not enough: SetupAttackMethods fills the list that the tests index, and
    // world.actors is a list of its own beside the map, so the sister is entered there by hand.
    CActor* Sister(int type, TaPoint cell, int category = Category::Enemy) {
        CActor* sister = Place(type, category, cell);
        ActorImplOf(*sister)->SetupAttackMethods();
        world.actors.push_back(sister);
        return sister;
    }
    // A plain actor of type 3 that serves as foe or partner; its attack methods are not set up
    // here, so a test should not index them.
    CActor* Other(int category, TaPoint cell) {
        CActor* actor = Place(3, category, cell);
        world.actors.push_back(actor);
        return actor;
    }
    static Belltonne& Of(const CActor& actor) { return *BelltonneOf(actor); }
    // The cast is unchecked, so the actor passed must be a Tessamo.
    static Tessamo& TessamoOf(const CActor& actor) { return static_cast<Tessamo&>(Of(actor)); }
    // The hit's reaction of the sister: the damage it took, or a condition hit.
    static void Hit(CActor& sister, int damage, int condition = -1) {
        AttackInfo attack;
        // A condition of 0 or more makes this an effect-only hit; the default -1 leaves a physical
        // hit without a condition.
        attack.damageKind = condition >= 0 ? DamageEffectOnly : DamagePhysical;
        attack.condition = condition;
        DamageResult result;
        // The loss is only reported to OnAttacked and not subtracted here, so the reaction is
        // tested apart from the sister's real hit points.
        result.hitPointsLost = damage;
        Of(sister).OnAttacked(attack, result);
    }

    RecordingRoomStage stage;
    RecordingCutIns cutIns;
    QueuedActions actions{queue};
    std::unique_ptr<ScopedBehaviorServices> services;
    std::unique_ptr<ScopedCommandServices> withCutIns;
};

TEST_F(BelltonneTest, EachSisterHowlsAndHasHerSolosByCategory) {
    struct Case {
        int type;
        int category;
        std::vector<int> kinds;
        std::vector<int> rates;
    };
    // Kinds and rates run in parallel with the method list. A Tessamo who is NonPlayer has the
    // howl alone, so indexing a solo at 1 is valid only for the other categories listed.
    const Case cases[] = {
        {eActorType::Corvetta, Category::Enemy, {0, CorvettaSoloLive::kKind}, {0, 10}},
        {eActorType::Hadria, Category::Friend, {0, HadriaSoloLive::kKind}, {0, 10}},
        {eActorType::Tessamo, Category::Enemy, {0, TessamoSoloLive::kKind, GrandEnsemble::kKind}, {0, 30, 0}},
        {eActorType::Tessamo, Category::NonPlayer, {0}, {0}},
    };
    // Each case takes the next cell of row 1, so the four sisters do not share a cell.
    int column = 1;
    for (const Case& c : cases) {
        CActor* sister = Sister(c.type, {column++, 1}, c.category);
        const auto& methods = ActorImplOf(*sister)->GetMethods();
        ASSERT_EQ(methods.size(), c.kinds.size()) << "type " << c.type << ", category " << c.category;
        EXPECT_NE(dynamic_cast<HowlAttack*>(methods[0].get()), nullptr);
        for (std::size_t index = 0; index < methods.size(); ++index) {
            EXPECT_EQ(methods[index]->GetKind(), c.kinds[index]);
            EXPECT_EQ(methods[index]->useRate, c.rates[index]);
        }
        EXPECT_NE(sister->GetClip(Belltonne::kPerformClip), nullptr);
    }
    // The impact values are read after Setup, which is given neither target nor controller; the
    // sound must be the sister's own howl sound.
    CActor* hadria = Sister(eActorType::Hadria, {2, 3});
    auto& howl = static_cast<HowlAttack&>(*ActorImplOf(*hadria)->GetMethods()[0]);
    howl.Setup(hadria, nullptr, nullptr);
    EXPECT_TRUE(howl.noRush);
    EXPECT_EQ(howl.normalImpact.effect, eEffectType::onpa);
    EXPECT_EQ(howl.normalImpact.sound, Of(*hadria).GetHowlSound());
    // The method is Hadria's but the user handed to it is a Corvetta at (10, 2), a corridor cell,
    // so the answer follows from the place of the user passed in.
    EXPECT_FALSE(ActorImplOf(*hadria)->GetMethods()[1]->CanUse(Sister(eActorType::Corvetta, {10, 2})))
        << "a solo needs a room";
}

// Foe and partner go through the same steps up to the hit for 0; after that the category decides
// where an interrupted performance ends, StoppedForGood or Idle.
TEST_F(BelltonneTest, APerformanceGoesOnThroughAHitForNothingAndStopsAtAHurtOrADisablingHit) {
    CActor* foe = Sister(eActorType::Corvetta, {2, 2});
    CActor* partner = Sister(eActorType::Hadria, {4, 2}, Category::Friend);
    for (CActor* sister : {foe, partner}) {
        Of(*sister).BeginPerformance();
        ASSERT_EQ(Of(*sister).GetPerformState(), Belltonne::Performing);
        // No target stands on the floor, yet the decision is 1: a running performance itself
        // claims the attack step.
        EXPECT_EQ(ActorImplOf(*sister)->DecideAttack(), 1);
        EXPECT_TRUE(ActorImplOf(*sister)->AttackStep()) << "she keeps playing";
        Hit(*sister, 0);
        EXPECT_EQ(Of(*sister).GetPerformState(), Belltonne::Performing) << "a hit for 0";
    }
    // One point is the smallest loss that counts as a hurt, next to the 0 above that did not.
    Hit(*foe, 1);
    EXPECT_EQ(Of(*foe).GetPerformState(), Belltonne::StoppedForGood);
    EXPECT_FALSE(Of(*foe).IsReadyToPerform()) << "a foe stopped never plays again";
    // Beginning again must leave StoppedForGood untouched, otherwise a foe could be restarted by
    // another sister's ensemble.
    Of(*foe).BeginPerformance();
    EXPECT_EQ(Of(*foe).GetPerformState(), Belltonne::StoppedForGood);

    // Both hits report a loss of 0, so only the kind of condition can make the difference between
    // Slow and Sleep.
    Hit(*partner, 0, C::Slow);
    EXPECT_EQ(Of(*partner).GetPerformState(), Belltonne::Performing) << "Slow does not disable";
    Hit(*partner, 0, C::Sleep);
    EXPECT_EQ(Of(*partner).GetPerformState(), Belltonne::Idle) << "a partner may play again";
    EXPECT_TRUE(Of(*partner).IsReadyToPerform());
    // Readiness is more than the state: she is Idle and was ready one line earlier, and Silence
    // alone takes it away.
    partner->GetConditions().SetCondition(C::Silence, -1);
    EXPECT_FALSE(Of(*partner).IsReadyToPerform());
}

// Covers three records: a full one, one cut off before the sisters' own part, and one of
// sufficient length with an invalid state.
TEST_F(BelltonneTest, TheStateAndTheConcertMusicAreSavedAndABadStateReadsAsIdle) {
    CActor* tessamo = Sister(eActorType::Tessamo, {2, 2});
    TessamoOf(*tessamo).BeginPerformance();
    const int concert = TessamoOf(*tessamo).GetConcertMusic();
    ASSERT_NE(concert, 50) << "another music than the floor's";
    EXPECT_EQ(stage.music, concert);
    Serializer out;
    Of(*tessamo).Serialize(out);
    CActor* copy = Sister(eActorType::Tessamo, {3, 2});
    Deserializer in(out.Data());
    // Put back to 50 before the load, so that any change of music made by Deserialize would show
    // in the check below.
    stage.music = 50;
    ASSERT_TRUE(Of(*copy).Deserialize(in));
    EXPECT_EQ(Of(*copy).GetPerformState(), Belltonne::Performing);
    EXPECT_EQ(TessamoOf(*copy).GetConcertMusic(), concert);
    EXPECT_EQ(stage.music, 50) << "a load picks no new music";
    // A banner's id is the music's id less 39, so music 50 would go with 11. The list holds the
    // single entry from BeginPerformance; a second one would mean that loading showed a banner
    // too.
    EXPECT_EQ(cutIns.played, std::vector<int>{concert - 39}) << "nor shows the banner again";

    CActor* corvetta = Sister(eActorType::Corvetta, {4, 2});
    Serializer base;
    // The qualified call writes the base part alone, so the record ends where the sister's own
    // state should begin.
    static_cast<IActorImpl&>(Of(*corvetta)).IActorImpl::Serialize(base);
    Deserializer shortRecord(base.Data());
    EXPECT_FALSE(Of(*corvetta).Deserialize(shortRecord));
    // One 32-bit value is all that a Corvetta's record needs after the base part. 7 is no valid
    // state, so the load succeeds and falls back to Idle instead of failing.
    base.WriteU32(7);
    Deserializer badState(base.Data());
    ASSERT_TRUE(Of(*corvetta).Deserialize(badState));
    EXPECT_EQ(Of(*corvetta).GetPerformState(), Belltonne::Idle);
}

// Each refusal changes one condition and then undoes it, so the cause of each false stays clear.
TEST_F(BelltonneTest, TheEnsembleStartsBesideBothSistersWithAFoeNearOnlyOnANormalFloorsRoom) {
    CActor* tessamo = Sister(eActorType::Tessamo, {4, 2});
    CActor* corvetta = Sister(eActorType::Corvetta, {3, 2});
    Other(Category::Player, {7, 2});
    EXPECT_FALSE(TessamoOf(*tessamo).IsEnsembleReady()) << "no Hadria";
    CActor* hadria = Sister(eActorType::Hadria, {5, 2});
    EXPECT_TRUE(TessamoOf(*tessamo).IsEnsembleReady());
    world.bossFloor = true;
    EXPECT_FALSE(TessamoOf(*tessamo).IsEnsembleReady()) << "a Boss floor";
    world.bossFloor = false;
    // The rival stands away from the trio, so it is her performing and not her position that
    // blocks the ensemble. She is stopped again below to lift the block.
    CActor* rival = Sister(eActorType::Tessamo, {1, 1});
    Of(*rival).BeginPerformance();
    EXPECT_FALSE(TessamoOf(*tessamo).IsEnsembleReady()) << "another Tessamo plays";
    Of(*rival).StopPerformance();
    // The rival's performance has already shown a banner; without this the final check would find
    // two entries.
    cutIns.played.clear();

    // Scripted draws of 0 fix the random choices of the decision and the ensemble that follow.
    world.random = ScriptedRandom{0, 0, 0};
    EXPECT_EQ(ActorImplOf(*tessamo)->DecideAttack(), 1);
    // Index 2 is the ensemble in Tessamo's list, after the howl and the solo.
    RunHidden(*ActorImplOf(*tessamo)->GetMethods()[2], *tessamo, nullptr);
    EXPECT_TRUE(Logged(Utf8(u8"大合奏「幻響グランドアンサンブル」！！")));
    for (CActor* sister : {tessamo, corvetta, hadria}) {
        EXPECT_EQ(Of(*sister).GetPerformState(), Belltonne::Performing);
    }
    EXPECT_EQ(stage.music, TessamoOf(*tessamo).GetConcertMusic());
    EXPECT_NE(stage.music, 50) << "a concert music other than the floor's";
    // The concert music lies in 48 to 53, which by the offset of 39 gives the banners 9 to 14.
    EXPECT_GE(stage.music, 48);
    EXPECT_LE(stage.music, 53);
    EXPECT_EQ(cutIns.played, std::vector<int>{stage.music - 39}) << "the music's banner, once";

    CActor* lone = Sister(eActorType::Tessamo, {10, 2});
    EXPECT_FALSE(TessamoOf(*lone).IsEnsembleReady()) << "a corridor";
}

TEST_F(BelltonneTest, TessamosSoloGathersHerSistersAndSummonsTheMissingOnes) {
    CActor* tessamo = Sister(eActorType::Tessamo, {4, 2});
    Other(Category::Player, {8, 3});
    // The cast relies on the solo being at index 1 of a hostile or partner Tessamo's list.
    auto& solo = static_cast<TessamoSoloLive&>(*ActorImplOf(*tessamo)->GetMethods()[1]);
    ASSERT_TRUE(solo.CanUse(tessamo));
    RunHidden(solo, *tessamo, nullptr);
    // Neither sister was placed by the test, so pointers that are set after the run mean that both
    // were summoned.
    ASSERT_NE(solo.FoundCorvetta(), nullptr);
    ASSERT_NE(solo.FoundHadria(), nullptr);
    EXPECT_TRUE(Logged(Utf8(u8"が集結した！")));
    for (CActor* sister : {solo.FoundCorvetta(), solo.FoundHadria()}) {
        EXPECT_EQ(sister->GetStatus().category, Category::Enemy);
        EXPECT_EQ(sister->GetStatus().rank, eActorRank::Rank02);
        EXPECT_NE(sister->GetStatus().stateFlags & ActorKeepTactics, 0);
        EXPECT_TRUE(sister->IsVisible());
        EXPECT_EQ(Of(*sister).GetPerformState(), Belltonne::Gathered);
        // The solo put these two on the map without the fixture's help, so they are entered in
        // world.actors here, as Sister does for the ones it places.
        world.actors.push_back(sister);
    }
    // AttackStep only starts the ensemble; the states change to Performing once the queue has been
    // played.
    EXPECT_TRUE(ActorImplOf(*tessamo)->AttackStep()) << "gathered beside her, they start the ensemble";
    PlayQueue(0.01f);
    EXPECT_EQ(Of(*tessamo).GetPerformState(), Belltonne::Performing);
    EXPECT_EQ(Of(*solo.FoundHadria()).GetPerformState(), Belltonne::Performing);

    // The hostile trio is still on the floor, so this half also shows that the solo looks for
    // sisters of the user's own side.
    CActor* leader = Sister(eActorType::Tessamo, {2, 1}, Category::Friend);
    Sister(eActorType::Corvetta, {7, 3}, Category::Friend);
    CActor* partnerHadria = Sister(eActorType::Hadria, {6, 3}, Category::Friend);
    auto& partnerSolo = static_cast<TessamoSoloLive&>(*ActorImplOf(*leader)->GetMethods()[1]);
    // They stand four and five columns away, so it is their presence on the floor and not their
    // distance that makes the solo pointless.
    EXPECT_FALSE(partnerSolo.CanUse(leader)) << "both sisters serve already";
    // At 0 hit points she counts as missing although she is still listed, so a new Hadria must be
    // summoned in her stead.
    partnerHadria->SetHitpoint(0);
    ASSERT_TRUE(partnerSolo.CanUse(leader));
    RunHidden(partnerSolo, *leader, nullptr);
    ASSERT_NE(partnerSolo.FoundHadria(), nullptr);
    EXPECT_NE(partnerSolo.FoundHadria(), partnerHadria);
    EXPECT_EQ(partnerSolo.FoundHadria()->GetStatus().category, Category::Friend);
    // The larger of the two axis distances must be at most 1. From her start at (7, 3) it would be
    // max(5, 2) = 5, so passing means that the solo moved her.
    const TaPoint at = partnerSolo.FoundCorvetta()->GetCellPosition();
    EXPECT_LE(std::max(std::abs(at.x - 2), std::abs(at.y - 1)), 1) << "the Corvetta came beside her";
}

// Player and partner are both foes of a hostile Corvetta; the solo must reach both but write its
// result line once.
TEST_F(BelltonneTest, CorvettasSoloMakesEveryoneInSightMelancholicWithOneLineForAll) {
    CActor* corvetta = Sister(eActorType::Corvetta, {2, 2});
    CActor* player = Other(Category::Player, {6, 2});
    CActor* partner = Other(Category::Friend, {7, 3});
    // The action names the player alone as target, yet the partner is checked too: the solo
    // gathers its victims itself. It goes through the queue so that its effects are played in
    // full.
    ASSERT_TRUE(
        queue.Push(new CAttackAction(corvetta, player, ActorImplOf(*corvetta)->GetMethods()[1].get())));
    PlayQueue(0.01f);
    EXPECT_TRUE(Logged(Utf8(u8"の響技「コルヴェッタ・ソロステージ」！！")));
    EXPECT_TRUE(player->HasCondition(C::Melancholic));
    EXPECT_TRUE(partner->HasCondition(C::Melancholic));
    EXPECT_EQ(CountBacklogLines(Utf8(u8"みんなやる気がなくなった！")), 1);
}

}  // namespace
