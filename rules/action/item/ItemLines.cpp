/*
 * Builds log lines from printf formats and item names, and hands them to the log window.
 */
#include "rules/action/item/ItemLines.h"

#include <cstdio>

#include "command/CommandServices.h"
#include "item/model/ItemImpl.h"
#include "text/LogWindow.h"

std::string FormatItemLine(const char* format, const std::string& first, const std::string& second) {
    // The first call only measures. A name "abc" in "%s" gives 3, so the buffer gets 4 bytes for
    // the terminator and is then cut back to 3. An error or an empty result gives an empty line.
    const int length = std::snprintf(nullptr, 0, format, first.c_str(), second.c_str());
    if (length <= 0) {
        return {};
    }
    std::string line(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(line.data(), line.size(), format, first.c_str(), second.c_str());
    line.resize(static_cast<std::size_t>(length));
    return line;
}

std::string FormatItemLine(const char* format, IItemImpl& item) {
    const std::string name = item.BuildDisplayName();
    // A format with one place ignores the second argument; one with three would read an argument
    // that is not there.
    return FormatItemLine(format, name, name);
}

void WriteLogLine(const std::string& line) {
    // Without a log window the line is dropped.
    if (LogWindow* log = GetCommandServices().log) {
        log->AddMessage(line, false);
    }
}

void WriteItemLine(const char* format, IItemImpl& item) {
    WriteLogLine(FormatItemLine(format, item));
}
