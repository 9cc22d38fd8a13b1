/*
 * Maps a tag kind number to the function that constructs its item class, through a table indexed
 * directly by the kind.
 */
#include "item/kinds/tag/TagClasses.h"

#include "item/kinds/tag/AreaTags.h"
#include "item/kinds/tag/ConditionTags.h"
#include "item/kinds/tag/ItemTags.h"
#include "item/kinds/tag/LevelTags.h"
#include "item/kinds/tag/StrikeTags.h"
#include "script/enums/ItemEnums.h"

ItemConstructor TagConstructor(int kind) {
    // Position is the kind, so the entries must stay in the order of the eTagType values: kind 0
    // constructs CAccelerateTag and kind 3 CLevelUpTag.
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
    // Both bounds are tested before indexing; −1 or MaxTag itself gives nullptr instead of a read
    // outside the table.
    return kind >= 0 && kind < eTagType::MaxTag ? kClasses[kind] : nullptr;
}
