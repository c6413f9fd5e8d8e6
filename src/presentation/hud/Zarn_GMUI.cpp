/*
 * Ties the match's HUD together: it counts the tick timer down, shows the round, turns events into
 * feed lines and floating messages, and answers the buttons. Init makes it the shared instance S,
 * so it has to run before anything reaches the HUD that way. Open windows are registered with
 * Zarn_UILayerManager, which gives the back key the next one to close and decides whether the
 * player's raycaster is on. The isHaveControl flag gates leaving and the back key.
 */
#include "presentation/hud/Zarn_GMUI.h"

#include <algorithm>
#include <cmath>

#include "arena/Zarn_ArenaSetter.h"
#include "arena/Zarn_PrefabFactory.h"
#include "arena/camera/Zarn_ScreenRaycaster.h"
#include "engine/content/Description.h"
#include "engine/content/Template.h"
#include "engine/platform/Application.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/MatchMode.h"
#include "foundation/ui/Zarn_UILayerManager.h"
#include "frontend/popups/ShellPopups.h"
#include "match/GameController.h"
#include "match/Zarn_PlayerInfo.h"
#include "match/Zarn_PlayerManager.h"
#include "network/PacketTransmission.h"
#include "presentation/cheats/Cheat_Popup.h"
#include "presentation/hud/Zarn_2dUIMsg.h"
#include "presentation/hud/Zarn_3dUIMsg.h"
#include "presentation/hud/Zarn_ModuleTooltip.h"
#include "presentation/hud/Zarn_PlayerPanel.h"
#include "presentation/hud/Zarn_RobotPanel.h"
#include "robots/Zarn_Robot.h"

namespace {

constexpr float kFloatingMessageHeight = 6.5F;

// The middle of the tile that a robot stands on; where it is, when it has left the board.
Vector3 GroundBelow(const Vector3& robotPosition) {
    const Ref<Zarn_Tile> tile = Zarn_ArenaSetter::S->GetTile(robotPosition);
    if (!tile) return robotPosition;
    // Off the board, the lookup gives the first corner's tile.
    const Vector3 offset = robotPosition - tile->Position();
    // Half the distance between tiles, with a little room for rounding: tiles 10 apart give 5.001,
    // so a robot right on a border still counts as on the tile.
    const float reach = Zarn_ArenaSetter::S->DistanceBetweenTiles() / 2 + 1e-3F;
    if (std::abs(offset.x) <= reach && std::abs(offset.z) <= reach) return tile->Position();
    // Only the height comes from the tile found, so the message stays over the robot and not over
    // a corner of the board.
    return {robotPosition.x, tile->Position().y, robotPosition.z};
}

// Counts from the pressed card, because the tooltip is created as its child.
const Vector3 kTooltipOffset{0, -330, 0};

Ref<Label> LabelOf(Ref<SceneObject> holder) {
    // Inactive labels are included, so a text can be set while its holder is hidden.
    return holder->GetInChildren<Label>(Inactive::Include);
}

}  // namespace

REGISTER_TYPE(Zarn_GMUI, UIBase);

void Zarn_GMUI::Describe(Description<Zarn_GMUI>& type) {
    type.Field("SessionOverPanel", &Zarn_GMUI::SessionOverPanel)
        .Field("cheatBtn", &Zarn_GMUI::cheatBtn)
        .Field("noticeLabel", &Zarn_GMUI::noticeLabel)
        .Field("timer", &Zarn_GMUI::timer)
        .Field("optionPanel", &Zarn_GMUI::optionPanel)
        .Field("roundNumberGo", &Zarn_GMUI::roundNumberGo)
        .Field("playerPanels", &Zarn_GMUI::playerPanels)
        .Field("msg2dHandler", &Zarn_GMUI::msg2dHandler)
        .Field("msg2dPanel", &Zarn_GMUI::msg2dPanel)
        .Field("guidePanel", &Zarn_GMUI::guidePanel)
        .Field("toolTipPrefab", &Zarn_GMUI::toolTipPrefab)
        .Field("newModuleNoticeLabel", &Zarn_GMUI::newModuleNoticeLabel)
        .Operation("Init", &Zarn_GMUI::Init)
        .Operation("OnClickLeaveBtn", &Zarn_GMUI::OnClickLeaveBtn)
        .Operation("ShowModuleToolTip", &Zarn_GMUI::ShowModuleToolTip)
        .Operation("OnToggleCheatMode", &Zarn_GMUI::OnToggleCheatMode)
        .Operation("OnClickCheatPanelBtn", &Zarn_GMUI::OnClickCheatPanelBtn)
        .Operation("OnClickOptionBtn", &Zarn_GMUI::OnClickOptionBtn)
        .Operation("OnPressdownSessionOverPanel", &Zarn_GMUI::OnPressdownSessionOverPanel)
        .Operation("OnPressPopupAppearWindowOnBtn", &Zarn_GMUI::OnPressPopupAppearWindowOnBtn)
        .Operation("OnPressPopupDisappearButton", &Zarn_GMUI::OnPressPopupDisappearButton)
        .Operation("OnPressPopupWindowBtn", &Zarn_GMUI::OnPressPopupWindowBtn)
        .Operation("OnPressCloseWindowBtn", &Zarn_GMUI::OnPressCloseWindowBtn);
}

