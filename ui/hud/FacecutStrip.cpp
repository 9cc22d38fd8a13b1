/*
 * Fades the party's faces in and out along the bottom of the screen and draws damage covers and
 * tactic icons on them. Each actor type has a slot that runs from Hidden through Waiting,
 * FadingIn, Shown and FadingOut back to Hidden. ShowFace, RestartFace and SetPinned start or
 * redirect that cycle, Update moves it on by the frame time, and Draw only reads the result. While
 * the strip is pinned, the party's slots hold in Shown. Slots belong to types and not to party
 * positions, so the party is passed in anew wherever it matters.
 */
#include "ui/hud/FacecutStrip.h"

#include <algorithm>

#include "talos/Utility/Easing.h"

using Talos::Graphics::DrawColor;
using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::ISpriteSink;
using Talos::Graphics::TaRect;
namespace Easing = Talos::Utility::Easing;

namespace {

// The actor types in face-picture order.
constexpr std::uint8_t kFaceTable[] = {19, 11, 24, 56, 73, 29, 62, 2,  64, 21, 23, 30, 46, 1,  8,  71, 17,
                                       58, 66, 60, 3,  9,  68, 18, 31, 69, 45, 16, 53, 80, 82, 83, 7,  14,
                                       34, 35, 43, 44, 50, 61, 33, 25, 51, 26, 49, 38, 36, 87, 88, 89, 90,
                                       72, 40, 57, 27, 55, 52, 22, 84, 85, 86, 91, 92, 20, 15, 65, 78};
constexpr int kSharingType = 11;
constexpr int kSharedType = 19;
constexpr int kFacesPerRow = 10;
constexpr float kFaceWidth = 42;
constexpr float kFaceHeight = 126;
// Indexed by the tactic number, which does not follow the order on the sheet. DrawMember tests
// against a literal 3, so another icon needs a change there too.
constexpr TaRect kTacticIcons[] = {{432, 152, 484, 176}, {432, 128, 484, 152}, {432, 200, 484, 224}};

// Indices into a slot's durations, so their order must match that of kDefaultDurations.
enum Phase { kWaiting = 0, kFadingIn = 1, kShown = 2, kFadingOut = 3 };

void StartWaiting(FacecutStrip::Slot& slot) {
    slot.state = FacecutStrip::State::Waiting;
    slot.stateTimer = 0;
    slot.alpha = 0;
}

}  // namespace

// Positions run row by row, ten to a row: position 23 is column 3 of row 2, with its top left at
// (126, 252).
TaRect FacecutStrip::FaceRect(int position) {
    const float left = kFaceWidth * static_cast<float>(position % kFacesPerRow);
    const float top = kFaceHeight * static_cast<float>(position / kFacesPerRow);
    return {left, top, left + kFaceWidth, top + kFaceHeight};
}

// Looks the type up directly, without the slot sharing of MutableSlotOf, so type 11 finds its own
// picture at position 1.
std::optional<TaRect> FacecutStrip::FaceRectOfType(int type) {
    const auto* found = std::find(std::begin(kFaceTable), std::end(kFaceTable), type);
    if (found == std::end(kFaceTable)) {
        return std::nullopt;
    }
    return FaceRect(static_cast<int>(found - std::begin(kFaceTable)));
}

std::optional<TaRect> FacecutStrip::TacticIconRect(int tactic) {
    if (tactic < 0 || tactic >= static_cast<int>(std::size(kTacticIcons))) {
        return std::nullopt;
    }
    return kTacticIcons[tactic];
}

FacecutStrip::FacecutStrip(bool& pinned, std::span<const FaceMember> party) : pinned_(pinned) {
    for (int position = 0; position < static_cast<int>(std::size(kFaceTable)); ++position) {
        // The table's types index slots_ with no range check, so a type added there must be below
        // kActorTypes.
        slots_[kFaceTable[position]].position = static_cast<std::uint8_t>(position);
    }
    if (pinned_) {
        for (Slot& slot : slots_) {
            slot.hold = true;
        }
        TakeParty(party);
    }
}

void FacecutStrip::TakeParty(std::span<const FaceMember> party) {
    // While unpinned, a new party changes nothing here; its faces appear when ShowFace or
    // RestartFace asks for them. While pinned, the whole party is faded in again one after
    // another.
    if (pinned_) {
        SetPinned(true, kPinStagger, party);
    }
}

