/*
 * Lets the player browse the characters of a finished run: a grid selects one, and a page shows
 * its figures, worn pieces and seals. The selection builds the library list and a parallel table
 * from row to member, and the page reads both the record and that table through the selection. The
 * page steps through its own list reference, so both menus must be given the same list. The row
 * travels between them as the menu argument, which puts the grid cursor on the character last
 * viewed. Records are borrowed by pointer from the result summary, which must outlive their use
 * here.
 */
#include "ui/party/ResultPartnerMenus.h"

#include <algorithm>
#include <array>

#include "item/model/ItemCatalogue.h"
#include "script/enums/ItemEnums.h"
#include "ui/draw/WindowFrame.h"
#include "ui/inventory/ItemCanvas.h"
#include "ui/library/CharacterLibrary.h"
#include "ui/library/GameDataLibraryView.h"
#include "ui/library/LibraryList.h"
#include "ui/library/LibraryPortraits.h"
#include "ui/menu/MenuButtons.h"
#include "ui/party/PartnerPageDrawing.h"
#include "ui/party/PartyGrid.h"
#include "ui/party/PartyRows.h"

namespace {

using Talos::Graphics::DrawColor;
using Talos::Graphics::TaRect;

// A menu type, used both to look the result screen up for its record and background and as the
// selection's return value on cancel.
constexpr int kSummaryMenu = 19;
constexpr int kPreviousButton = 8;
constexpr int kNextButton = 10;
constexpr int kSealViewButton = 11;
constexpr int kMaxFullness = 200;
constexpr int kPartnerFullness = 100;
constexpr std::uint32_t kAll = Talos::FontLib::CBmpFont::kNoBound;

constexpr std::array<partner_page::Label, 10> kPageLabels = {{{"パートナーきりかえ", 317, 42},
                                                              {"キャンセル", 172, 456},
                                                              {"キャラクター名", 476, 82},
                                                              {"個別さくせん", 482, 152},
                                                              {"固有能力", 496, 223},
                                                              {"カーソルいどう", 318, 456},
                                                              {"Lv", 107, 324},
                                                              {"HP", 252, 324},
                                                              {"ちから", 96, 386},
                                                              {"まんぷく", 234, 386}}};
constexpr std::array<TaRect, 3> kPageWindows = {
    {{20, 64, 700, 448}, {20, 470, 700, 700}, {760, 64, 1260, 700}}};

// The selection's key guide down the right-hand side: each key's icon on the window skin, its label
// beside it.
struct GuideItem {
    TaRect icon;
    float y;
    const char* label;
};
constexpr std::array<GuideItem, 3> kKeyGuide = {{{{64, 96, 96, 128}, 136, "キャラクター選択"},
                                                 {{96, 128, 128, 160}, 176, "詳細ステータス表示"},
                                                 {{0, 128, 32, 160}, 215, "キャンセル"}}};
constexpr float kKeyGuideX = 1048;
constexpr float kKeyIconSide = 32;
constexpr float kLabelOffsetX = 36;
constexpr float kLabelOffsetY = 4;

// Types 11 and 19 count as one character here. Both sides of a comparison must pass through this,
// or a type 11 in the record would miss its row listed as 19.
int StoredType(int type) {
    return type == 11 ? 19 : type;
}

// Member 0 is the player and member n is partner n - 1. A negative or too large number gives null,
// so the -1 of an unmatched row is harmless here.
const MemberSummary* MemberAt(const ResultSummary& record, int member) {
    if (member == 0) {
        return &record.player;
    }
    const int partner = member - 1;
    return partner >= 0 && partner < static_cast<int>(record.partners.size())
               ? &record.partners[static_cast<std::size_t>(partner)]
               : nullptr;
}

void Frame(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin, const TaRect& box,
           const DrawColor& tint) {
    // The boxes hold edges while the frame takes a size: {20, 470, 700, 700} is drawn 680 wide and
    // 230 high.
    sink.SetColor(tint);
    DrawWindowFrame(sink, skin, box.left, box.top, box.right - box.left, box.bottom - box.top);
}

}  // namespace

std::vector<int> MembersOfRows(const LibraryList& list, const ResultSummary& record) {
    std::vector<int> members;
    // One mark for each member, so two partners of the same type go to two different rows. If
    // members 1 and 2 share a type, its first row gets 1, its second 2, and a third would get -1.
    std::vector<bool> taken(record.partners.size() + 1, false);
    for (int row = 0; row < list.GetRowCount(); ++row) {
        const int type = StoredType(list.GetRow(row)->type);
        int found = -1;
        for (int member = 0; member < static_cast<int>(taken.size()) && found < 0; ++member) {
            const MemberSummary* summary = MemberAt(record, member);
            if (!taken[static_cast<std::size_t>(member)] && summary != nullptr &&
                StoredType(summary->actorType) == type) {
                found = member;
            }
        }
        if (found >= 0) {
            taken[static_cast<std::size_t>(found)] = true;
        }
        // Pushed even when nothing matched, because the result is indexed by row and a skipped
        // entry would shift every later character.
        members.push_back(found);
    }
    return members;
}

