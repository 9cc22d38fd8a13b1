/*
 * Tosses an even chance when the card is declared, shows it as a slot of cards and settles the
 * money later. Declare stores the result in won_, picks the sprites that match it and queues
 * Settle for 4.0333 s after the start; Settle reads the same won_, so picture and money agree. The
 * track functions build lists of tween keys whose times count from the start time handed to the
 * animation command. Start gives the values at time 0, and With adds the moves that work on them.
 */
#include "rules/items/card/LastGamble.h"

#include <algorithm>
#include <array>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "command/AnimCommand.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "item/model/ItemManagers.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "media/AudioSystem.h"
#include "persist/GameData.h"
#include "rules/items/card/CardScene.h"
#include "script/enums/EffectType.h"
#include "world/DungeonCamera.h"

namespace {

using Key = TweenKey;
constexpr auto X = Key::X;
constexpr auto Y = Key::Y;
constexpr auto SX = Key::ScaleX;
constexpr auto SY = Key::ScaleY;
constexpr auto R = Key::Rotation;
constexpr auto A = Key::Alpha;

constexpr int kWinSound = 170;
constexpr int kLossSound = 171;
constexpr float kFramesPerSecond = 30;

// Start and end time are equal, so the channel takes the value in one step at the given time.
Key Set(std::uint8_t channel, float value, float at = 0) {
    Key key;
    key.channel = channel;
    key.curve = Key::Constant;
    key.amplitude = value;
    key.startTime = at;
    key.endTime = at;
    return key;
}

// The amount is a distance and not a target: in TrackA a scale of 5 changed by -3.5 arrives at
// 1.5, and the later -1.5 brings it to 0. Whoever alters a starting value must adjust its changes
// too.
Key Change(std::uint8_t channel, float by, float from, float to, std::uint8_t curve) {
    Key key;
    key.channel = channel;
    key.curve = curve;
    key.amplitude = by;
    key.startTime = from;
    key.endTime = to;
    return key;
}

// The keys that place a sprite at once.
std::vector<Key> Start(float x, float y, float scaleX, float scaleY, float rotation, float alpha) {
    return {Set(X, x), Set(Y, y), Set(SX, scaleX), Set(SY, scaleY), Set(R, rotation), Set(A, alpha)};
}

std::vector<Key> With(std::vector<Key> keys, std::initializer_list<Key> more) {
    keys.insert(keys.end(), more);
    return keys;
}

// The spinning card that opens the gamble.
std::vector<Key> TrackA() {
    return With(Start(640, 360, 5, 5, -6.283f, 1),
                {Change(SX, -3.5f, 0, 0.5f, Key::Linear), Change(SY, -3.5f, 0, 0.5f, Key::Linear),
                 Change(SX, -1.5f, 0.833f, 1.167f, Key::Linear),
                 Change(SY, -1.5f, 0.833f, 1.167f, Key::Linear), Change(R, 6.283f, 0, 0.5f, Key::EaseIn)});
}

// The two halves that close in from below and above, then fold away.
std::vector<Key> TrackHalf(float y, float by) {
    // The halves stop at 806 - 349.1 = 456.9 and -96 + 337 = 241, the heights at which the rows of
    // TrackRow unfold. Their width reaches 0 at 3.233 s, just when the rows begin to widen, so
    // each half seems to turn over into a row.
    return With(Start(640, y, 0.65f, 0.65f, 0, 1), {Change(Y, by, 0.833f, 1.167f, Key::EaseIn),
                                                    Change(SX, -0.65f, 3.067f, 3.233f, Key::Linear)});
}

// Transparent until 1.833 s, then it fades in while shrinking from 4 to 1.5, and shrinks on to 0
// together with the folding halves.
std::vector<Key> TrackD() {
    return With(
        Start(640, 360, 4, 4, 0, 0),
        {Change(SX, -2.5f, 1.833f, 2.167f, Key::EaseIn), Change(SY, -2.5f, 1.833f, 2.167f, Key::EaseIn),
         Change(SX, -1.5f, 3.067f, 3.233f, Key::EaseOut), Change(SY, -1.5f, 3.067f, 3.233f, Key::EaseOut),
         Change(A, 1, 1.833f, 2.0f, Key::Linear)});
}

// The two rows that unfold and show the outcome.
std::vector<Key> TrackRow(float y) {
    return With(Start(640, y, 0, 0.65f, 0, 1),
                {Change(SX, 0.65f, 3.233f, 3.4f, Key::Linear), Change(A, -1, 5.6f, 6.067f, Key::Linear)});
}

// Waits unseen at the right and slides to 1491 - 851 = 640, the column of the other sprites. Alpha
// jumps to 1 as the slide starts at 4.033 s and is back at 0 by 6.067 s, when the sprite's command
// ends.
std::vector<Key> TrackWin() {
    return With(Start(1491, 360, 2, 2, 0, 0), {Change(X, -851, 4.033f, 4.367f, Key::EaseIn),
                                               Set(A, 1, 4.033f), Change(A, -1, 5.6f, 6.067f, Key::Linear)});
}

// Timed like TrackWin, but it opens in place: the height grows from 0 to 1.5.
std::vector<Key> TrackLoss() {
    return With(Start(640, 360, 1.5f, 0, 0, 0),
                {Change(SY, 1.5f, 4.033f, 4.367f, Key::Linear), Set(A, 1, 4.033f),
                 Change(A, -1, 5.6f, 6.067f, Key::Linear)});
}

constexpr std::array<std::array<float, 2>, 10> kCoins = {{{115, 529},
                                                          {178, 249},
                                                          {330, 405},
                                                          {401, 99},
                                                          {440, 609},
                                                          {819, 656},
                                                          {844, 151},
                                                          {930, 441},
                                                          {1124, 580},
                                                          {1118, 237}}};

const std::array<float, 2>* ViewOrigin() {
    const CDungeonCamera* camera = GetCommandServices().camera;
    return camera != nullptr ? &camera->GetOrigin() : nullptr;
}

// A card sprite held at one frame from t to its end, moved by its track.
void AppendSprite(CCommandController& commands, const std::vector<Key>& track, float heldTime, float t,
                  float end) {
    IGameObj* sprite = NewCardEffect(eEffectType::LastGamble_256_8);
    if (sprite == nullptr) {
        return;
    }
    // Adding 0.5 rounds to the nearest frame, which the shortened decimals need: 0.0333 * 30 =
    // 0.999 would otherwise be cut to frame 0 instead of 1.
    const int frame = static_cast<int>(heldTime * kFramesPerSecond + 0.5f);
    commands.Append(new CCmdPlayEffectPause(sprite, t, end, frame));
    commands.Append(new CCmdAnim(sprite, t, ViewOrigin(), track));
}

// An effect at a point of the view, made hidden, shown and played once at the time.
void AppendBurst(CardScene& scene, int type, std::array<float, 2> point, float scale, float time) {
    IGameObj* effect = NewCardEffect(type);
    if (effect == nullptr) {
        return;
    }
    // The position is set while the card is declared, so the point is added to the view origin of
    // that moment, or to (0, 0) without a camera.
    const std::array<float, 2>* origin = ViewOrigin();
    const std::array<float, 2> at = origin != nullptr ? *origin : std::array<float, 2>{0, 0};
    effect->SetPixelPosition(at[0] + point[0], at[1] + point[1]);
    effect->SetScale(scale, scale);
    effect->SetVisible(false);
    scene.ShowAndPlay(effect, time);
}

void PlaySound(int id) {
    if (AudioSystem* audio = GetCommandServices().audio) {
        audio->PlaySe(id);
    }
}

}  // namespace

