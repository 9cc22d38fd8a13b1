/*
 * Plays a fortune draw as a timed command list and lets its result fall on the game later. Declare
 * rolls the rank, AppendDraw queues picture and sound, the rank's Announce method draws the
 * outcome and queues its lines, and the matching Apply method is queued for the reveal. Rank,
 * outcome and money are settled while the list is being built; outcome and money reach the Apply
 * method through the card's own fields. The card object therefore has to exist until that call has
 * run.
 */
#include "rules/items/card/FortuneCard.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "command/WaitCommands.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/items/card/CardClasses.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "talos/System/Delegator.h"
#include "world/DungeonCamera.h"

namespace {

constexpr int kBackdrop = 275;
constexpr int kGreatBackdrop = 227;
constexpr int kPaper = 278;
constexpr int kFireworks = 252;
constexpr int kThrowSound = 199;
constexpr int kRustleSound = 203;
constexpr float kPaperStart = 767;
constexpr float kPaperRise = 161;

// frame counts thirtieths of a second from the start of the draw; x and restY are pixels from the
// camera origin. The row {8, 187, 327} starts at 8/30 = 0.267 s, peaks at y = 327 - 161 = 166 and
// settles at 327.
struct Paper {
    int frame;
    float x;
    float restY;
};
constexpr Paper kPapers[] = {
    {8, 187, 327},  {9, 740, 284},  {10, 414, 446},  {11, 1030, 521}, {12, 1030, 243},
    {13, 103, 205}, {14, 463, 290}, {16, 550, 414},  {19, 1158, 279}, {21, 276, 374},
    {22, 859, 438}, {23, 351, 446}, {24, 1030, 394}, {25, 125, 460},  {26, 288, 188},
    {27, 952, 229}, {28, 987, 483}, {28, 208, 502},  {32, 1108, 185}, {21, 640, 359},
};
// This is the index of the last row of kPapers, so it has to follow when rows are added or moved.
constexpr std::size_t kLowPaper = 19;  // starts at 735

struct RankShow {
    const char* line;
    int sound;
    int emblem;
};
// Indexed by the number of the FortuneRank, so the rows must keep the enum's order.
constexpr RankShow kRankShows[] = {
    {"%sは”大吉”を引いた！！", 201, 226},
    {"%sは”中吉”を引いた！！", 200, 224},
    {"%sは”小吉”を引いた！！", 200, 236},
    {"%sは”凶”を引いた？！", 202, 225},
};

CGameObjManager* Objects() {
    CDungeonMap* map = GetActorWorld().GetMap();
    return map != nullptr ? map->GetServices().objects : nullptr;
}

// A screen effect at the map pixel position, centred there; null without an object manager.
IGameObj* ScreenEffect(int type, float x, float y, float scaleX, float scaleY) {
    CGameObjManager* objects = Objects();
    IGameObj* effect = objects != nullptr ? objects->CreateEffect(type) : nullptr;
    if (effect != nullptr) {
        effect->SetPixelPosition(x, y);
        effect->SetAnchor(0.5f, 0.5f);
        effect->SetScale(scaleX, scaleY);
        effect->SetPriority(eGameObjPriority::Screen);
    }
    return effect;
}

}  // namespace

// Of the rolls 1 to 100, 5 give Great, 30 Middle, 60 Small and 5 Bad; 95 is still Middle and 65
// still Small.
FortuneRank FortuneRankOf(int roll) {
    if (roll >= 96) {
        return FortuneRank::Great;
    }
    if (roll >= 66) {
        return FortuneRank::Middle;
    }
    return roll >= 6 ? FortuneRank::Small : FortuneRank::Bad;
}

Fortune::Fortune() {
    // Without a constructor for that type the pointer stays null, which AnnounceBad checks before
    // it uses the card.
    if (ItemConstructor make = CardConstructor(eCardType::DwellingDread)) {
        misfortuneCard_ = make();
    }
}

Fortune::~Fortune() = default;