void CResultPartnerSelectMenu::Open(int argument) {
    Menu::Open(argument);
    const Menu* previous = manager_.GetPreviousMenu();
    // Coming back from the page, the list, the record and the member table are still those of the
    // first opening, so only the cursor is taken from the argument. Any other way in rebuilds all
    // of them.
    if (previous != nullptr && previous->GetType() == kPageMenu) {
        cursor_ = argument;
    } else {
        const auto* summary = dynamic_cast<const CResultSummaryMenu*>(manager_.GetMenu(kSummaryMenu));
        // The cast gives null when the result menu is absent or of another class. The list is then
        // built from no types and the member table stays empty.
        record_ = summary != nullptr ? summary->GetRecord() : nullptr;
        cursor_ = 0;
        std::vector<std::int16_t> types;
        if (record_ != nullptr) {
            types.push_back(record_->player.actorType);
            for (const MemberSummary& partner : record_->partners) {
                types.push_back(static_cast<std::int16_t>(StoredType(partner.actorType)));
            }
        }
        list_.Build(types, GameDataLibraryView(party_.GetProgress()));
        // Must follow Build, since it reads the finished rows and their positions.
        members_ = record_ != nullptr ? MembersOfRows(list_, *record_) : std::vector<int>{};
    }
    run_.SetStatusPanelHidden(true);
}

void CResultPartnerSelectMenu::Close() {
    run_.SetStatusPanelHidden(false);
    Menu::Close();
}

int CResultPartnerSelectMenu::Update(float dt) {
    (void)dt;
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(MenuButton::kDecide)) {
        screen_.PlaySe(0);
        // The page's Open takes its argument as a row, and cursor_ is what GetNextArgument offers
        // for it.
        return kPageMenu;
    }
    if (keys.IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(1);
        return kSummaryMenu;
    }
    const std::span<const LibraryRow> rows{list_.GetRow(0),
                                           static_cast<std::size_t>(std::max(0, list_.GetRowCount()))};
    cursor_ = party_grid::MoveCursorByKeys(screen_, rows, cursor_);
    return MenuResult::kStay;
}

void CResultPartnerSelectMenu::Draw() {
    if (const auto* summary = dynamic_cast<const CResultSummaryMenu*>(manager_.GetMenu(kSummaryMenu))) {
        summary->DrawBackground();
    }
    auto& sprites = screen_.GetSprites();
    const float alpha = openRatio_;
    // Darkens the result screen behind the grid, reaching half black when the menu is fully open.
    sprites.FillRect({0, 0, 0, 0.5f * alpha}, {0, 0, 1280, 720});
    party_grid::DrawGrid(screen_, cursor_, 6, alpha, false);
    party_grid::DrawRowName(screen_, list_, cursor_, 640, 140, alpha);
    DrawKeyGuide(alpha);
    sprites.ResetStates();
}

void CResultPartnerSelectMenu::DrawKeyGuide(float alpha) const {
    auto& sprites = screen_.GetSprites();
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    const Talos::FontLib::CBmpFont* small = screen_.GetFont(2);
    const DrawColor white{1, 1, 1, alpha};
    // The icon needs the skin and the label needs the font, so each is checked alone and one can
    // appear without the other.
    for (const GuideItem& item : kKeyGuide) {
        if (skin != nullptr) {
            sprites.SetColor(white);
            sprites.DrawTexture(*skin, {kKeyGuideX, item.y, kKeyGuideX + kKeyIconSide, item.y + kKeyIconSide},
                                item.icon);
        }
        if (small != nullptr) {
            small->DrawText(item.label, kKeyGuideX + kLabelOffsetX, item.y + kLabelOffsetY, white, kAll, 0,
                            0);
        }
    }
}

const CResultPartnerSelectMenu* CResultPartnerMenu::Selection() const {
    return dynamic_cast<const CResultPartnerSelectMenu*>(manager_.GetMenu(CResultPartnerSelectMenu::kType));
}

// Goes from the shown row through the selection's table to the record on each call. Null means
// there is no selection or record, the row is out of range, or no member matched the row, and
// callers must handle it.
const MemberSummary* CResultPartnerMenu::Member() const {
    const CResultPartnerSelectMenu* selection = Selection();
    if (selection == nullptr || selection->GetRecord() == nullptr || row_ < 0 ||
        row_ >= static_cast<int>(selection->GetMembers().size())) {
        return nullptr;
    }
    const int member = selection->GetMembers()[static_cast<std::size_t>(row_)];
    return member >= 0 ? MemberAt(*selection->GetRecord(), member) : nullptr;
}

