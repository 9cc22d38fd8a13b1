/*
 * Maps a tag kind to the constructor of the class that carries it out, drawing on the condition,
 * area, item, level and strike tag headers.
 */
#include "rules/items/tag/TagClasses.h"

#include "rules/items/tag/AreaTags.h"
#include "rules/items/tag/ConditionTags.h"
#include "rules/items/tag/ItemTags.h"
#include "rules/items/tag/LevelTags.h"
#include "rules/items/tag/StrikeTags.h"
#include "script/enums/ItemEnums.h"

// The kind is the index, so the entries must stay in the order of eTagType; a new kind needs its
// class at the same position, or later tags get the wrong class.
ItemConstructor TagConstructor(int kind) {
    static constexpr ItemConstructor kClasses[eTagType::MaxTag] = {
        ConstructItem<CAccelerateTag>,  ConstructItem<CDecelerateTag>,      ConstructItem<CFreezeTag>,
        ConstructItem<CLevelUpTag>,     ConstructItem<CLevelDownTag>,       ConstructItem<CReplaceTag>,
        ConstructItem<CSilenceTag>,     ConstructItem<CBlowOutTag>,         ConstructItem<CMimicTag>,
        ConstructItem<CThunderBoltTag>, ConstructItem<CMetamorphoseTag>,    ConstructItem<CCounterGrudgeTag>,
        ConstructItem<CCounterCurse>,   ConstructItem<CUniversalRemedyTag>, ConstructItem<CMagicalTag>,
        ConstructItem<CBurnOutTag>,     ConstructItem<CSanctuaryTag>,       ConstructItem<CInvokeTag>,
        ConstructItem<CItemDropTag>,    ConstructItem<CReviveTag>,          ConstructItem<CWhiteTag>,
        ConstructItem<COldBanknote>,    ConstructItem<CPowerlessTag>,       ConstructItem<CSoftenTag>,
        ConstructItem<CDispelBreaker>,
    };
    // A kind below 0 or from MaxTag upwards yields null, which the caller must expect.
    return kind >= 0 && kind < eTagType::MaxTag ? kClasses[kind] : nullptr;
}