void Zarn_GMUI::Init() {
    S = this;
    sceneObject->SetParent(UIManager::Root());
    // Position and scale are reset after the change of parent, since both are relative to the
    // root.
    sceneObject->SetLocalPosition(kZero);
    sceneObject->SetLocalScale(kOne);
}

void Zarn_GMUI::OnFixedUpdate() {
    const Ref<Zarn_PlayerInfo> player = Zarn_PlayerManager::S ? Zarn_PlayerManager::S->I : nullptr;
    // Set on every step, so the raycaster goes off while a window is registered and comes back by
    // itself when the last one is gone.
    if (player && player->raycaster) player->raycaster->SetEnabled(Zarn_UILayerManager::instance->Empty());
}

// The robots have moved by now.
void Zarn_GMUI::OnLateUpdate() {
    Zarn_RobotPanel::ArrangeTags();
}

void Zarn_GMUI::SetIsCheatPanelOn(bool on) {
    // The countdown rests while the panel is open.
    SetIsTickOn(!on);
    isCheatPanelOn = on;
}

void Zarn_GMUI::SetIsCheatModeOn(bool on) {
    isCheatModeOn = on;
    cheatBtn->SetActive(on);
}

void Zarn_GMUI::SetIsTickOn(bool on) {
    isTickOn = on;
    // Only the label changes. tickTimer keeps its number, so after a pause at 7 the dash stays
    // until the next tick shows 6.
    if (!on) LabelOf(timer)->SetText("-");
}

void Zarn_GMUI::SetTickTimer(int ticks) {
    // Never below zero: a tick at 0 asks for -1, and the label shows 0 and flashes red again.
    tickTimer = std::max(ticks, 0);
    LabelOf(timer)->SetText(std::to_string(tickTimer));
    LabelOf(timer)->SetColor(kRed);
    StartRoutine(FadeTimerToWhite());
}

Routine Zarn_GMUI::FadeTimerToWhite() {
    constexpr float kFadeRate = 5;
    const Ref<Label> label = LabelOf(timer);
    for (const Time::FrameNumber start = Time::Frame(); Time::Since(start) < 1;) {
        // Starts from the present colour each time, so the step shrinks as white comes near: fast
        // at first, then slow.
        label->SetColor(Lerp(label->GetColor(), kWhite, Time::kStep * kFadeRate));
        co_await NextFrame();
    }
}

void Zarn_GMUI::ReceiveTick() {
    if (isTickOn) SetTickTimer(tickTimer - 1);
}

int Zarn_GMUI::RoundNumber() const {
    return GameController::instance->gameData.round;
}

void Zarn_GMUI::SetRoundNumber(int round) {
    if (round < 0) return;
    // The game data holds the only copy of the round, which RoundNumber reads back. A negative
    // round changes neither it nor the label.
    GameController::instance->gameData.round = round;
    LabelOf(roundNumberGo)->SetText(std::to_string(round));
}

void Zarn_GMUI::Create2DMsg(MSG2DEventType msgType, int playerNumber) {
    // Tested before a line is taken, so that none leaves the pool without being used.
    if (GameController::PhaseType() == Define::Phase::Synchronization) return;
    const Ref<SceneObject> line = Zarn_PrefabFactory::S->PopObject(Define::Objects::MSG2D);
    if (!line) return;
    line->SetParent(msg2dPanel);
    line->SetLocalPosition(kZero);
    line->SetLocalScale(kOne);
    // Comes last, because it passes the line on to the feed, or back to its pool when the player
    // number is unknown.
    line->Get<Zarn_2dUIMsg>()->SetMsg(msgType, playerNumber);
}

void Zarn_GMUI::Create3DMsg(MSG3DEventType msgType, Ref<Zarn_PlayerInfo> player, int optionValue) {
    if (!player || !player->playerRobot) return;
    const Vector3 robotPosition = player->playerRobot->Position();
    const Ref<SceneObject> object = Zarn_PrefabFactory::S->PopObject(Define::Objects::MSG3D);
    if (!object) return;
    const Ref<Zarn_3dUIMsg> message = object->Get<Zarn_3dUIMsg>();
    message->SetMsg(msgType, optionValue);
    // Measured from the ground, so on the same tile a robot in the air and one standing get their
    // message at the same height.
    object->SetPosition(GroundBelow(robotPosition) + kUp * kFloatingMessageHeight);
    object->SetRotation(kNoRotation);
    const Ref<Zarn_Robot> robot = player->GetRobot();
    // Started once the position is set, as the rise takes it for its origin. Without a panel there
    // is no tag of its own to keep clear of.
    message->StartMove(robot && robot->panel ? robot->panel->tag : nullptr);
}