void CResultPartnerMenu::Open(int argument) {
    Menu::Open(argument);
    recordCursor_ = kNoRecord;
    tactic_ = -1;
    // Reset here and not in ShowRow, so the chosen seal view lasts while stepping between
    // characters but not after reopening.
    ownSeals_ = false;
    ShowRow(argument);
    screen_.SlideGuideBarOut();
    run_.SetStatusPanelHidden(true);
}

void CResultPartnerMenu::ShowRow(int row) {
    row_ = row;
    // Cleared before the member lookup, so an early return leaves no pointers to the previous
    // character's pieces.
    records_ = {};
    recordCursor_ = kNoRecord;
    const MemberSummary* member = Member();
    if (member == nullptr) {
        return;
    }
    // Compares addresses, not types, so a partner of the player's type is still treated as a
    // partner. This works because Member points into the same record.
    const bool isPlayer = member == &Selection()->GetRecord()->player;
    for (int slot = 0; slot < 3; ++slot) {
        const ItemRecord& record = member->worn[static_cast<std::size_t>(slot)];
        // For a partner only the amulet slot is shown. The other two stay null even if the record
        // has them in use, so the cursor passes over them.
        const bool carried = slot == MemberSummary::kAmulet || isPlayer;
        records_[static_cast<std::size_t>(slot)] = carried && record.InUse() ? &record : nullptr;
    }
    const auto first =
        std::find_if(records_.begin(), records_.end(), [](const ItemRecord* r) { return r != nullptr; });
    recordCursor_ = first == records_.end() ? kNoRecord : static_cast<std::uint8_t>(first - records_.begin());
    name_ = run_.GetActorName(member->actorType);
    const ActorEntry* entry = party_.GetProgress().FindActorEntry(member->actorType);
    tactic_ = entry != nullptr ? entry->tactic : -1;
}

void CResultPartnerMenu::Close() {
    // The cancel key can still be held as the page closes, and the selection acts on the same key.
    screen_.GetKeys().IgnoreUntilReleased();
    run_.SetStatusPanelHidden(false);
    Menu::Close();
}

std::array<int, 4> CResultPartnerMenu::GetShownFigures() const {
    const MemberSummary* member = Member();
    if (member == nullptr) {
        return {};
    }
    const int maxHitPoints = std::max<int>(member->maxHitPoints, 1);
    // The byte packs the maximum power in its high four bits and the current power in the low
    // four: 0x75 shows 5 of 7. Zeros are raised to 1, as is a zero maximum of hit points.
    const int maxPower = std::max(member->powerByte >> 4, 1);
    return {std::min<int>(member->hitPoints, maxHitPoints), maxHitPoints,
            std::max(member->powerByte & 0x0F, 1), maxPower};
}

void CResultPartnerMenu::StepRecord(int step) {
    if (recordCursor_ == kNoRecord) {
        return;
    }
    for (int i = 1; i <= 3; ++i) {
        // Adding 3 keeps the sum from going negative: from slot 0 upwards the tries are 2, 1 and
        // then 0 again. Reaching the starting slot means no other piece is worn, and then neither
        // cursor nor sound changes.
        const int slot = (recordCursor_ + step * i + 3) % 3;
        if (records_[static_cast<std::size_t>(slot)] != nullptr) {
            if (slot != recordCursor_) {
                recordCursor_ = static_cast<std::uint8_t>(slot);
                screen_.PlaySe(2);
            }
            return;
        }
    }
}

int CResultPartnerMenu::Update(float dt) {
    (void)dt;
    // Comes before the keys are read, so the steps below can rely on a member being shown.
    if (Member() == nullptr) {
        return MenuResult::kCloseAll;
    }
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(1);
        return MenuResult::kBack;
    }
    if (keys.IsPressed(MenuButton::kUp)) {
        StepRecord(-1);
    } else if (keys.IsPressed(MenuButton::kDown)) {
        StepRecord(+1);
    }
    // These keys act again while held, unlike the others. When both are active, the previous one
    // wins.
    const bool previous = keys.IsRepeated(kPreviousButton);
    if (previous || keys.IsRepeated(kNextButton)) {
        const std::span<const LibraryRow> rows{list_.GetRow(0),
                                               static_cast<std::size_t>(std::max(0, list_.GetRowCount()))};
        const int step = previous ? MenuButton::kLeft : MenuButton::kRight;
        // Left and right run through the grid's cells across line ends, so the page visits the
        // registered rows in list order and wraps. ShowRow also puts the record cursor back on the
        // first worn piece.
        ShowRow(party_rows::Step(rows, row_, step));
        screen_.PlaySe(2);
    }
    if (keys.IsPressed(kSealViewButton)) {
        ownSeals_ = !ownSeals_;
        screen_.PlaySe(0);
    }
    return MenuResult::kStay;
}

