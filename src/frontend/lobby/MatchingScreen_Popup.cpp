/*
 * Shows how many players have joined while a match is being set up, and lets the player call off
 * the search. The count is polled from the current game phase on each fixed update, and both the
 * polling and the cancel button act only during StartMatching. Training uses the same screen with
 * fixed text and no cancel button. The background picture is loaded in Init and given back in
 * OnClose.
 */
#include "frontend/lobby/MatchingScreen_Popup.h"

#include "engine/content/Description.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/MatchMode.h"
#include "frontend/popups/Loading_Popup.h"
#include "match/GameController.h"
#include "match/phases/SetupPhases.h"
#include "network/CommunicationInfo.h"
#include "network/CommunicationWaitQueue.h"
#include "network/PacketTransmission.h"

namespace {

enum class Buttons { MathchingCancelBtn };
enum class Labels { MatchWaitPlayersLabel, Status_Label };
enum class Textures { UnScalingBG };

}  // namespace

REGISTER_TYPE(MatchingScreen_Popup, UI_Popup);

void MatchingScreen_Popup::Init() {
    UI_Popup::Init();
    Bind<Button, Buttons>();
    Bind<Label, Labels>();
    Bind<Picture, Textures>();
    label = GetLabel(Labels::MatchWaitPlayersLabel);
    const Ref<Button> cancel = GetButton(Buttons::MathchingCancelBtn);
    cancel->onClick.Add(this, [this] { OnClickMatchingCancelBtn(); });
    // Training has no search to cancel, and no server to answer.
    cancel->sceneObject->SetActive(!MatchMode::IsTraining());
    GetLabel(Labels::Status_Label)
        ->SetText(Localized(MatchMode::IsTraining() ? "Matching_Training" : "Matching_Online"));
    // The picture arrives later, so the screen can be open for a while, or even close, without it.
    Managers::Resource().LoadAsync<Texture>(Loading_Popup::AnyPicture(), this, [this](Ref<Texture> picture) {
        GetTexture(Textures::UnScalingBG)->texture = picture;
    });
}

void MatchingScreen_Popup::OnClose() {
    const Ref<Picture> background = GetTexture(Textures::UnScalingBG);
    // Covers a close before the background was bound and one before any picture was set; in both
    // cases there is nothing to release.
    if (background && background->texture) Managers::Resource().Release(background->texture);
}

void MatchingScreen_Popup::OnFixedUpdate() {
    // The label exists only after Init, and the cast below is valid only while the current phase
    // really is StartMatching.
    if (!isInit || GameController::PhaseType() != Define::Phase::StartMatching) return;
    const int waiting = GameController::instance->CurrentPhase().As<StartMatching>()->connectedPlayerCount;
    // With three players connected this reads "3/4". Training ignores the count.
    label->SetText(MatchMode::IsTraining() ? "1/1" : fmt::format("{}/4", waiting));
}

void MatchingScreen_Popup::OnClickMatchingCancelBtn() const {
    if (GameController::PhaseType() != Define::Phase::StartMatching) return;
    // Hidden first, so that a second tap cannot send the request again. The local waiting and
    // reconnection state is then reset before the packet goes out.
    GetButton(Buttons::MathchingCancelBtn)->sceneObject->SetActive(false);
    CommunicationWaitQueue::Instance().ResetOrder();
    CommunicationInfo::IsBoardGamePlaying = false;
    Zarn_PlayerData::NeedReConnection = false;
    PacketTransmission::SendCancelSearchingEnemyPlayerPacket();
}
