/*
 * Both setters clear the whole field first, so no tail of an older text survives.
 */
#include "map/EventRecord.h"

#include <algorithm>

#include "talos/Utility/ShiftJis.h"

void EventRecord::SetFunctionName(std::string_view name) {
    functionName.fill('\0');
    // A name of 31 bytes is the longest kept; one with an embedded zero is refused too.
    if (name.size() < kFunctionNameBytes && name.find('\0') == std::string_view::npos) {
        std::copy(name.begin(), name.end(), functionName.begin());
    }
}

void EventRecord::SetQuestion(std::string_view text) {
    question.fill('\0');
    const std::size_t length = Talos::Utility::SjisPrefixLength(text, kQuestionBytes - 1);
    std::copy_n(text.begin(), length, question.begin());
}