void Fortune::Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) {
    // Any other user leaves before the roll, so the card's fields keep their values.
    if (user.GetStatus().type != eActorType::Floriel) {
        AppendNothingHappened(commands, t);
        return;
    }
    const FortuneRank rank = FortuneRankOf(GetActorWorld().GetRandom().NextInt(1, 100));
    commands.Append(new CCmdLogMessage(Format("%sはおみくじを続けざまに引いた！！", NameOf(user)), t, false));
    AppendDraw(commands, user, rank, t);
    // Bad is the preset, so its case below only announces; the other three put in their own
    // method.
    void (Fortune::*apply)() = &Fortune::ApplyBad;
    switch (rank) {
        case FortuneRank::Great:
            AnnounceGreat(commands, user, t);
            apply = &Fortune::ApplyGreat;
            break;
        case FortuneRank::Middle:
            AnnounceMiddle(commands, user, t);
            apply = &Fortune::ApplyMiddle;
            break;
        case FortuneRank::Small:
            AnnounceSmall(commands, user, t);
            apply = &Fortune::ApplySmall;
            break;
        case FortuneRank::Bad:
            AnnounceBad(commands, user, chosen, t);
            break;
    }
    // The announced lines use the same delay, so text and effect meet at the reveal.
    commands.Append(new CCmdCallFunction(RunnableMethod<Fortune>::Create(this, apply), t + revealDelay_));
    commands.Append(new CCmdWait(true, 2.0f));
}

void Fortune::AppendDraw(CCommandController& commands, const CActor& user, FortuneRank rank, float t) {
    // Positions are map pixels, so the camera origin is added to keep the show fixed to the view;
    // without a camera it is laid out from 0, 0.
    const CDungeonCamera* camera = GetCommandServices().camera;
    const float vx = camera != nullptr ? camera->GetOrigin()[0] : 0;
    const float vy = camera != nullptr ? camera->GetOrigin()[1] : 0;
    if (IGameObj* backdrop = ScreenEffect(kBackdrop, vx, vy, 20.5f, 11.5f)) {
        // Anchored at its corner instead of the centre, so that the scaled picture spreads from
        // the camera origin.
        backdrop->SetAnchor(0, 0);
        backdrop->SetAlpha(0);
        commands.Append(new CCmdPlayEffect(backdrop, nullptr, false, t, t + 3));
        commands.Append(new CCmdSetAlpha(backdrop, 0, 128, t, t + 0.366f));
    }
    if (rank == FortuneRank::Great) {
        if (IGameObj* glow = ScreenEffect(kGreatBackdrop, vx + 640, vy + 360, 10, 10)) {
            commands.Append(new CCmdPlayOneShotEffect(glow, t + 1.3f));
        }
    }
    for (std::size_t i = 0; i < std::size(kPapers); ++i) {
        const Paper& paper = kPapers[i];
        const float s = t + static_cast<float>(paper.frame) / 30;
        const Point2f start{vx + paper.x, vy + (i == kLowPaper ? 735.0f : kPaperStart)};
        const Point2f top{start[0], vy + paper.restY - kPaperRise};
        IGameObj* effect = ScreenEffect(kPaper, start[0], start[1], 1.2f, 1.2f);
        // A paper that cannot be made is skipped alone; the other papers and the outcome do not
        // depend on it.
        if (effect == nullptr) {
            continue;
        }
        commands.Append(new CCmdPlayEffect(effect, nullptr, false, s, s + 1.0667f));
        // The paper climbs to its peak in 0.3667 s and drops 161 pixels to its rest by 0.9334 s,
        // turning by 2.25 pi on the way. The latest one, frame 32, ends at 1.0667 + 1.0667 = 2.133
        // s, just after the reveal.
        commands.Append(new CCmdMoveLocation(effect, start, top, s, s + 0.3667f, 3));
        commands.Append(
            new CCmdMoveLocation(effect, top, {start[0], vy + paper.restY}, s + 0.3667f, s + 0.9334f, 2));
        commands.Append(new CCmdRotation(effect, 0, 7.0685835f, s, s + 0.5667f, 1));
    }
    if (IGameObj* fireworks = ScreenEffect(kFireworks, vx + 640, vy + 347, 6, 6.25f)) {
        commands.Append(new CCmdPlayOneShotEffect(fireworks, t + 1.3f));
    }
    commands.Append(new CCmdPlaySE(kThrowSound, t + 0.2333f));
    commands.Append(new CCmdPlaySE(kRustleSound, t + 0.6333f));
    const RankShow& show = kRankShows[static_cast<int>(rank)];
    if (IGameObj* emblem = ScreenEffect(show.emblem, vx + 640, vy + 357, 2, 2)) {
        commands.Append(new CCmdPlayOneShotEffect(emblem, t + 1.3f));
        commands.Append(
            new CCmdMoveLocation(emblem, {vx + 640, vy + 357}, {vx + 640, vy + 316}, t + 1.3f, t + 2.9f, 0));
        commands.Append(new CCmdScaling(emblem, {2, 2}, {3, 3}, t + 1.3f, t + 1.4f, 0));
    }
    commands.Append(new CCmdPlaySE(show.sound, t + 1.2667f));
    commands.Append(new CCmdLogMessage(Format(show.line, NameOf(user)), t + 1.7f, false));
}
