/*
 * Runs the terminal's first menu, a list of categories leading to a page of services, each of
 * which opens another menu. UpdateRoot remembers the chosen category and BuildServices prepares
 * that page's labels and enabled bits, which UpdateServices and DrawServices then share. Choosing
 * a service stores the next menu and its argument and returns the menu's number as the update
 * result. Opening with argument 1 returns to the service page of the remembered category; any
 * other argument starts at the root.
 */
#include "ui/flow/ComputerRootMenu.h"

#include <algorithm>
#include <cstdio>

#include "ui/draw/ColourMath.h"
#include "ui/draw/WindowFrame.h"
#include "ui/flow/SceneSelectMenu.h"
#include "ui/flow/TerminalDrawing.h"
#include "ui/menu/MenuButtons.h"

using Talos::Graphics::DrawColor;
using Talos::Graphics::kWhite;

namespace {

constexpr int kDecideSe = 0;
constexpr int kBackSe = 1;
constexpr int kCursorSe = 2;
constexpr int kRefusedSe = 3;
constexpr int kChoiceSe = 1011;

constexpr int kLabelFont = 1;
constexpr int kRecollectionCategory = 3;
constexpr const char* kCategoryNames[] = {"パートナー設定", "装備カスタマイズ", "倉庫、持ち物売却",
                                          "シーン回想"};

// The party organisation opened from the terminal takes up to 30 partners.
constexpr std::uint8_t kTerminalPartyLimit = 30;

// One line of a service page: its label, the menu it opens and the argument meant for that menu.
struct Service {
    const char* label;
    std::uint8_t menu;
    std::uint8_t argument;
};
// The row is the category and the position within it is the service cursor. Scene recollection has
// no row, which is why UpdateRoot opens its menu directly.
const std::vector<Service> kServices[] = {
    {{"パーティー編成設定", 12, kTerminalPartyLimit}, {"拠点パートナー配置", 13, 0}},
    {{"印・スキル外し", 23, 0}, {"装備強化", 23, 1}, {"加護＆呪い除去", 23, 2}},
    {{"倉庫売却", 29, 3}, {"持ち物売却", 29, 2}},
};
// Positions within their kServices rows, also used as bit numbers in enabledMask_. Reordering a
// row means changing these with it.
constexpr int kPlacementService = 1;
constexpr int kStrengtheningService = 1;
constexpr int kBlessingService = 2;

// Actor types the registry holds that are no partners.
constexpr std::int16_t kNoPartnerTypes[] = {51, 60};

constexpr DrawColor kDisabledGrey{0.498f, 0.498f, 0.498f, 1};

}  // namespace

