#pragma once
// The checks of the three script packages. Each runs the package's chunks in the data scripts'
// state as the start-up does, reads them with the game's own readers and reports every fault of
// the data at its file and line.

#include <lua.hpp>
#include <vector>

#include "tools/datacheck/DataCheck.h"
#include "tools/datacheck/SourcePackage.h"
#include "tools/texttable/TextSource.h"

namespace datacheck {

void CheckActorPackage(SourcePackage& package, lua_State* L, std::vector<Diagnostic>& out,
                       DataSetCounts& counts);
// Leaves the catalogue installed for the cross checks; the caller releases it.
void CheckItemDescPackage(SourcePackage& package, lua_State* L, const texttable::GameTexts& texts,
                          std::vector<Diagnostic>& out, DataSetCounts& counts);
void CheckLibraryPackage(SourcePackage& package, lua_State* L, std::vector<Diagnostic>& out,
                         DataSetCounts& counts);

}  // namespace datacheck
