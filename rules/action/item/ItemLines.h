#pragma once
// The log lines of the item actions. Names go in as arguments of the line's format, never as the
// format, so that a name holding '%' shows as it stands; a format naming the item twice gets it
// twice.

#include <cstdio>
#include <string>

class IItemImpl;

// The line with the item's display name in every place of the format.
std::string FormatItemLine(const char* format, IItemImpl& item);
// The line with two names, in the order given.
std::string FormatItemLine(const char* format, const std::string& first, const std::string& second);
// Writes the line into the message log at once.
void WriteItemLine(const char* format, IItemImpl& item);
void WriteLogLine(const std::string& line);

// The line of a format whose arguments are C strings and numbers (names as .c_str()).
template <typename... Args>
std::string FormatLine(const char* format, Args... args) {
    char line[1024];
    std::snprintf(line, sizeof line, format, args...);
    return line;
}
