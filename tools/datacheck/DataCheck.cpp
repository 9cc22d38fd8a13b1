/*
 * Checks a whole data folder and returns the faults found together with counts of its contents.
 * CheckDataSet reads the texts, opens three packages and checks them in one shared Lua state,
 * items first. The item catalogue installed by that first check stays in place for the actors and
 * is then released. Last, the same packages are packed into an archive in memory and read by the
 * game's loaders in a fresh state.
 */
#include "tools/datacheck/DataCheck.h"

#include "actor/ActorDatabase.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemCatalogueLoader.h"
#include "script/EnumRegistration.h"
#include "script/ScriptManager.h"
#include "talos/FileArchiver/ArchiveFormat.h"
#include "tools/datacheck/Checks.h"
#include "tools/packer/ArchiveWriter.h"
#include "ui/library/CharacterLibrary.h"

namespace datacheck {
namespace {

namespace fs = std::filesystem;

int CountItemTexts(const texttable::GameTexts& texts) {
    int count = 0;
    for (const texttable::ItemTextFile& file : texts.items) {
        for (const std::vector<texttable::TextRow>& kind : file.kinds) {
            count += static_cast<int>(kind.size());
        }
    }
    return count;
}

// The temporary data state of the start-up.
class DataScripts {
public:
    DataScripts() {
        if (manager_.Open()) {
            RegisterGameDataLuaEnums(manager_.GetState());
        }
    }
    ScriptManager& Manager() { return manager_; }
    lua_State* State() { return manager_.GetState(); }

private:
    ScriptManager manager_;
};

// The packages in resource archive 5 as the game opens them, read by the game's own loaders.
void CheckWithTheGamesLoaders(const std::vector<const SourcePackage*>& packages, std::size_t faultsBefore,
                              std::vector<Diagnostic>& out) {
    std::vector<packer::ArchiveEntry> members;
    for (const SourcePackage* package : packages) {
        members.push_back({package->Name(), package->Bytes()});
    }
    // The archive is opened on a pointer to these bytes; declared before `resource`, they are
    // destroyed after it.
    const std::vector<std::uint8_t> bytes = packer::BuildArchive(members, {});
    Talos::FileArchiver::TaArchiveManager resource;
    if (!resource.OpenFromMemory(bytes.data(), static_cast<std::uint32_t>(bytes.size()),
                                 Talos::FileArchiver::kGameArchiveKey)) {
        out.push_back({"resource05", 0, "the archive of the packages does not open"});
        return;
    }
    DataScripts scripts;
    // Each result is kept in its own variable, so one refusal doesn't keep the other loaders from
    // running.
    const bool items = LoadItemCatalogue(&resource, scripts.Manager());
    ReleaseItemCatalogue();
    const bool actors = ActorDatabase().Load(&resource, scripts.Manager());
    const bool library = CharacterLibrary().Load(&resource, scripts.Manager());
    // A refusal is added only when the package checks found nothing; if they took the list from 12
    // entries to 13, the cause is already reported.
    if ((!items || !actors || !library) && out.size() == faultsBefore) {
        out.push_back({"resource05", 0, "the game's loaders refuse the packages (see above)"});
    }
}

}  // namespace

DataCheckResult CheckDataSet(const fs::path& dataFolder) {
    DataCheckResult result;
    std::vector<Diagnostic>& out = result.diagnostics;
    const texttable::GameTexts texts = texttable::ReadGameTexts(dataFolder / "text", out);
    result.counts.itemTexts = CountItemTexts(texts);

    const fs::path scripts = dataFolder / "resource05";
    SourcePackage items(scripts / kItemDescPackageName, out);
    SourcePackage actors(scripts / ActorDatabase::kPackageName, out);
    SourcePackage library(scripts / CharacterLibrary::kPackageName, out);
    // All three are constructed before this test, so each can report its own opening fault.
    if (!items.IsOpen() || !actors.IsOpen() || !library.IsOpen()) {
        return result;
    }
    // Taken after the texts are read, so that text faults don't silence a loader's refusal.
    const std::size_t faultsBefore = out.size();
    DataScripts state;
    CheckItemDescPackage(items, state.State(), texts, out, result.counts);
    CheckActorPackage(actors, state.State(), out, result.counts);
    ReleaseItemCatalogue();
    CheckLibraryPackage(library, state.State(), out, result.counts);
    CheckWithTheGamesLoaders({&items, &actors, &library}, faultsBefore, out);
    return result;
}

}  // namespace datacheck
