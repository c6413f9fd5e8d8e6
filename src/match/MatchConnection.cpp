/*
 * Puts the shared connection flags into a known state at both ends of a match, and reports a ready
 * field only while those flags permit it.
 */
#include "match/MatchConnection.h"

#include "foundation/data/Zarn_PlayerData.h"
#include "network/CommunicationInfo.h"
#include "network/CommunicationWaitQueue.h"
#include "network/PacketTransmission.h"

namespace {

// Clears NeedReConnection whichever way it is called, so a reconnection left over from before does
// not hold back the next ReportFieldReady.
void Reset(bool isPlaying) {
    CommunicationWaitQueue::Instance().ResetOrder();
    CommunicationInfo::IsBoardGamePlaying = isPlaying;
    CommunicationInfo::IsMobileActive = true;
    Zarn_PlayerData::NeedReConnection = false;
}

}  // namespace

void MatchConnection::Begin() {
    Reset(true);
    CommunicationInfo::PlayCount = 0;
    CommunicationInfo::ModuleChoiceRequestOrder = 0;
}

void MatchConnection::End() {
    Reset(false);
}

void MatchConnection::ReportFieldReady(Card card) {
    if (CommunicationInfo::IsMobileActive && !Zarn_PlayerData::NeedReConnection) {
        PacketTransmission::SendFieldReadyCompletionPacket(card);
    }
}
