#include "ui/flow/StairMenu.h"

#include "rules/action/CmdAction.h"
#include "rules/action/damage/DamageBuilders.h"
#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "rules/action/ActionManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "map/Effect.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "talos/System/Delegator.h"
#include "ui/flow/FlowWindow.h"
#include "ui/menu/DialogWindow.h"

namespace {

constexpr int kDecideButton = 5;
constexpr int kCancelButton = 6;
constexpr int kMenuButton = 4;
constexpr int kGuideSet = 9;
constexpr const char* kTitle = "どこに移動しますか？";
constexpr float kSmokeScale = 1.5f;
constexpr float kSmokeX = 50;
constexpr float kSmokeY = 25;
constexpr int kDepartureSound = 21;

constexpr FlowKey kNextKeys[] = {{435, "つぎのフロア", 0}, {712, "キャンセル", 1}};
constexpr FlowKey kReturnKeys[] = {
    {366, "つぎのフロア", 0}, {569, "神社にかえる", 2}, {782, "キャンセル", 1}};
constexpr FlowKey kPreviousKeys[] = {{435, "まえのフロア", 0}, {712, "キャンセル", 1}};

// Takes the one-use staircase under the actor off the map; any other item stays.
void RemoveOneUseStaircase(IGameObj* who) {
    CDungeonMap* map = GetActorWorld().GetMap();
    const TaPoint at = who->GetCellPosition();
    const CCell* cell = map != nullptr ? map->GetCell(at.x, at.y) : nullptr;
    auto* item = cell != nullptr ? dynamic_cast<CItem*>(cell->GetOccupant(eGameObjType::Item)) : nullptr;
    const IItemImpl* content = item != nullptr ? item->Content() : nullptr;
    if (content != nullptr && content->Category() == eItemCategory::Stair && content->Kind() == eStairType::Fake) {
        map->RemoveObject(*item);
    }
}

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
    if (actions_ != nullptr && player_ != nullptr) {
        actions_->Push(new CCmdAction<StairMenu>(player_, *this, &StairMenu::BuildStairCommands));
    }
    done_ = true;
    screen_.PlaySe(0);
    return MenuResult::kCloseAll;
}

bool StairMenu::BuildStairCommands(CCommandController& commands, IGameObj* who) {
    if (who == nullptr) {
        return false;
    }
    if (IGameObj* smoke = CreateEffectOn(*who, eEffectType::Effect_LvUpSmoke, kSmokeScale, kSmokeX, kSmokeY)) {
        commands.Append(new CCmdPlayOneShotEffect(smoke, 0));
    }
    commands.Append(new CCmdPlaySE(kDepartureSound, 0));
    commands.Append(new CCmdCallFunction(RunnableFunctoin<IGameObj*>::Create(&RemoveOneUseStaircase, who),
                                         CEffect::GetDuration(eEffectType::Effect_LvUpSmoke)));
    return true;
}

int StairMenu::Update(float dt) {
    (void)dt;
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(kCancelButton)) {
        screen_.PlaySe(1);
        return MenuResult::kCloseAll;
    }
    const bool decide = keys.IsPressed(kDecideButton);
    switch (kind_) {
        case kDown:
            return decide ? Decide(eGameFlags::NextFloor) : MenuResult::kStay;
        case kDownOrReturn:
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
        default:
            DrawFlowWindow(screen_, kTitle, kNextKeys);
            break;
    }
}
