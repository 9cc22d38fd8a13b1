/*
 * Picks whom each of the sisters' skills touches and then carries it out, either at once with
 * plain messages or, when it can be seen, as commands queued at fixed times. For the solos Prepare
 * collects the actors, and IsShown and Execute work on that same collection, so Prepare has to
 * come first. Tessamo's solo leaves the sisters in the gathered state, which still counts as
 * ready, and the ensemble looks for them beside her afresh through ReadySistersBeside. State can
 * therefore change directly in Execute or later, inside a queued call such as PlaceSister or
 * BeginPerformance.
 */
#include "rules/character/BelltonneSkills.h"

#include <algorithm>
#include <span>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "actor/condition/ConditionTable.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/Shuffle.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/Belltonne.h"
#include "rules/character/NeighbourCells.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"

namespace {

constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr float kPose = 0.26666668f;
constexpr float kSoloPoseEnd = 0.8f;
constexpr float kSoloWave = 0.2f;
constexpr float kSoloSeenWave = 0.4f;
constexpr float kSoloHit = 0.3f;
// Tessamo's solo runs on these moments: pose at 0.267, departure at 0.467, arrival at 0.667, back
// to idle at 0.867. A sister fetched from elsewhere is thus out of sight for 0.2 before she
// reappears.
constexpr float kTessamoPoseEnd = 0.8666667f;
constexpr float kLeave = 0.4666667f;
constexpr float kArrive = 0.6666667f;
// Tessamo's howl, SE0157 of the effect bank.
constexpr int kTessamoSound = 62;
// A summoned sister acts freely.
constexpr std::uint8_t kFreeTactics = 2;

// Player and Friend form one side; every other category, Enemy and Boss among them, counts as
// hostile in TessamoSoloLive::Prepare.
bool IsPlayerSide(const CActor& actor) {
    const int category = actor.GetStatus().category;
    return category == eActorCategory::Player || category == eActorCategory::Friend;
}

// A negative index means the cell lies in no room; index 0 is a room like the others.
bool InRoom(const CActor& actor) {
    return GetActorWorld().RoomIndexAt(actor.GetCellPosition()) >= 0;
}

// The sound wave on the object's cell.
void PushWave(CCommandController& commands, const IGameObj& object, float at) {
    if (IGameObj* wave = CreateEffectOn(object, eEffectType::onpa, 1.2f, 50, 30)) {
        commands.Append(new CCmdPlayOneShotEffect(wave, at));
    }
}

void PushSmokePuff(CCommandController& commands, TaPoint cell, float at) {
    if (IGameObj* smoke = CreateEffectAt(cell, eEffectType::Effect_LvUpSmoke, 2, 50, 25)) {
        commands.Append(new CCmdPlayOneShotEffect(smoke, at));
    }
    // The sound does not depend on the smoke: it is queued even when no effect object could be
    // made.
    commands.Append(new CCmdPlaySE(eSEType::SE0116, at));
}

// Runs directly from GatherAtOnce or later as a queued call, so the map is looked up at the moment
// of the move. Without a map the sister is neither moved nor made visible. The sister herself must
// not be null.
void PlaceSister(CActor* sister, TaPoint cell) {
    if (CDungeonMap* map = GetActorWorld().GetMap()) {
        map->PlaceObject(cell.x, cell.y, *sister);
        sister->SetVisible(true);
    }
}

// A summoned sister joins the summoner's side. A Player's sister becomes a Friend, never a second
// Player.
int SummonCategory(const CActor& user) {
    if (IsPlayerSide(user)) {
        return eActorCategory::Friend;
    }
    return user.GetStatus().category == eActorCategory::Boss ? eActorCategory::Boss : eActorCategory::Enemy;
}

// Player-side users and bosses hand on their own rank; for an ordinary enemy the helpers are
// Rank02, however high her own rank is.
int SummonRank(const CActor& user) {
    const bool ownRank = IsPlayerSide(user) || user.GetStatus().category == eActorCategory::Boss;
    return ownRank ? static_cast<int>(user.GetStatus().rank) : static_cast<int>(eActorRank::Rank02);
}

}  // namespace

