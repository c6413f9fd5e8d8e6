/*
 * Sends one client's frames or holds them back, and stamps the order number at sending rather than
 * at queueing, so a frame that goes out through SendNow during a hold gets a lower number than
 * those still held.
 */
#include "server/match/Outbox.h"

#include <utility>

#include "wire/FrameReader.h"

namespace server {
namespace {

using enum EPacketType;

bool IsDirect(EPacketType type) {
    return type == MoveLobbyPacket || type == PlayerExitPacket || type == SynchronizationTileDatasPacket ||
           type == SynchronizationElsePacket || type == GameOverPacket;
}

}  // namespace

void Outbox::Post(Bytes frame) {
    if (isHolding_) {
        held_.push_back(std::move(frame));
    } else {
        SendNow(std::move(frame));
    }
}

void Outbox::SendNow(Bytes frame) {
    const Session* session = sessions_ ? sessions_->OfAccount(account_) : nullptr;
    // Has to come before the numbering: a frame dropped for want of a session must not use up a
    // number.
    if (!session) return;
    if (!IsDirect(FrameReader(frame).Type())) {
        ByteConverter::FromInt(nextNumber_++, frame, PacketInfo::PacketOrderPosition);
    }
    session->Send(frame);
}

void Outbox::Hold() {
    isHolding_ = true;
    held_.clear();
}

void Outbox::Release() {
    isHolding_ = false;
    for (Bytes& frame : std::exchange(held_, {})) SendNow(std::move(frame));
}

}  // namespace server
