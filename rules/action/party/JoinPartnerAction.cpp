/*
 * Queues the whole joining scene in Execute and performs the join from a command inside it.
 * Confirm runs at time 0 and changes the candidate and the join run; the recruiter's motion speed
 * and lift flag are changed at 0 and changed back at kCelebration. Update feeds the queue with the
 * frame time divided by the game speed, or runs it out when a known type's scene is skipped. The
 * commands hold pointers to this action and both actors, so these must outlive the queue.
 */
#include "rules/action/party/JoinPartnerAction.h"

#include <array>
#include <cstdio>
#include <limits>
#include <numbers>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/action/party/JoinRun.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/PlayerController.h"
#include "script/enums/EffectType.h"
#include "talos/InputSystem/VirtualKey.h"
#include "world/DungeonCamera.h"

namespace {

constexpr int kJoinJingle = 8;
constexpr int kJoinedVoice = 12;
// The characters that celebrate with one clip of their own; the others play two in a row.
constexpr std::array kSingleClipTypes = {18, 40, 51, 60};
constexpr int kSingleClip = 59;
constexpr int kFirstClip = 45;
constexpr int kSecondClip = 46;

// The three places of the letters on the 1280 × 720 screen, and when the first comes in.
constexpr std::array kLetterX = {512.9f, 640.0f, 745.0f};
constexpr float kLetterY = 209.9f;
constexpr float kFirstLetter = 0.4333333f;
constexpr float kLetterScale = 0.325f;
constexpr float kUnderSparkleScale = 3.9f;
constexpr float kOverSparkleScale = 2.6f;
constexpr int kLinear = 0;

void SetStateFlags(CActor* actor, std::uint16_t flags, bool on) {
    std::uint16_t& state = actor->GetStatus().stateFlags;
    // Only the given bits change: state 5 with flags 4 switched off becomes 1. The cast narrows
    // the result, which integer promotion has widened to int.
    state = static_cast<std::uint16_t>(on ? state | flags : state & ~flags);
}

bool IsSingleClipType(int type) {
    for (int single : kSingleClipTypes) {
        if (single == type) {
            return true;
        }
    }
    return false;
}

// A new effect of the type drawn over the map at a point of the screen; null without a floor.
IGameObj* ScreenEffect(int type, float x, float y, float scale) {
    CDungeonMap* map = GetActorWorld().GetMap();
    CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    IGameObj* effect = objects != nullptr ? objects->CreateEffect(type) : nullptr;
    if (effect == nullptr) {
        return nullptr;
    }
    const CDungeonCamera* camera = GetCommandServices().camera;
    // Screen coordinates become map pixels by adding the camera's origin: with the origin at (100,
    // 40), the middle letter at x 640 lands at 740. Without a camera the origin counts as zero.
    const std::array<float, 2> origin = camera != nullptr ? camera->GetOrigin() : std::array<float, 2>{0, 0};
    effect->SetPriority(eGameObjPriority::Screen);
    effect->SetPixelPosition(origin[0] + x, origin[1] + y);
    effect->SetScale(scale, scale);
    return effect;
}

bool SkipPressed() {
    Talos::InputSystem::TaVirtualKey* keys = GetBehaviorServices().keys;
    return keys != nullptr && keys->IsPressed(CPlayerController::Attack);
}

}  // namespace

// A null candidate counts as unknown, and Execute then refuses it before queuing anything.
CJoinPartnerAction::CJoinPartnerAction(CActor* recruiter, CActor* candidate)
    : CPresentedAction(recruiter),
      candidate_(candidate),
      known_(candidate != nullptr && GetJoinRun().IsRegistered(candidate->GetStatus().type)) {}

bool CJoinPartnerAction::Execute() {
    ClearCommands();
    auto* recruiter = static_cast<CActor*>(GetActor());
    if (recruiter == nullptr || candidate_ == nullptr) {
        return false;
    }
    AppendRecruiterPose(*recruiter);
    Append(new CCmdPlayJingle(kJoinJingle, 0));
    Append(new CCmdSystemVoice(candidate_, kJoinedVoice, kCelebration, false, false));
    for (int place = 0; place < static_cast<int>(kLetterX.size()); ++place) {
        AppendLetter(place);
    }
    Append(new CCmdCallFunction(
        RunnableMethod<CJoinPartnerAction>::Create(this, &CJoinPartnerAction::Confirm), 0));
    // Confirm sets the candidate's room to −1; this command looks the room up again when the
    // celebration ends.
    Append(new CCmdCallFunction(RunnableMethod<CActor>::Create(candidate_, &CActor::UpdateCurrentRoom),
                                kCelebration));
    return true;
}

