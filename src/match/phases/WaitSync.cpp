/*
 * Entering the wait drops the round's behaviours, the aim and the timer and blocks input with a
 * popup, until Synchronization has rebuilt the match and calls LiftBlock.
 */
#include "match/phases/WaitSync.h"

#include "arena/camera/CameraMovement.h"
#include "engine/content/Description.h"
#include "foundation/managers/Managers.h"
#include "frontend/popups/ShellPopups.h"
#include "match/GameData.h"
#include "match/Hazards.h"
#include "match/MatchSteps.h"
#include "match/Playfield.h"
#include "presentation/hud/Zarn_GMUI.h"

REGISTER_TYPE(Zarn_SynchronizationHandler, Component);

void WaitSync::LiftBlock() {
    if (const auto block = Managers::UI().GetPopupUI<ReconnectWaitBlock_Popup>()) block->ClosePopupUI();
    Zarn_GMUI::S->guidePanel->HideGuideText();
}

Routine WaitSync::Action(GameData& data) {
    data.behaviours.Clear();
    Hazards::CallOffPitMonsters();
    Playfield::IndicateControl(false);
    Playfield::LocalRig()->CancelShot();
    Playfield::LocalRig()->CamInit();
    MatchSteps::FreezeTimer();
    // The popup's loading is not awaited, so phaseDone is set even while it is still coming up.
    Managers::UI().ShowPopupUIAsync<ReconnectWaitBlock_Popup>({}, true, true);
    phaseDone = true;
    co_return;
}