// The result follows the order of the directions and can hold several sisters of the type, so the
// caller has to pick one. Type, hit points and readiness are compared, the category is not.
std::vector<CActor*> ReadySistersBeside(const CActor& user, int type) {
    std::vector<CActor*> sisters;
    const TaPoint at = user.GetCellPosition();
    for (int direction = 0; direction < eDirectionType::MaxDirection; ++direction) {
        CActor* other =
            GetActorWorld().ActorAt({at.x + kDirectionDx[direction], at.y + kDirectionDy[direction]});
        // An empty cell and an actor of another kind both end as a null sister, which the
        // condition below tests before it reads the status.
        const Belltonne* sister = other != nullptr ? BelltonneOf(*other) : nullptr;
        if (sister != nullptr && other->GetStatus().type == type && other->GetStatus().hitPoints > 0 &&
            sister->IsReadyToPerform()) {
            sisters.push_back(other);
        }
    }
    return sisters;
}

void HowlAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    // The base setup runs first so that the values set below have the last word over whatever it
    // writes.
    CStrikeAttack::Setup(user, target, commands);
    noRush = true;
    swingSound = -1;
    const Belltonne* sister = user != nullptr ? BelltonneOf(*user) : nullptr;
    normalImpact.effect = eEffectType::onpa;
    normalImpact.sound = sister != nullptr ? sister->GetHowlSound() : -1;
    normalImpact.offsetY = 0;
    normalImpact.scale = 2.0f;
}

// The moment passed in is not used: the wave is queued at 0. Without commands or a user nothing is
// queued.
void HowlAttack::PushFacedCellCall(float /*at*/) {
    if (GetCommands() != nullptr && GetUser() != nullptr) {
        PushWave(*GetCommands(), *GetUser(), 0);
    }
}

// Both solos share these values; their subclasses supply just the kind number, the message and the
// condition. Execute names AttackFixed itself in its damage calls, so a change of hitKind here has
// to be made there as well.
ISoloLive::ISoloLive() {
    rangeType = RangeInSight;
    useRate = 10;
    hitKind = AttackFixed;
    damageKind = DamageEffectOnly;
}

bool ISoloLive::CanUse(CActor* user) const {
    return user != nullptr && InRoom(*user);
}

// The list is cleared first, or a second use of the same skill object would still hold the actors
// of the last one. An empty result is a success too: the solo then gives its message and touches
// nobody.
bool ISoloLive::Prepare() {
    Affected().clear();
    for (CActor* other : GetActorWorld().GetActors()) {
        if (other != GetUser() && other->GetStatus().hitPoints > 0 && IsInRange(other, GetUser())) {
            Affected().push_back(other);
        }
    }
    return true;
}

// One listener in view is enough to present the solo, even when the singer herself is out of view.
bool ISoloLive::IsShown() const {
    return IsSeen(*GetUser()) || std::any_of(GetAffected().begin(), GetAffected().end(),
                                             [this](const IGameObj* actor) { return IsSeen(*actor); });
}

void ISoloLive::Execute() {
    CActor* user = GetUser();
    const std::string message = Format(GetMessage(), NameOf(*user));
    // With one actor affected this is false and no group line appears. From two on, the flag goes
    // into each damage call and a single line for the whole group is added, provided the condition
    // has one; null means it has none.
    const bool several = GetAffected().size() >= 2;
    const char* everyone = GetConditionGroupMessage(GetCondition());
    // Without a view or a command controller the whole solo happens here and now. The return keeps
    // the queued half from applying the condition a second time or using a null controller.
    if (!IsShownFlag() || GetCommands() == nullptr) {
        PostMessage(message, false);
        for (IGameObj* actor : GetAffected()) {
            ApplyDamageAndLog(user, actor, AttackFixed, GetKind(), GetCondition(), -1, several);
        }
        if (several && everyone != nullptr) {
            PostMessage(everyone, false);
        }
        return;
    }
    CCommandController& commands = *GetCommands();
    PushLogMessage(message, false, 0);
    PushHitEffect(user, &commands, eEffectType::hatsudoY, 0);
    // With the singer in view, her own wave rises at 0.2, the listeners react from 0.4 and are hit
    // at 0.4 + 0.3 = 0.7. Out of view, her pose, voice and wave fall away, so the listeners react
    // from 0.2 and are hit at 0.5.
    float wave = kSoloWave;
    if (IsSeen(*user)) {
        Append(new CCmdPlayAnim(user, Belltonne::kPerformClip, false, 0));
        Append(new CCmdIdleAnim(user, kSoloPoseEnd, true));
        Append(new CCmdSystemVoice(user, kSkillVoice, kSoloWave, false, false));
        PushWave(commands, *user, kSoloWave);
        wave = kSoloSeenWave;
    }
    if (const Belltonne* sister = BelltonneOf(*user)) {
        Append(new CCmdPlaySE(sister->GetHowlSound(), wave));
    }
    for (IGameObj* actor : GetAffected()) {
        PushStopDashCall(actor, wave);
        Append(new CCmdDamageAnim(actor, false, wave));
        Append(new CCmdSystemVoice(actor, kHurtVoice, wave, false, false));
        Append(new CCmdIdleAnim(actor, wave + kSoloHit, true));
        // The condition lands at the same moment as the listener's return to idle, after the hurt
        // clip has started.
        ApplyDamageWithCommands(commands, user, actor, AttackFixed, GetKind(), GetCondition(), -1,
                                wave + kSoloHit, false, several);
    }
    if (several && everyone != nullptr) {
        PushLogMessage(everyone, false, wave);
    }
}