void CJoinPartnerAction::AppendRecruiterPose(CActor& recruiter) {
    if (IsSingleClipType(recruiter.GetStatus().type)) {
        Append(new CCmdPlayAnim(&recruiter, kSingleClip, false, 0));
    } else {
        Append(new CCmdPlayAnim(&recruiter, kFirstClip, false, 0));
        Append(new CCmdPlayAnim(&recruiter, kSecondClip, false, recruiter.GetMotionDuration(kFirstClip)));
    }
    // The clips keep real time too, and the figure stands on the ground while it celebrates.
    const float rate = recruiter.GetWalkRate();
    const float speed = GetActorWorld().GetGameSpeed();
    // Dividing by the game speed cancels its effect on the clips: at speed 2 a walk rate of 1
    // becomes 0.5. A speed of zero or less leaves the rate as it is.
    Append(new CCmdCallFunction(RunnableMethod<IGameObj, float>::Create(&recruiter, &IGameObj::SetMotionSpeed,
                                                                        speed > 0 ? rate / speed : rate),
                                0));
    // This reset and the one of ActorNoLift wait for kCelebration; a queue dropped before then
    // would leave the recruiter with the altered speed and flag.
    Append(new CCmdCallFunction(
        RunnableMethod<IGameObj, float>::Create(&recruiter, &IGameObj::SetMotionSpeed, rate), kCelebration));
    Append(new CCmdCallFunction(
        RunnableFunctoin<CActor*, std::uint16_t, bool>::Create(&SetStateFlags, &recruiter, ActorNoLift, true),
        0));
    Append(new CCmdCallFunction(RunnableFunctoin<CActor*, std::uint16_t, bool>::Create(
                                    &SetStateFlags, &recruiter, ActorNoLift, false),
                                kCelebration));
    Append(new CCmdIdleAnim(&recruiter, kCelebration, true));
}

void CJoinPartnerAction::AppendLetter(int place) {
    const float k = static_cast<float>(place);
    // The letters enter a fifteenth of a second apart, at 0.43, 0.5 and 0.57 s, and leave a
    // thirtieth apart.
    const float start = kFirstLetter + k / 15;
    const float x = kLetterX[static_cast<std::size_t>(place)];
    for (const auto& [type, scale] :
         {std::pair{int{eEffectType::Gatherer_Particul_under}, kUnderSparkleScale},
          std::pair{int{eEffectType::Gatherer_Particul_over}, kOverSparkleScale}}) {
        if (IGameObj* sparkle = ScreenEffect(type, x, kLetterY, scale)) {
            Append(new CCmdPlayEffect(sparkle, nullptr, false, start, CCmdPlayEffect::kUntilClipEnds));
        }
    }
    IGameObj* letter = ScreenEffect(eEffectType::Gatherer_Text, x, kLetterY, kLetterScale);
    if (letter == nullptr) {
        return;
    }
    const float shrink = 1.9333334f + k / 30;
    const float gone = 2.1666667f + k / 30;
    Append(new CCmdPlayEffectPause(letter, start, gone, place));
    // The letter pops up, settles, swells once more and spins away.
    Append(new CCmdScaling(letter, {0.325f, 0.325f}, {0.845f, 0.845f}, start, start + 0.1666667f, kLinear));
    // Each step starts from the scale the previous one ended on, so the size does not jump. The
    // letter at place 2 settles at 0.93 s, swells from 1.87 to 2.0 s and is gone at 2.23 s, well
    // inside kCelebration.
    Append(new CCmdScaling(letter, {0.845f, 0.845f}, {0.65f, 0.65f}, start + 0.1666667f, start + 0.3666667f,
                           kLinear));
    Append(new CCmdScaling(letter, {0.65f, 0.65f}, {0.845f, 0.845f}, 1.8f + k / 30, shrink, kLinear));
    Append(new CCmdScaling(letter, {0.845f, 0.845f}, {0, 0}, shrink, gone, kLinear));
    Append(new CCmdRotation(letter, 0, std::numbers::pi_v<float> / 2, shrink, gone, kLinear));
}

bool CJoinPartnerAction::Update(float dt) {
    // Skipping drives the queue to its end rather than dropping it, since it holds the join itself
    // and the recruiter's resets. Each pass hands over the largest float as elapsed time, and the
    // cap of 1000 passes keeps a queue that does not report its end from hanging the game.
    if (known_ && SkipPressed()) {
        constexpr int kMostSteps = 1000;
        for (int i = 0; i < kMostSteps; ++i) {
            if (CPresentedAction::Update(std::numeric_limits<float>::max())) {
                break;
            }
        }
        return true;
    }
    // At game speed 2 a frame time of 0.032 counts as 0.016, so the three seconds stay real; a
    // zero or negative speed passes dt unchanged instead of dividing by it.
    const float speed = GetActorWorld().GetGameSpeed();
    return CPresentedAction::Update(speed > 0 ? dt / speed : dt);
}

void CJoinPartnerAction::Confirm() {
    const int type = candidate_->GetStatus().type;
    IJoinRun& run = GetJoinRun();
    candidate_->GetConditions().ClearAll();
    run.Recruit(*candidate_);
    candidate_->GetStatus().room = -1;
    run.CountJoin();
    run.RestartFace(type);
    char line[512];
    std::snprintf(line, sizeof line, "%sをパートナーにした！", candidate_->GetDisplayName());
    PostMessage(line, false);
    // Uses the answer taken in the constructor, because the registry may have changed once Recruit
    // has run.
    if (!known_) {
        run.NoteFirstJoin(type);
    }
}
