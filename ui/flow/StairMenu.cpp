/*
 * Turns a button press on a staircase into a request to the run, with kind_ deciding which buttons
 * count and which labels are drawn. The return question passes through three steps: Update shows
 * it in the manager's message window, UpdateTransition reads the answer there, and a later Update
 * raises the request. done_ is set where a decision is carried out, so leaving by cancel keeps it
 * false.
 */
#include "ui/flow/StairMenu.h"

#include "script/enums/DungeonEnums.h"
#include "ui/flow/FlowWindow.h"
#include "ui/menu/DialogWindow.h"
#include "ui/menu/MenuButtons.h"

namespace {

constexpr int kMenuButton = 4;
constexpr int kGuideSet = 9;
constexpr const char* kTitle = "どこに移動しますか？";

constexpr FlowKey kNextKeys[] = {{435, "つぎのフロア", 0}, {712, "キャンセル", 1}};
constexpr FlowKey kReturnKeys[] = {
    {366, "つぎのフロア", 0}, {569, "神社にかえる", 2}, {782, "キャンセル", 1}};
constexpr FlowKey kPreviousKeys[] = {{435, "まえのフロア", 0}, {712, "キャンセル", 1}};

}  // namespace

void StairMenu::Bind(CActor* player) {
    player_ = player;
    kind_ = kDown;
    question_ = kNoQuestion;
    done_ = false;
}

void StairMenu::Open(int kind) {
    Menu::Open(kind);
    kind_ = kind;
    question_ = kNoQuestion;
    done_ = false;
    screen_.ShowGuideSet(kGuideSet);
}

// Held keys are ignored until released, so the press that closed this menu is not read again by
// whatever takes input next.
void StairMenu::Close() {
    Menu::Close();
    screen_.GetKeys().IgnoreUntilReleased();
}

int StairMenu::Decide(std::uint32_t request) {
    run_.RequestFlags(request);
    done_ = true;
    screen_.PlaySe(0);
    return MenuResult::kCloseAll;
}

int StairMenu::Depart() {
    if (player_ != nullptr) {
        run_.DepartByOneUseStaircase(*player_);
    }
    done_ = true;
    screen_.PlaySe(0);
    return MenuResult::kCloseAll;
}

int StairMenu::Update(float dt) {
    (void)dt;
    auto& keys = screen_.GetKeys();
    // Cancel is tested first, so it wins over a decide pressed in the same frame.
    if (keys.IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(1);
        return MenuResult::kCloseAll;
    }
    const bool decide = keys.IsPressed(MenuButton::kDecide);
    switch (kind_) {
        case kDown:
            return decide ? Decide(eGameFlags::NextFloor) : MenuResult::kStay;
        case kDownOrReturn:
            // The confirmed return comes before the decide test; otherwise a decide press in this
            // frame would send the player to the next floor instead.
            if (question_ == kConfirmed) {
                run_.RequestFlags(eGameFlags::Return);
                done_ = true;
                return MenuResult::kCloseAll;
            }
            if (decide) {
                return Decide(eGameFlags::NextFloor);
            }
            if (keys.IsPressed(kMenuButton)) {
                manager_.ShowMessage("帰還します。よろしいですか？", DialogWindow::kYesNo, true);
                screen_.PlaySe(0);
                question_ = kAsking;
            }
            return MenuResult::kStay;
        case kUp:
            return decide ? Decide(eGameFlags::PrevFloor) : MenuResult::kStay;
        case kOneUse:
            return decide ? Depart() : MenuResult::kStay;
        default:
            return MenuResult::kStay;
    }
}

bool StairMenu::UpdateTransition(float dt) {
    if (question_ == kAsking) {
        const int answer = manager_.GetMessageWindow().GetResult();
        // Zero means no answer yet. Answer 1 confirms, and any other drops the question, which
        // lets Draw show the staircase window again.
        if (answer != 0) {
            manager_.CloseMessage();
            question_ = answer == 1 ? kConfirmed : kNoQuestion;
        }
    }
    return Menu::UpdateTransition(dt);
}

void StairMenu::Draw() {
    if (question_ != kNoQuestion) {
        return;
    }
    switch (kind_) {
        case kDownOrReturn:
            DrawFlowWindow(screen_, kTitle, kReturnKeys);
            break;
        case kUp:
            DrawFlowWindow(screen_, kTitle, kPreviousKeys);
            break;
        // kDown and kOneUse both land here and share the next-floor labels.
        default:
            DrawFlowWindow(screen_, kTitle, kNextKeys);
            break;
    }
}