// Type 11 is redirected to the slot of type 19, so the two share one fade, hurt timer, damage
// count and face picture. A type out of range gives null, which callers must check.
FacecutStrip::Slot* FacecutStrip::MutableSlotOf(int type) {
    if (type == kSharingType) {
        type = kSharedType;
    }
    return type >= 0 && type < kActorTypes ? &slots_[type] : nullptr;
}

const FacecutStrip::Slot* FacecutStrip::SlotOf(int type) const {
    return const_cast<FacecutStrip*>(this)->MutableSlotOf(type);
}

void FacecutStrip::ShowFace(int type, float seconds) {
    Slot* slot = MutableSlotOf(type);
    if (slot == nullptr) {
        return;
    }
    // Set even when the face is already visible or pinned, so a new hit renews the hurt picture
    // without restarting the fade.
    slot->hurtTimer = seconds;
    if (pinned_ || slot->state != State::Hidden) {
        return;
    }
    slot->durations = kDefaultDurations;
    slot->hold = false;
    StartWaiting(*slot);
}

// Unlike ShowFace, this starts over from alpha 0 even when the face is already visible, and the
// face stays up afterwards if the strip is pinned.
void FacecutStrip::RestartFace(int type) {
    Slot* slot = MutableSlotOf(type);
    if (slot == nullptr) {
        return;
    }
    slot->durations = kDefaultDurations;
    slot->hold = pinned_;
    StartWaiting(*slot);
}

void FacecutStrip::AddRecentDamage(int type, int amount) {
    if (Slot* slot = MutableSlotOf(type)) {
        slot->recentDamage += amount;
    }
}

void FacecutStrip::ResetPartyTimers(std::span<const FaceMember> party) {
    for (const FaceMember& member : party.first(std::min<std::size_t>(party.size(), kMaxMembers))) {
        if (Slot* slot = MutableSlotOf(member.type)) {
            slot->recentDamage = 0;
        }
    }
}

void FacecutStrip::SetPinned(bool pinned, float stagger, std::span<const FaceMember> party) {
    pinned_ = pinned;
    const std::size_t count = std::min<std::size_t>(party.size(), kMaxMembers);
    for (std::size_t i = 0; i < count; ++i) {
        Slot* slot = MutableSlotOf(party[i].type);
        if (slot == nullptr) {
            continue;
        }
        if (!pinned) {
            slot->hold = false;
            if (slot->alpha > 0) {
                slot->state = State::FadingOut;
                // Enters the fade-out part way according to the current alpha: a full face starts
                // at time 0, one at alpha 0.25 with three quarters of the duration already spent.
                slot->stateTimer = (1 - slot->alpha) * slot->durations[kFadingOut];
            } else {
                slot->state = State::Hidden;
            }
            continue;
        }
        slot->hold = true;
        slot->durations = kDefaultDurations;
        // Delays each member by its index, so the first starts at once and the third waits two
        // staggers.
        slot->durations[kWaiting] = stagger * static_cast<float>(i);
        // A face still fading out turns round from its current alpha and skips the delay. One in
        // any other state, even fully shown, starts again from invisible.
        if (slot->state == State::FadingOut) {
            slot->state = State::FadingIn;
            slot->stateTimer = slot->alpha * slot->durations[kFadingIn];
        } else {
            StartWaiting(*slot);
        }
    }
}

void FacecutStrip::Update(float dt) {
    for (Slot& slot : slots_) {
        if (slot.hurtTimer > 0) {
            slot.hurtTimer -= dt;
        }
        if (slot.state != State::Hidden) {
            slot.stateTimer += dt;
            Advance(slot);
        }
    }
}

// Moves the slot through as many phases as its timer covers, each carrying its excess time on.
void FacecutStrip::Advance(Slot& slot) {
    // Four passes are enough to go from Waiting to Hidden in a single long update. A wait of 0, as
    // the first pinned member has, is passed in the same update that starts the fade.
    for (int step = 0; step < 4; ++step) {
        switch (slot.state) {
            case State::Waiting:
                slot.alpha = 0;
                if (slot.stateTimer < slot.durations[kWaiting]) {
                    return;
                }
                slot.stateTimer -= slot.durations[kWaiting];
                slot.state = State::FadingIn;
                break;
            case State::FadingIn: {
                const float duration = slot.durations[kFadingIn];
                // With a timer that is not negative, a duration of 0 never gets past this test, so
                // the division below cannot be by zero.
                if (slot.stateTimer < duration) {
                    const float u = slot.stateTimer / duration;
                    slot.alpha = Easing::EaseOut(u);
                    return;
                }
                slot.alpha = 1;
                slot.stateTimer -= duration;
                slot.state = State::Shown;
                break;
            }
            case State::Shown:
                // A held face stays here while its timer keeps growing. SetPinned replaces the
                // timer when it releases the face, so the time spent held does not cut into the
                // fade-out.
                if (slot.hold || slot.stateTimer < slot.durations[kShown]) {
                    return;
                }
                slot.stateTimer -= slot.durations[kShown];
                slot.state = State::FadingOut;
                break;
            case State::FadingOut: {
                const float duration = slot.durations[kFadingOut];
                if (slot.stateTimer < duration) {
                    const float rest = 1 - slot.stateTimer / duration;
                    // Squared, so the face dims quickly at first and slowly at the end: halfway
                    // through, alpha is 0.25.
                    slot.alpha = rest * rest;
                    return;
                }
                slot.alpha = 0;
                slot.state = State::Hidden;
                return;
            }
            case State::Hidden:
                return;
        }
    }
}