const char* CorvettaSoloLive::GetMessage() const {
    return "%sの響技「コルヴェッタ・ソロステージ」！！";
}

int CorvettaSoloLive::GetCondition() const {
    return eConditionType::Melancholic;
}

const char* HadriaSoloLive::GetMessage() const {
    return "%sの響技「ハドリア・ソロステージ」！！";
}

int HadriaSoloLive::GetCondition() const {
    return eConditionType::Strong;
}

TessamoSoloLive::TessamoSoloLive() {
    rangeType = RangeInSight;
    useRate = 30;
}

// One pass over the living sisters serves two rules. An Enemy is refused while another Tessamo
// plays or has gathered her sisters. Any other user is refused once two sisters of her category
// live: a Friend with a Friend Corvetta and a Friend Hadria counts 2 and may not, with the
// Corvetta alone she counts 1 and may bring in a Hadria.
bool TessamoSoloLive::CanUse(CActor* user) const {
    const Belltonne* self = user != nullptr ? BelltonneOf(*user) : nullptr;
    if (self == nullptr || user->GetStatus().type != eActorType::Tessamo || !self->IsReadyToPerform() ||
        !InRoom(*user)) {
        return false;
    }
    int sistersOfHerCategory = 0;
    for (CActor* other : GetActorWorld().GetActors()) {
        const Belltonne* sister = BelltonneOf(*other);
        if (other == user || sister == nullptr || other->GetStatus().hitPoints <= 0) {
            continue;
        }
        const int type = other->GetStatus().type;
        const int state = sister->GetPerformState();
        if (user->GetStatus().category == eActorCategory::Enemy && type == eActorType::Tessamo &&
            (state == Belltonne::Performing || state == Belltonne::Gathered)) {
            return false;
        }
        sistersOfHerCategory += (type == eActorType::Corvetta || type == eActorType::Hadria) &&
                                other->GetStatus().category == user->GetStatus().category;
    }
    if (user->GetStatus().category != eActorCategory::Enemy && sistersOfHerCategory >= 2) {
        return false;
    }
    // Two cells are needed even when both sisters already exist, because Execute moves found
    // sisters onto fresh cells too.
    return GetMap() != nullptr && EnterableNeighbours(*user, *GetMap()).size() >= 2;
}

// Takes the first suitable sister of each type in the actor list. A pointer left null is no
// failure: SummonMissing fills it later. Both are reset first because an actor from an earlier use
// may no longer exist.
bool TessamoSoloLive::Prepare() {
    foundCorvetta_ = nullptr;
    foundHadria_ = nullptr;
    CActor* user = GetUser();
    const bool hostile = !IsPlayerSide(*user);
    for (CActor* other : GetActorWorld().GetActors()) {
        const Belltonne* sister = BelltonneOf(*other);
        // The comparison with hostile is true exactly when the sides differ: for an Enemy user
        // hostile is true, so a Friend sister gives true == true and is passed over. A hostile
        // user also needs an idle sister, which shuts out a gathered one although IsReadyToPerform
        // would accept her. The player's side takes sisters in whatever state they are.
        if (other == user || sister == nullptr || other->GetStatus().hitPoints <= 0 ||
            IsPlayerSide(*other) == hostile ||
            (hostile && (!sister->IsReadyToPerform() || sister->GetPerformState() != Belltonne::Idle))) {
            continue;
        }
        // Every type but Corvetta lands on the Hadria slot here, so the test below has to check
        // the type again; otherwise another Tessamo would be stored as Hadria.
        CActor*& found = other->GetStatus().type == eActorType::Corvetta ? foundCorvetta_ : foundHadria_;
        if (found == nullptr && (other->GetStatus().type == eActorType::Corvetta ||
                                 other->GetStatus().type == eActorType::Hadria)) {
            found = other;
        }
        if (foundCorvetta_ != nullptr && foundHadria_ != nullptr) {
            break;
        }
    }
    return true;
}

