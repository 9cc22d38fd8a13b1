#pragma once
// The run's event kinds: a fired record turned into the object of its kind (a script run as a story
// scene, a menu, the route selection, the yes/no question that moves the run to another dungeon),
// and the refusal those kinds show while the shop's bill is unpaid.

#include <memory>

#include "rules/event/EventImpl.h"

// The event object of a record's kind (eEventType); null for a kind outside the table.
std::unique_ptr<IEventImpl> CreateEventImpl(IEventHost& host, const EventRecord& record, IGameObj* object);

// The notice shown instead of leaving the base while the shop's bill is unpaid.
inline constexpr const char* kUnpaidBillNotice = "灯古堂の精算が済んでいないため\n神社から出れません。";
// The refusal's sound effect.
inline constexpr int kRefusalSe = 3;