void LastGamble::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    // The lowest bit of one random number decides. It is drawn first because the choice of sprites
    // below depends on it.
    won_ = (GetActorWorld().GetRandom().Next() & 1) != 0;
    AppendSprite(commands, TrackA(), 0.1667f, t, t + 1.1667f);
    AppendSprite(commands, TrackHalf(806, -349.1f), 0.1f, t, t + 3.2333f);
    AppendSprite(commands, TrackHalf(-96, 337), 0.1f, t, t + 3.2333f);
    AppendSprite(commands, TrackD(), 0.2f, t, t + 6.0667f);
    AppendSprite(commands, TrackRow(241), 0.0333f, t, t + 6.0667f);
    // The lower row differs with the outcome: frame 0 for a win, frame 2 (0.0667 * 30, rounded)
    // for a loss.
    AppendSprite(commands, TrackRow(456.9f), won_ ? 0 : 0.0667f, t, t + 6.0667f);
    if (won_) {
        CardScene scene(commands, user);
        AppendBurst(scene, eEffectType::all_yellow, {640, 360}, 8, t + 4.0667f);
        for (const auto& coin : kCoins) {
            AppendBurst(scene, eEffectType::coin, coin, 2, t + 4.0667f);
        }
        AppendSprite(commands, TrackWin(), 0.1333f, t, t + 6.0667f);
    } else {
        AppendSprite(commands, TrackLoss(), 0.2333f, t, t + 6.0667f);
    }
    // Runs as TrackWin or TrackLoss becomes visible, so message, sound and picture come together;
    // until then the money is untouched.
    commands.Append(
        new CCmdCallFunction(RunnableMethod<LastGamble>::Create(this, &LastGamble::Settle), t + 4.0333f));
    AppendReturnToIdle(commands, user, t);
}

// Without game data nothing is changed or announced, although the slot has been shown.
void LastGamble::Settle() {
    GameData* progress = GetItemServices().progress;
    if (progress == nullptr) {
        return;
    }
    if (!won_) {
        progress->head.money = 0;
        PostMessage("全額失ってしまった……", false);
        PlaySound(kLossSound);
        return;
    }
    const std::int64_t before = progress->head.money;
    // The doubling is done in 64 bits and then capped. From 600000000 it gives min(1200000000,
    // 999999999) = 999999999, and the record receives the real gain of 399999999. A win with no
    // money leaves 0.
    const std::int64_t after = std::min(before * 2, kMaxMoney);
    GameData::AddToCounter(progress->GetCurrentPlayerRecord().total_money,
                           static_cast<std::uint64_t>(after - before));
    progress->head.money = static_cast<std::uint32_t>(after);
    PostMessage(Format("所持金が%d円になった", static_cast<int>(after)), false);
    PlaySound(kWinSound);
}