// The neighbour cells count as well, since that is where the sisters will appear.
bool TessamoSoloLive::IsShown() const {
    const CActor* user = GetUser();
    return IsSeen(*user) || (foundCorvetta_ != nullptr && IsSeen(*foundCorvetta_)) ||
           (foundHadria_ != nullptr && IsSeen(*foundHadria_)) ||
           (GetMap() != nullptr && AnyNeighbourSeen(*user, *GetMap()));
}

// The shuffle decides where the sisters land, as the first two cells are the ones used. A missing
// map also gives an empty list, so the size check in Execute covers the map that SummonMissing
// uses unchecked.
std::vector<TaPoint> TessamoSoloLive::FreeNeighbours() const {
    if (GetMap() == nullptr) {
        return {};
    }
    std::vector<TaPoint> cells = EnterableNeighbours(*GetUser(), *GetMap());
    ShuffleForward(std::span<TaPoint>(cells), GetActorWorld().GetRandom());
    return cells;
}

// Corvetta belongs to cells[0] and Hadria to cells[1], the same pairing the two gathering methods
// rely on by index. The flags tell who was created; for a sister found by Prepare the flag stays
// false.
bool TessamoSoloLive::SummonMissing(const std::vector<TaPoint>& cells, bool& corvettaMade, bool& hadriaMade) {
    CDungeonMap* map = GetMap();
    const CActor& user = *GetUser();
    const auto summon = [&](int type, TaPoint cell) {
        CActor* sister = AsActor(
            map->CreateActor(SummonRank(user), type, SummonCategory(user), user.GetStatus().level, cell, 0));
        if (sister != nullptr) {
            sister->GetStatus().stateFlags |= ActorKeepTactics;
            sister->GetStatus().tactics = kFreeTactics;
            // She already occupies her cell but stays hidden until the gathering reveals her.
            sister->SetVisible(false);
        }
        return sister;
    };
    if (foundCorvetta_ == nullptr) {
        foundCorvetta_ = summon(eActorType::Corvetta, cells[0]);
        corvettaMade = foundCorvetta_ != nullptr;
        if (!corvettaMade) {
            return false;
        }
    }
    if (foundHadria_ == nullptr) {
        foundHadria_ = summon(eActorType::Hadria, cells[1]);
        hadriaMade = foundHadria_ != nullptr;
        if (!hadriaMade) {
            if (corvettaMade) {
                // Half a pair is taken away again: the floor stays as it was.
                map->RemoveObject(*foundCorvetta_);
                // Cleared so that FoundCorvetta does not hand out the removed actor.
                foundCorvetta_ = nullptr;
            }
            return false;
        }
    }
    return true;
}

void TessamoSoloLive::Execute() {
    CActor* user = GetUser();
    const std::vector<TaPoint> cells = FreeNeighbours();
    bool corvettaMade = false;
    bool hadriaMade = false;
    // The size test must come first, because SummonMissing reads cells[0] and cells[1] without
    // checking. When either test fails the solo ends without a message.
    if (cells.size() < 2 || !SummonMissing(cells, corvettaMade, hadriaMade)) {
        return;
    }
    // Both pointers are set once SummonMissing has succeeded. The state changes now, while the
    // visible move may still be waiting in the queue.
    for (CActor* actor : {user, foundCorvetta_, foundHadria_}) {
        BelltonneOf(*actor)->Gather();
    }
    if (IsShownFlag() && GetCommands() != nullptr) {
        PresentGathering(cells, corvettaMade, hadriaMade);
    } else {
        GatherAtOnce(cells, corvettaMade, hadriaMade);
    }
}