void Zarn_GMUI::NoticeNewModule() {
    StartRoutine(BlinkNewModuleNotice());
}

Routine Zarn_GMUI::BlinkNewModuleNotice() {
    constexpr float kSeconds = 3;
    constexpr float kBlinkRate = 3;
    // The band behind the words blinks with them, so that they never stand faint and alone over the board.
    const Ref<Sprite> band = newModuleNoticeLabel->sceneObject->Get<Sprite>();
    const auto show = [&](float alpha) {
        newModuleNoticeLabel->SetColor(kWhite.WithAlpha(alpha));
        if (band) band->SetAlpha(alpha);
    };
    for (const Time::FrameNumber start = Time::Frame(); Time::Since(start) <= kSeconds;) {
        // The value runs from 0 to 1 and back over a length of 2, so at a rate of 3 one blink
        // takes two thirds of a second.
        show(PingPong(Time::Seconds() * kBlinkRate, 1));
        co_await NextFrame();
    }
    isGetNewModule = false;
    // The time may run out at any point of a blink, so the notice is hidden explicitly.
    show(0);
}

// False only when no window was open, which also sets isExitPanelOn. Without control the press
// changes nothing and still returns true.
bool Zarn_GMUI::HandleBackKey() {
    if (!isHaveControl) return true;
    const Ref<SceneObject> window = Zarn_UILayerManager::instance->Dequeue();
    if (!window) {
        isExitPanelOn = true;
        return false;
    }
    // Dequeue has already taken the window off the layer manager, so it only needs hiding.
    Ui::SetAlpha(window, 0);
    if (window == optionPanel) isOptionPanelOn = false;
    return true;
}

void Zarn_GMUI::OnClickLeaveBtn() {
    if (isHaveControl) Managers::UI().ShowPopupUIAsync<Exit_Popup>();
}

void Zarn_GMUI::OnClickPlayerExitBtn() {
    if (!isHaveControl || GameController::PhaseType() == Define::Phase::GameOver) return;
    // Cleared before the ways out begin, so a second press cannot send the packet or load the
    // lobby again.
    isHaveControl = false;
    SetIsTickOn(false);
    // An unfinished tutorial quits the application, training loads the lobby here, and any other
    // match goes through the server.
    if (!MatchMode::IsTutorialDone()) {
        Log::Info("Applicatio Quit");
        Application::Quit();
    } else if (MatchMode::IsTraining()) {
        Managers::Scene().LoadSceneAsync(Define::Scene::Lobby);
    } else {
        // The server answers by sending this client to the lobby.
        PacketTransmission::SendPlayerExitPacket();
    }
    GameController::instance->LeaveMatch();
}

void Zarn_GMUI::ShowModuleToolTip(Ref<SceneObject> parent) {
    if (currnetShowtoolTip) {
        // A press while a tooltip is open only closes it, even on another card; the next press
        // opens the new one.
        currnetShowtoolTip->CloseTooltip();
        return;
    }
    const std::string& cardName = parent->Get<Sprite>()->Name();
    // The sprite's name doubles as the card's name, so an empty slot has nothing to explain.
    if (cardName == Zarn_PlayerPanel::kEmptySlotSprite) return;
    currnetShowtoolTip = toolTipPrefab->Instantiate(parent)->Get<Zarn_ModuleTooltip>();
    currnetShowtoolTip->sceneObject->SetLocalPosition(kTooltipOffset);
    currnetShowtoolTip->ShowTooltip(cardName);
}

void Zarn_GMUI::OnClickCheatPanelBtn() {
    if (cheater) {
        cheater->ClosePopupUI();
    } else if (!isCheatPanelOn) {
        // Set before the popup has loaded, so a second press in the meantime does not ask for
        // another.
        SetIsCheatPanelOn(true);
        Managers::UI().ShowPopupUIAsync<Cheat_Popup>();
    }
}

void Zarn_GMUI::OnPressdownSessionOverPanel() {
    Application::Quit();
}

// Shows the window through its alpha and leaves its active state alone.
// OnPressPopupDisappearButton is the counterpart; both keep the layer manager in step with what is
// visible.
void Zarn_GMUI::OnPressPopupAppearWindowOnBtn(Ref<SceneObject> window) {
    Ui::SetAlpha(window, 1);
    Zarn_UILayerManager::instance->Enqueue(window);
}

void Zarn_GMUI::OnPressPopupDisappearButton(Ref<SceneObject> window) {
    Ui::SetAlpha(window, 0);
    Zarn_UILayerManager::instance->RemoveUI(window);
}

// Switches the whole object on instead of its alpha, so it pairs with OnPressCloseWindowBtn.
void Zarn_GMUI::OnPressPopupWindowBtn(Ref<SceneObject> window) {
    window->SetActive(true);
    Zarn_UILayerManager::instance->Enqueue(window);
}

void Zarn_GMUI::OnPressCloseWindowBtn(Ref<SceneObject> window) {
    window->SetActive(false);
    Zarn_UILayerManager::instance->RemoveUI(window);
}
