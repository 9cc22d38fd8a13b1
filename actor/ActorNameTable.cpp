/*
 * Looks up a type's built-in name, with a bounds check that yields "" instead of null.
 */
#include "actor/ActorNameTable.h"

#include <iterator>

const char* GetBuiltInActorName(int type) {
    return type >= 0 && type < static_cast<int>(std::size(kBuiltInActorNames)) ? kBuiltInActorNames[type]
                                                                               : "";
}
