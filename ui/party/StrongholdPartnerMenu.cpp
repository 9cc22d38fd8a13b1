/*
 * Shows one registered character of the library at a time and changes the accessory and skills
 * that the storage keeps for it. Everything hangs on row_: ShownType turns it into a character
 * type and Kept looks up that type's accessory, both afresh on each call. Turn and ShowRow move
 * the row, while OpenList and ApplyListChoice carry a choice from the equipment list back to the
 * storage.
 */
#include "ui/party/StrongholdPartnerMenu.h"

#include <algorithm>
#include <span>

#include "actor/ActorDatabase.h"
#include "item/carry/StorageItemManager.h"
#include "script/enums/ActorEnums.h"
#include "ui/inventory/ItemCanvas.h"
#include "ui/library/LibraryList.h"
#include "ui/party/KeptGear.h"
#include "ui/party/PartnerGear.h"
#include "ui/party/PartnerPageDrawing.h"
#include "ui/party/PartyRows.h"

namespace {

// The page shows the character as it joins: a partner of rank 2 at level 1.
constexpr int kShownRank = 2;
constexpr int kShownLevel = 1;

}  // namespace

int CStrongholdPartnerMenu::ShownType() const {
    const LibraryRow* row = library_.GetRow(row_);
    // A row that exists but is not registered gives -1 too, so callers need one test for both
    // cases.
    return row != nullptr && party_rows::IsRegistered(*row) ? row->type : -1;
}

IItemImpl* CStrongholdPartnerMenu::Kept() const {
    const int type = ShownType();
    return storage_ != nullptr && type >= 0 ? storage_->AccessoryOf(type) : nullptr;
}

void CStrongholdPartnerMenu::ShowRow(int row) {
    row_ = static_cast<std::int16_t>(row);
    ShowCharacter();
}

void CStrongholdPartnerMenu::Turn(int step) {
    // A negative row count is raised to 0 first; cast directly to size_t it would become an
    // enormous span length.
    const std::span<const LibraryRow> rows{library_.GetRow(0),
                                           static_cast<std::size_t>(std::max(0, library_.GetRowCount()))};
    ShowRow(party_rows::NextRegistered(rows, row_, step));
}

void CStrongholdPartnerMenu::OpenList(int mode) {
    partner_equip::Sources sources;
    sources.owner = player_;
    sources.worn = Kept();
    sources.storage = storage_;
    list_.Open(mode, sources, name_, showSeals_);
}

void CStrongholdPartnerMenu::ApplyListChoice(IItemImpl& chosen, PartnerEquipList::Result result) {
    const int type = ShownType();
    if (storage_ == nullptr || type < 0) {
        return;
    }
    // The open window decides what the choice means; in the accessory window an item that is no
    // accessory is ignored.
    if (window_ == kAccessoryWindow && partner_gear::IsAccessory(&chosen)) {
        // The cursor moves on to the skills only if an accessory is kept after the change, since
        // skills need one to be attached to.
        if (kept_gear::ChangeKeptAccessory(*storage_, type, chosen) && Kept() != nullptr) {
            window_ = kSkillWindow;
        }
    } else if (window_ == kSkillWindow && result == PartnerEquipList::kEquip) {
        kept_gear::AttachKeptSkill(*storage_, type, chosen);
    }
}

void CStrongholdPartnerMenu::DrawStatus(const ItemEntryCanvas& canvas) const {
    const int type = ShownType();
    const ActorRecord& record = ActorDatabase::Instance().GetRecord(type, eActorCategory::Friend, kShownRank);
    partner_page::Values values;
    values.type = type;
    values.name = name_;
    values.tactic = tactic_;
    values.level = kShownLevel;
    values.maxHitPoints = values.hitPoints = ActorDatabase::GrowthValue(kShownLevel, record.hp);
    values.maxPower = values.power = ActorDatabase::GrowthValue(kShownLevel, record.pow);
    partner_page::DrawStatus(screen_, canvas, partner_page::kPageLabels, values, openRatio_);
}
