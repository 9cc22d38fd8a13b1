#pragma once
// The floating texts over an actor: damage and healing numbers, "ミス", power gains and money. Each
// shows after its delay, rises 40 pixels while it fades over one second and is then removed.

#include <cstdint>
#include <deque>

class IActorCanvas;

enum ePopupType : int { PopupDamage = 0, PopupHeal = 1, PopupMiss = 2, PopupPower = 3, PopupMoney = 4 };

struct CDamagePopup {
    static constexpr float kLifetime = 1.0f;
    static constexpr float kRise = 40.0f;
    static constexpr float kHeadHeight = 170.0f;

    int kind = PopupDamage;
    int value = 0;
    float delay = 0;
    float timer = 0;
    float width = 0;
    char text[32] = {};

    // Fills text and width from kind and value (kinds above 4 keep their text empty).
    void Format();
    // Whether it shows, and where and how opaque: the offset above the actor's head and 1 − t².
    bool IsShown() const { return timer >= delay; }
    float Rise() const;
    float Alpha() const;
    // ARGB colour of the kind.
    std::uint32_t Colour() const;

    // Advances every record and drops those past their lifetime.
    static void UpdateAll(std::deque<CDamagePopup>& queue, float dt);
    // The records that show, drawn in the pop-up font over an actor at screen position (x, y): each
    // ends at x, rises from 170 pixels above y and fades in its colour.
    static void DrawAll(const std::deque<CDamagePopup>& queue, IActorCanvas& canvas, float x, float y);
};