// A count of 0 gives the bare label, and larger counts stop at 999, so 1200 reads as "(999)".
// snprintf cuts off a label too long for the buffer rather than overrunning it.
std::string CountedLabel(const char* label, std::uint32_t count) {
    if (count == 0) {
        return label;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%s(%u)", label, std::min<std::uint32_t>(count, 999));
    return text;
}

// True as soon as one registry entry has a type outside the excluded list; an empty registry, or
// one holding just those types, gives false.
bool CComputerRootMenu::HasPartners() const {
    const std::vector<ActorEntry>& entries = run_.GetProgress().actorEntries;
    return std::any_of(entries.begin(), entries.end(), [](const ActorEntry& entry) {
        return std::find(std::begin(kNoPartnerTypes), std::end(kNoPartnerTypes), entry.actor_type) ==
               std::end(kNoPartnerTypes);
    });
}

void CComputerRootMenu::Open(int argument) {
    Menu::Open(argument);
    screen_.GetKeys().IgnoreUntilReleased();
    nextMenu_ = kNoMenu;
    // Has to be known before BuildServices, which uses it to disable the partner placement
    // service.
    hasPartners_ = HasPartners();
    if (argument == 1) {
        BuildServices(category_);
    } else {
        // Reset before BuildRoot, which places the cursor on the remembered category.
        category_ = 0;
        BuildRoot();
    }
    run_.SetStatusPanelHidden(true);
}

void CComputerRootMenu::Close() {
    run_.SetStatusPanelHidden(false);
    Menu::Close();
}

void CComputerRootMenu::BuildRoot() {
    page_ = kRootPage;
    choices_.Clear();
    choices_.SetImage(run_.GetWindowSkinImage());
    // The fourth category, scene recollection, is listed only when at least one scene is unlocked.
    const int categories = CSceneSelectMenu::CountUnlocked(run_.GetProgress()) > 0 ? 4 : 3;
    int cursor = 0;
    for (int c = 0; c < categories; ++c) {
        choices_.AddChoice(kCategoryNames[c]);
        rootCategories_[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c);
        // If the remembered category is not in the list, the cursor stays on the first row.
        cursor = c == category_ ? c : cursor;
    }
    choices_.SetCursor(cursor);
    choices_.SetFlag(ChoiceBox::kHidden, false);
}

void CComputerRootMenu::BuildServices(int category) {
    page_ = kServicePage;
    serviceCursor_ = 0;
    labels_.clear();
    const std::vector<Service>& services = kServices[category];
    // One bit per service, all set at first: three services give (1 << 3) - 1 = 7. Clearing the
    // strengthening bit then leaves 5, with the first and third still enabled.
    enabledMask_ = static_cast<std::uint16_t>((1u << services.size()) - 1);
    const GameData::Head& head = run_.GetProgress().head;
    for (std::size_t n = 0; n < services.size(); ++n) {
        labels_.emplace_back(services[n].label);
    }
    if (category == 0 && !hasPartners_) {
        enabledMask_ &= static_cast<std::uint16_t>(~(1u << kPlacementService));
    }
    if (category == 1) {
        // Indexed by service position. The first entry is a filler, because the loop visits just
        // the two counted services and the first one stays enabled without a count.
        const std::uint32_t counts[] = {0, head.levelup_service_count, head.bless_service_count};
        for (int n : {kStrengtheningService, kBlessingService}) {
            labels_[static_cast<std::size_t>(n)] =
                CountedLabel(services[static_cast<std::size_t>(n)].label, counts[n]);
            if (counts[n] == 0) {
                enabledMask_ &= static_cast<std::uint16_t>(~(1u << n));
            }
        }
    }
}

int CComputerRootMenu::Update(float dt) {
    switch (page_) {
        case kLeaving:
            // Cancel on the root page only sets this page and returns stay, so the menu closes on
            // the following update.
            return MenuResult::kCloseAll;
        case kServicePage:
            return UpdateServices();
        default:
            return UpdateRoot(dt);
    }
}

int CComputerRootMenu::UpdateRoot(float dt) {
    choices_.Tick(dt);
    auto& keys = screen_.GetKeys();
    if ((choices_.GetFlags() & ChoiceBox::kDecided) == 0) {
        if (keys.IsRepeated(MenuButton::kUp)) {
            choices_.SetCursor(choices_.GetCursor() - 1);
            screen_.PlaySe(kCursorSe);
        } else if (keys.IsRepeated(MenuButton::kDown)) {
            choices_.SetCursor(choices_.GetCursor() + 1);
            screen_.PlaySe(kCursorSe);
        } else if (keys.IsPressed(MenuButton::kDecide)) {
            choices_.Decide();
            screen_.PlaySe(kChoiceSe);
        } else if (keys.IsPressed(MenuButton::kCancel)) {
            screen_.PlaySe(kBackSe);
            page_ = kLeaving;
        }
        return MenuResult::kStay;
    }
    if (!choices_.IsDecided()) {
        return MenuResult::kStay;
    }
    choices_.SetFlag(ChoiceBox::kHidden, true);
    // Kept beyond this choice: cancelling the service page rebuilds the root with the cursor on
    // this category, and reopening with argument 1 uses it to rebuild the services.
    category_ = rootCategories_[static_cast<std::size_t>(choices_.GetCursor())];
    if (category_ == kRecollectionCategory) {
        nextMenu_ = CSceneSelectMenu::kType;
        return nextMenu_;
    }
    BuildServices(category_);
    return MenuResult::kStay;
}

int CComputerRootMenu::UpdateServices() {
    auto& keys = screen_.GetKeys();
    const int n = static_cast<int>(labels_.size());
    if (keys.IsRepeated(MenuButton::kUp)) {
        // The cursor wraps at both ends: with three services, Up from 0 goes to 2 and Down from 2
        // goes to 0. Disabled services are not skipped; they are refused on Decide.
        serviceCursor_ = static_cast<std::int8_t>(serviceCursor_ > 0 ? serviceCursor_ - 1 : n - 1);
        screen_.PlaySe(kCursorSe);
    } else if (keys.IsRepeated(MenuButton::kDown)) {
        serviceCursor_ = static_cast<std::int8_t>(serviceCursor_ + 1 < n ? serviceCursor_ + 1 : 0);
        screen_.PlaySe(kCursorSe);
    } else if (keys.IsPressed(MenuButton::kDecide)) {
        // Tested before nextMenu_ is written, so a refused service leaves the stored target
        // unchanged.
        if (!IsServiceEnabled(serviceCursor_)) {
            screen_.PlaySe(kRefusedSe);
            return MenuResult::kStay;
        }
        const Service& service = kServices[category_][static_cast<std::size_t>(serviceCursor_)];
        nextMenu_ = service.menu;
        nextArgument_ = service.argument;
        screen_.PlaySe(kDecideSe);
        return nextMenu_;
    } else if (keys.IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(kBackSe);
        BuildRoot();
    }
    return MenuResult::kStay;
}

void CComputerRootMenu::DrawServices(Talos::Graphics::ISpriteSink& sink,
                                     const Talos::Graphics::IDeviceTexture& skin,
                                     const Talos::FontLib::CBmpFont& font) {
    const float alpha = openRatio_;
    const DrawColor white = WithAlpha(kWhite, alpha);
    const float count = static_cast<float>(labels_.size());
    sink.SetColor(white);
    // The frame grows with the list: three services make it 236 high, from 232 to 468, and put the
    // key captions at 476. Rows are 48 high at a pitch of 56, leaving 8 between them.
    DrawWindowFrame(sink, skin, 352, 232, 576, 56 * count + 68);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const float top = 256 + 56 * static_cast<float>(i);
        // Set for every row so that its frame does not depend on the colour left by the row
        // before.
        sink.SetColor(white);
        DrawNineSliceFrame(kWindowFrameInner, sink, skin, 384, top, 512, 48);
        if (static_cast<int>(i) == serviceCursor_) {
            // Reaches one pixel beyond the row on each side and is drawn after its frame but
            // before its label, which keeps the text on top.
            DrawTerminalHighlight(sink, {383, top - 1, 897, top + 49}, alpha);
        }
        const DrawColor colour =
            IsServiceEnabled(static_cast<int>(i)) ? white : WithAlpha(kDisabledGrey, alpha);
        DrawCentredText(font, labels_[i].c_str(), 384, 896, top + 12, colour);
    }
    const float captionTop = 232 + 56 * count + 68 + 8;
    if (const Talos::FontLib::CBmpFont* labels = screen_.GetFont(kLabelFont)) {
        DrawKeyCaption(sink, skin, *labels, TerminalKey::kDecide, "項目決定", 430, captionTop, alpha);
        DrawKeyCaption(sink, skin, *labels, TerminalKey::kCancel, "キャンセル", 620, captionTop, alpha);
        DrawKeyCaption(sink, skin, *labels, TerminalKey::kDirections, "カーソル移動", 796, captionTop, alpha);
    }
}

void CComputerRootMenu::Draw() {
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(0);
    if (font == nullptr) {
        return;
    }
    auto& sink = screen_.GetSprites();
    // The root page needs just the font, while the service page also needs the window skin. On the
    // leaving page nothing is drawn.
    if (page_ == kRootPage) {
        choices_.Draw(sink, *font);
        return;
    }
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    if (page_ == kServicePage && skin != nullptr) {
        sink.ResetStates();
        DrawServices(sink, *skin, *font);
        sink.ResetStates();
    }
}
