/*
 * Maps a card kind to the function that constructs its class, without making an item itself.
 * RegisterItemFamilies calls it for each kind below MaxCard and stores the answers in the
 * factory's table. Kinds with behaviour of their own have a case here, and the remaining valid
 * kinds share the plain item class.
 */
#include "rules/items/card/CardClasses.h"

#include "item/model/PlainItem.h"
#include "rules/items/card/CharacterCards.h"
#include "rules/items/card/ConditionCards.h"
#include "rules/items/card/FloorCards.h"
#include "rules/items/card/FortuneCard.h"
#include "rules/items/card/ItemCards.h"
#include "rules/items/card/LastGamble.h"
#include "rules/items/card/RoomCards.h"
#include "rules/items/card/TravelCards.h"
#include "rules/items/card/WarCryOfBoarLord.h"
#include "script/enums/ItemEnums.h"

ItemConstructor CardConstructor(int kind) {
    switch (kind) {
        // Enumerators and classes often share a name, so the eCardType qualifier is what tells the
        // kind from the class in each pair.
        case eCardType::BookOfLight:
            return ConstructItem<BookOfLight>;
        case eCardType::WallOfGlass:
            return ConstructItem<WallOfGlass>;
        case eCardType::MemoryFlash:
            return ConstructItem<MemoryFlash>;
        case eCardType::TrapField:
            return ConstructItem<TrapField>;
        case eCardType::EchigoShort:
            return ConstructItem<EchigoShort>;
        case eCardType::RiverPurge:
            return ConstructItem<RiverPurge>;
        case eCardType::Seeker:
            return ConstructItem<Seeker>;
        case eCardType::BuildUp:
            return ConstructItem<BuildUp>;
        case eCardType::Metalization:
            return ConstructItem<Metalization>;
        case eCardType::SardineHead:
            return ConstructItem<SardineHead>;
        case eCardType::PylorusExpander:
            return ConstructItem<PylorusExpander>;
        case eCardType::LastGamble:
            return ConstructItem<LastGamble>;
        case eCardType::JeSouhaite:
            return ConstructItem<JeSouhaite>;
        case eCardType::PlanetJeq:
            return ConstructItem<PlanetJeq>;
        case eCardType::TimeAccelerant:
            return ConstructItem<TimeAccelerant>;
        case eCardType::ParessoParticle:
            return ConstructItem<ParessoParticle>;
        case eCardType::FlorielsDownfall:
            return ConstructItem<FlorielsDownfall>;
        case eCardType::VoidZone:
            return ConstructItem<VoidZone>;
        case eCardType::Fortune:
            return ConstructItem<Fortune>;
        // These six kinds get the same constructor, so an item of this class can be told from its
        // siblings by its kind, not by its type.
        case eCardType::NoonComet:
        case eCardType::GroundRend:
        case eCardType::HarvestPorridge:
        case eCardType::FallingPillars:
        case eCardType::EarthSerpent:
        case eCardType::TorrentFall:
            return ConstructItem<CCharacterSpellCard>;
        case eCardType::EndlessSlumber:
            return ConstructItem<EndlessSlumber>;
        case eCardType::Undertow:
            return ConstructItem<Undertow>;
        case eCardType::Erasure:
            return ConstructItem<Erasure>;
        case eCardType::DimensionConnect:
            return ConstructItem<DimensionConnect>;
        case eCardType::DwellingDread:
            return ConstructItem<DwellingDread>;
        case eCardType::PedrinTheVendor:
            return ConstructItem<PedrinTheVendor>;
        case eCardType::WarCryOfBoarLord:
            return ConstructItem<WarCryOfBoarLord>;
        default:
            // A kind in range without a case still makes an item, so a new enumerator below
            // MaxCard works as a plain card until it gets a class. If MaxCard were 40, kind 39
            // without a case would be plain, while 40 and -1 would give null.
            return kind >= 0 && kind < eCardType::MaxCard ? ConstructItem<CPlainItemImpl> : nullptr;
    }
}
