/*
 * Gives the table's name for a code, or its decimal digits outside the table: 144 gives "144".
 */
#include "text/KeyNameTable.h"

#include <iterator>

std::string GetKeyName(int code) {
    return code >= 0 && code < static_cast<int>(std::size(kKeyNames)) ? kKeyNames[code]
                                                                      : std::to_string(code);
}