void FacecutStrip::Draw(ISpriteSink& sink, const IDeviceTexture& faces, std::span<const FaceMember> party,
                        bool showTactics, bool sharedTactics, float alpha) const {
    const std::size_t count = std::min<std::size_t>(party.size(), kMaxMembers);
    for (std::size_t i = 0; i < count; ++i) {
        // Without shared tactics, each member with a party entry gets an icon; with them,
        // showTactics must be set as well.
        DrawMember(sink, faces, party[i], static_cast<int>(i),
                   party[i].hasPartyEntry && (!sharedTactics || showTactics), alpha);
    }
    sink.ResetStates();
}

void FacecutStrip::DrawMember(ISpriteSink& sink, const IDeviceTexture& faces, const FaceMember& member, int i,
                              bool withTactic, float alpha) const {
    const Slot* slot = SlotOf(member.type);
    if (slot == nullptr || slot->state == State::Hidden || slot->position == kNoFace) {
        return;
    }
    // Ties the position to the fade, so the face rises as it appears: its top is at 744 for alpha
    // 0, 669 for 0.5 and 594 for 1.
    const float slide = (1 - slot->alpha) * 150;
    const float left = 10 + kFaceWidth * static_cast<float>(i);
    const float top = 594 + slide;
    const bool down = member.hitPoints <= 0;
    TaRect source = FaceRect(slot->position);
    // A fallen member keeps the hurt picture after its timer has run out, and is drawn at half
    // brightness besides.
    if (slot->hurtTimer > 0 || down) {
        source.left += kHurtOffset;
        source.right += kHurtOffset;
    }
    const float shade = down ? 0.5f : 1.0f;
    sink.SetColor(DrawColor{shade, shade, shade, alpha * slot->alpha});
    sink.DrawTexture(faces, {left, top, left + kFaceWidth, top + kFaceHeight}, source);
    if (member.maxHitPoints > 0) {
        // The clamp keeps the cover within the face when hit points are negative or above the
        // maximum.
        const int lost = std::clamp(member.maxHitPoints - member.hitPoints, 0, member.maxHitPoints);
        // Capped at the loss, because healing may have made up for damage still counted as recent.
        // A fallen member shows no recent part, so the dark cover takes the whole face.
        const int recent = member.hitPoints > 0 ? std::min(slot->recentDamage, lost) : 0;
        // The covers grow down from the top, inside a margin of 1. With 30 of 100 hit points and
        // 20 recent damage, the scale is 1.24: the dark part takes 50 points, or 62 pixels, and
        // the red part the next 20, or 24.8.
        const float scale = (kFaceHeight - 2) / static_cast<float>(member.maxHitPoints);
        const float oldBottom = top + 1 + static_cast<float>(lost - recent) * scale;
        const float recentBottom = oldBottom + static_cast<float>(recent) * scale;
        sink.FillRect({0, 0, 0, 0.5f * alpha}, {left + 1, top + 1, left + kFaceWidth - 1, oldBottom});
        sink.FillRect({0.75f, 0, 0, 0.5f * alpha},
                      {left + 1, oldBottom, left + kFaceWidth - 1, recentBottom});
    }
    if (withTactic && member.tactic >= 0 && member.tactic < 3) {
        const float iconLeft = kFaceWidth * static_cast<float>(i) + 5;
        const float iconTop = 571 + slide;
        // Back to white, or the icon of a fallen member would be drawn with the darkened colour of
        // its face.
        sink.SetColor(DrawColor{1, 1, 1, alpha * slot->alpha});
        sink.DrawTexture(faces, {iconLeft, iconTop, iconLeft + 52, iconTop + 24},
                         kTacticIcons[member.tactic]);
    }
}
