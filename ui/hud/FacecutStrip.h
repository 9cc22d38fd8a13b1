#pragma once
// The partners' faces along the bottom left of the dungeon screen: a partner's face slides up when
// it is hit, stays two seconds and slides away, shaded from the top by the share of hit points it
// has lost (recent damage in red). Pinned (the FacecutFixed setting), every party face stays.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "talos/Graphics/SpriteSink.h"

// A member of the party as the strip draws it.
struct FaceMember {
    int type = 0;  // eActorType
    int hitPoints = 0;
    int maxHitPoints = 0;
    int tactic = 0;  // 0..2 (3, staying, has no icon)
    bool hasPartyEntry = false;
};

class FacecutStrip {
public:
    enum class State : std::uint8_t { Hidden = 0, Waiting = 1, FadingIn = 2, Shown = 3, FadingOut = 4 };
    static constexpr int kActorTypes = 93;
    static constexpr int kMaxMembers = 30;
    static constexpr int kNoFace = 0xFF;
    static constexpr float kHurtSeconds = 2.1f;
    // Seconds between the pinned faces coming in.
    static constexpr float kPinStagger = 0.01f;
    // Seconds of the waiting, fading-in, shown and fading-out phases.
    static constexpr std::array<float, 4> kDefaultDurations{0, 0.1f, 2.0f, 0.1f};

    struct Slot {
        std::uint8_t position = kNoFace;
        State state = State::Hidden;
        bool hold = false;
        std::int32_t recentDamage = 0;
        float hurtTimer = 0;
        float stateTimer = 0;
        float alpha = 0;
        std::array<float, 4> durations = kDefaultDurations;
    };

    // `pinned` is the FacecutFixed setting (it outlives the strip); pinned, the party's faces
    // start coming in one after another.
    FacecutStrip(bool& pinned, std::span<const FaceMember> party);

    // A hit: the hurt face for `seconds`, and unless pinned or already on screen the face comes in.
    void ShowFace(int type, float seconds);
    // A partner joined: its face comes in afresh (and stays while the strip is pinned).
    void RestartFace(int type);
    // Adds to the hit points a member has lost since the last reset.
    void AddRecentDamage(int type, int amount);
    // The party's recent damage forgotten.
    void ResetPartyTimers(std::span<const FaceMember> party);
    // A party placed on the floor: pinned, its faces come in one after another.
    void TakeParty(std::span<const FaceMember> party);
    // Pins the party's faces (the i-th coming in after stagger * i seconds) or lets them go.
    void SetPinned(bool pinned, float stagger, std::span<const FaceMember> party);
    void Update(float dt);
    // The faces of the party from the face texture (hurt faces 512 pixels right of each face) with
    // their tactic icons from the same texture when the tactics are not shared or `showTactics` is
    // set.
    void Draw(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& faces,
              std::span<const FaceMember> party, bool showTactics, bool sharedTactics, float alpha) const;

    bool IsPinned() const { return pinned_; }
    // The slot of an actor type (type 11 shares type 19's); null outside 0..92.
    const Slot* SlotOf(int type) const;

    // The face picture of a face-table position.
    static Talos::Graphics::TaRect FaceRect(int position);
    // The face cell of the actor type; nothing for a type without a face.
    static std::optional<Talos::Graphics::TaRect> FaceRectOfType(int type);
    // The icon of tactic 0..2 on the face sheet; nothing for another tactic.
    static std::optional<Talos::Graphics::TaRect> TacticIconRect(int tactic);
    // How far right of a face its hurt (or fallen) face lies.
    static constexpr float kHurtOffset = 512;

private:
    Slot* MutableSlotOf(int type);
    static void Advance(Slot& slot);
    void DrawMember(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& faces,
                    const FaceMember& member, int i, bool withTactic, float alpha) const;

    bool& pinned_;
    std::array<Slot, kActorTypes> slots_;
};
