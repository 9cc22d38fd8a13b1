#pragma once
// The record of a map event: what a cell or a game object does when its event fires (a story
// script, a menu, a yes/no question that moves the run to another dungeon). Scripts attach records;
// the run turns a fired record into an event object. Cells hold one record, game objects one per
// event mode; a record is not part of the suspend save.

#include <array>
#include <cstdint>
#include <string_view>

struct EventRecord {
    static constexpr std::size_t kFunctionNameBytes = 32;
    static constexpr std::size_t kQuestionBytes = 256;

    std::int32_t type = -1;  // eEventType
    std::int32_t mode = -1;  // eEventMode
    std::array<char, kFunctionNameBytes> functionName{};
    std::int32_t argumentA = -1;  // item category of a TakeItem event
    std::int32_t argumentB = -1;  // item kind of a TakeItem event; the stair menu's argument
    std::int32_t argumentC = 0;   // filled by the code that fires the event
    std::int32_t argumentD = 0;
    std::int32_t target = 0;  // target dungeon (ConfirmDialog); menu argument (ExtraRoute)
    std::int32_t routeArgument = 0;
    std::int16_t menuType = 0;
    std::int16_t menuArgument = 0;
    std::array<char, kQuestionBytes> question{};

    EventRecord() = default;
    EventRecord(std::int32_t eventType, std::int32_t eventMode) : type(eventType), mode(eventMode) {}

    // Stores the name when it is shorter than the field (with room for its zero); a longer name
    // leaves the field empty, since a cut name would call another function.
    void SetFunctionName(std::string_view name);
    // Stores the text cut at the last whole Shift-JIS character within 255 bytes.
    void SetQuestion(std::string_view text);
    std::string_view GetFunctionName() const { return functionName.data(); }
    std::string_view GetQuestion() const { return question.data(); }
};
