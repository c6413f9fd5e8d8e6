/*
 * Sorts arriving frames into a queue of deliverable ones and a list of early ones. order_ is the
 * number now due; releasing a frame through EnqueuePacketQueue during a match raises it, which can
 * make a held frame due. Held frames are looked at when a dequeue finds the queue empty. One mutex
 * guards both containers and order_.
 */
#include "network/CommunicationWaitQueue.h"

#include "foundation/data/Zarn_PlayerData.h"
#include "network/CommunicationInfo.h"
#include "wire/FrameReader.h"

namespace {

int OrderNumberOf(ByteView frame) {
    return ByteConverter::ToInt(frame, PacketInfo::PacketOrderPosition);
}

}  // namespace

bool CommunicationWaitQueue::IsDirectExecutionPacket(EPacketType type) {
    switch (type) {
        case EPacketType::InternetConnectionCheckPacket:
        case EPacketType::MoveLobbyPacket:
        case EPacketType::UserDailyAchConditionStatePacket:
        case EPacketType::UserNormalAchConditionStatePacket:
        case EPacketType::UserDailyAchSuccessPacket:
        case EPacketType::UserNormalAchSuccessPacket:
        case EPacketType::BatteryTimeResponsePacket:
        case EPacketType::PlayerExitPacket:
        case EPacketType::SynchronizationTileDatasPacket:
        case EPacketType::SynchronizationElsePacket:
        case EPacketType::GameOverPacket:
        case EPacketType::GoldPacket:
        case EPacketType::BatteryPacket: return true;
        default: return false;
    }
}

void CommunicationWaitQueue::EnqueuePacket(Bytes frame) {
    // Must come before the header is read, since a shorter frame may lack the type or the order
    // number.
    if (frame.size() < PacketInfo::MinSizeOfPacket) return;
    const EPacketType type = FrameReader(frame).Type();

    const std::lock_guard guard(lock_);
    if (Zarn_PlayerData::NeedReConnection) return EnqueuePacketQueue(std::move(frame));
    // Pushed directly and not through EnqueuePacketQueue, so that a message outside the ordering
    // does not use up an order number.
    if (IsDirectExecutionPacket(type)) return packetQueue_.push_back(std::move(frame));
    if (!CommunicationInfo::IsMobileActive) return Log::Warning("걸러짐 IsMobileActive");
    if (!CommunicationInfo::IsBoardGamePlaying) return EnqueuePacketQueue(std::move(frame));
    EnqueueInOrder(std::move(frame));
}

std::optional<Bytes> CommunicationWaitQueue::DequeuePacket() {
    const std::lock_guard guard(lock_);
    if (packetQueue_.empty() && !CheckOutOfSequence()) return std::nullopt;
    return DequeuePacketQueue();
}

int CommunicationWaitQueue::Order() const {
    const std::lock_guard guard(lock_);
    return order_;
}

void CommunicationWaitQueue::SetOrder(int order) {
    const std::lock_guard guard(lock_);
    order_ = order;
    outOfSequencePacket_.clear();
}

void CommunicationWaitQueue::Reset() {
    CommunicationInfo::IsBoardGamePlaying = false;
    CommunicationInfo::IsMobileActive = true;
    Zarn_PlayerData::NeedReConnection = false;
    // SetOrder takes the lock itself, and std::mutex cannot be locked twice by one thread, so this
    // runs before the guard below.
    ResetOrder();
    const std::lock_guard guard(lock_);
    packetQueue_.clear();
}

// With order_ at 5, frame 4 is dropped, 5 is queued and makes 6 due, and 7 is held until 6 has
// come.
void CommunicationWaitQueue::EnqueueInOrder(Bytes frame) {
    const int number = OrderNumberOf(frame);
    if (number < order_) return;
    if (number == order_) return EnqueuePacketQueue(std::move(frame));
    if (outOfSequencePacket_.size() >= kMaxHeldFrames)
        return Log::Warning("Too many early frames: {} is dropped", number);
    outOfSequencePacket_.push_back(std::move(frame));
}

void CommunicationWaitQueue::EnqueuePacketQueue(Bytes frame) {
    packetQueue_.push_back(std::move(frame));
    // The limit test avoids signed overflow, which is undefined.
    if (CommunicationInfo::IsBoardGamePlaying && order_ < std::numeric_limits<int>::max()) ++order_;
}

// The caller makes sure that the queue is not empty.
Bytes CommunicationWaitQueue::DequeuePacketQueue() {
    Bytes frame = std::move(packetQueue_.front());
    packetQueue_.pop_front();
    return frame;
}

bool CommunicationWaitQueue::MoveOutOfSequencePacketToPacketQueue() {
    const auto due = std::ranges::find(outOfSequencePacket_, order_, OrderNumberOf);
    if (due == outOfSequencePacket_.end()) return false;
    EnqueuePacketQueue(std::move(*due));
    outOfSequencePacket_.erase(due);
    return true;
}

// Each move raises order_ during a match, so a run is released at once: with 7, 8 and 10 held and
// 7 due, 7 and 8 move and 10 stays.
bool CommunicationWaitQueue::CheckOutOfSequence() {
    bool hasMoved = false;
    while (MoveOutOfSequencePacketToPacketQueue()) hasMoved = true;
    return hasMoved;
}
