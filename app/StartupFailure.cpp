/*
 * Joins the step, file and reason into one line, leaving out empty parts.
 */
#include "app/StartupFailure.h"

std::string StartupFailure::Describe() const {
    std::string line = "start-up step " + step + " failed";
    if (!file.empty()) {
        line += ": " + file;
    }
    if (!reason.empty()) {
        line += ": " + reason;
    }
    return line;
}