void TessamoSoloLive::PresentGathering(const std::vector<TaPoint>& cells, bool corvettaMade,
                                       bool hadriaMade) {
    CActor* user = GetUser();
    CCommandController& commands = *GetCommands();
    PushLogMessage(Format("%sの響技「テッサモ・ソロステージ」！！", NameOf(*user)), false, 0);
    PushHitEffect(user, &commands, eEffectType::hatsudoY, 0);
    PushStopDashCall(GetTarget(), 0);
    Append(new CCmdPlayAnim(user, Belltonne::kPerformClip, false, kPose));
    Append(new CCmdIdleAnim(user, kTessamoPoseEnd, true));
    Append(new CCmdSystemVoice(user, kSkillVoice, kPose, false, false));
    PushWave(commands, *user, kPose);
    Append(new CCmdPlaySE(kTessamoSound, kPose));
    const std::pair<CActor*, bool> sisters[] = {{foundCorvetta_, corvettaMade}, {foundHadria_, hadriaMade}};
    for (std::size_t index = 0; index < 2; ++index) {
        CActor* sister = sisters[index].first;
        if (!sisters[index].second) {
            // A found sister first vanishes from where she stands. Her cell is read now, before
            // the queued PlaceSister moves her, so this puff rises at the old place and the next
            // one at the new.
            Append(new CCmdSetVisibility(sister, false, kLeave));
            PushSmokePuff(commands, sister->GetCellPosition(), kLeave);
        }
        PushSmokePuff(commands, cells[index], kArrive);
        // A created sister already holds this cell; for her the call matters because it makes her
        // visible.
        Append(new CCmdCallFunction(
            RunnableFunctoin<CActor*, TaPoint>::Create(&PlaceSister, sister, cells[index]), kArrive));
    }
    PushLogMessage(Format("%sと%sが集結した！", NameOf(*foundCorvetta_), NameOf(*foundHadria_)), false, 0);
}

void TessamoSoloLive::GatherAtOnce(const std::vector<TaPoint>& cells, bool corvettaMade, bool hadriaMade) {
    PostMessage(Format("%sの響技「テッサモ・ソロステージ」！！", NameOf(*GetUser())), false);
    const std::pair<CActor*, bool> sisters[] = {{foundCorvetta_, corvettaMade}, {foundHadria_, hadriaMade}};
    for (std::size_t index = 0; index < 2; ++index) {
        // A created sister only needs to be shown; a found one has to be moved, and PlaceSister
        // shows her too.
        if (sisters[index].second) {
            sisters[index].first->SetVisible(true);
        } else {
            PlaceSister(sisters[index].first, cells[index]);
        }
    }
    PostMessage(Format("%sと%sが集結した！", NameOf(*foundCorvetta_), NameOf(*foundHadria_)), false);
}

bool GrandEnsemble::IsShown() const {
    const CActor* user = GetUser();
    return user != nullptr && (IsSeen(*user) || (GetMap() != nullptr && AnyNeighbourSeen(*user, *GetMap())));
}

// The partners are looked up at the moment of execution, and if either type is no longer ready
// beside her, nothing happens and no message appears.
void GrandEnsemble::Execute() {
    CActor* user = GetUser();
    const std::vector<CActor*> corvettas = ReadySistersBeside(*user, eActorType::Corvetta);
    const std::vector<CActor*> hadrias = ReadySistersBeside(*user, eActorType::Hadria);
    if (corvettas.empty() || hadrias.empty()) {
        return;
    }
    auto& random = GetActorWorld().GetRandom();
    // Both lists hold at least one sister here, so the modulo never divides by zero. With two
    // Corvettas beside her, an odd draw takes the second in direction order.
    CActor* corvetta = corvettas[random.Next() % corvettas.size()];
    CActor* hadria = hadrias[random.Next() % hadrias.size()];
    const char* message = "大合奏「幻響グランドアンサンブル」！！";
    if (!IsShownFlag() || GetCommands() == nullptr) {
        PostMessage(message, false);
        for (CActor* actor : {user, corvetta, hadria}) {
            BelltonneOf(*actor)->BeginPerformance();
        }
        return;
    }
    PushLogMessage(message, false, 0);
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoY, 0);
    PushStopDashCall(GetTarget(), 0);
    Append(new CCmdSystemVoice(user, kSkillVoice, kPose, false, false));
    for (CActor* actor : {user, corvetta, hadria}) {
        // The pointer to the virtual method still dispatches: for Tessamo the queued call reaches
        // her own BeginPerformance. The three calls share one moment, so the sisters start
        // together.
        Append(new CCmdCallFunction(
            RunnableMethod<Belltonne>::Create(BelltonneOf(*actor), &Belltonne::BeginPerformance), kPose));
    }
}