std::vector<int> CResultPartnerMenu::ShownSeals() const {
    std::vector<int> seals;
    const ItemRecord* record = recordCursor_ != kNoRecord ? records_[recordCursor_] : nullptr;
    if (record == nullptr) {
        return seals;
    }
    // The piece's own seals come from its record, where negative entries are empty places. The
    // other view reads the catalogue's description of the kind instead.
    if (ownSeals_) {
        for (const std::int16_t seal : record->seals) {
            if (seal >= 0) {
                seals.push_back(seal);
            }
        }
        return seals;
    }
    if (record->category == eItemCategory::Amulet) {
        if (const AmuletDesc* desc = GetAmuletDesc(record->kind)) {
            seals.assign(desc->abilities.begin(), desc->abilities.end());
        }
        return seals;
    }
    // Everything that is neither amulet nor weapon is looked up as a shield.
    const WeaponDesc* desc =
        record->category == eItemCategory::Weapon ? GetWeaponDesc(record->kind) : GetShieldDesc(record->kind);
    // A stage without a rank in the description gives no seals, which also keeps the index below
    // in range.
    if (desc != nullptr && record->stage < desc->ranks.size()) {
        for (const LevelSeal& levelSeal : desc->ranks[record->stage].levelSeals) {
            // Seals count once the piece has reached their level: with entries at 1, 5 and 10, a
            // level 6 piece shows the first two. The whole list is scanned, so its order does not
            // matter for which are found.
            if (levelSeal.level <= record->level) {
                seals.push_back(levelSeal.seal);
            }
        }
    }
    return seals;
}

void CResultPartnerMenu::Draw() {
    if (const auto* summary = dynamic_cast<const CResultSummaryMenu*>(manager_.GetMenu(kSummaryMenu))) {
        summary->DrawBackground();
    }
    auto& sprites = screen_.GetSprites();
    sprites.FillRect({0, 0, 0, 0.5f * openRatio_}, {0, 0, 1280, 720});
    const MemberSummary* member = Member();
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    std::optional<ItemEntryCanvas> canvas = skin != nullptr ? MakeItemCanvas(screen_, *skin) : std::nullopt;
    // The frames need the skin and the texts need the canvas, so without them only the darkened
    // background appears.
    if (member == nullptr || !canvas) {
        return;
    }
    for (const TaRect& box : kPageWindows) {
        Frame(sprites, *skin, box, {1, 1, 1, openRatio_});
    }
    const std::array<int, 4> figures = GetShownFigures();
    const bool isPlayer = member == &Selection()->GetRecord()->player;
    partner_page::Values values;
    values.type = member->actorType;
    values.name = name_;
    values.tactic = tactic_;
    values.level = member->level;
    values.hitPoints = figures[0];
    values.maxHitPoints = figures[1];
    values.power = figures[2];
    values.maxPower = figures[3];
    values.showsFullness = true;
    // The player's maximum is capped first and the current value then capped by it: 230 of 250 is
    // shown as 200 of 200. A partner is always shown as 100 of 100.
    values.maxFullness = isPlayer ? std::min<int>(member->maxSatiety, kMaxFullness) : kPartnerFullness;
    values.fullness = isPlayer ? std::min<int>(member->satiety, values.maxFullness) : kPartnerFullness;
    partner_page::DrawStatus(screen_, *canvas, kPageLabels, values, openRatio_);
    for (std::size_t slot = 0; slot < records_.size(); ++slot) {
        const ItemRecord* record = records_[slot];
        if (record == nullptr) {
            continue;
        }
        // The height follows the slot and not the number of pieces drawn, so slots sit at 490, 556
        // and 622 and an empty one leaves its gap.
        const float y = 490 + 66.0f * static_cast<float>(slot);
        // The piece under the cursor is drawn at full brightness and the others are dimmed.
        // kNoRecord is 255 and matches no slot.
        const DrawColor tint = slot == recordCursor_ ? DrawColor{1, 1, 1, 1} : DrawColor{0.6f, 0.6f, 0.6f, 1};
        DrawItemRecordIcon(*record, sprites, *skin, 60, y, tint);
        DrawItemRecordName(*record, canvas->fonts[1], 124, y + 14, tint, 2);
    }
    partner_page::DrawSealColumn(*canvas, ShownSeals(), -1);
    sprites.ResetStates();
}
