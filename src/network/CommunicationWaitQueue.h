// Stands between the receive thread and the main thread. Outside a match, frames pass in arrival order. In a match they
// pass by their order numbers: an early one is held until its turn, and a late one is dropped. Safe from any thread.
#pragma once

#include <deque>
#include <list>
#include <mutex>
#include <optional>

#include "foundation/util/SingleInstance.h"
#include "wire/EPacketType.h"
#include "wire/Protocol.h"

class CommunicationWaitQueue : public Singleton<CommunicationWaitQueue> {
public:
    // Many rounds' worth. Beyond it, early frames are dropped.
    static constexpr std::size_t kMaxHeldFrames = 1024;

    // Whether the message bypasses the ordering.
    static bool IsDirectExecutionPacket(EPacketType type);

    void EnqueuePacket(Bytes frame);
    std::optional<Bytes> DequeuePacket();

    // The number of the next frame to release.
    int Order() const;
    // Both drop the frames that are held.
    void SetOrder(int order);
    void ResetOrder() { SetOrder(0); }
    // Drops all frames and puts the flags back, as at the start of a run.
    void Reset();

private:
    friend class Singleton<CommunicationWaitQueue>;
    CommunicationWaitQueue() = default;

    // These run under the lock.
    void EnqueueInOrder(Bytes frame);
    void EnqueuePacketQueue(Bytes frame);
    Bytes DequeuePacketQueue();
    bool MoveOutOfSequencePacketToPacketQueue();
    bool CheckOutOfSequence();

    mutable std::mutex lock_;
    int order_ = 0;
    std::deque<Bytes> packetQueue_;
    std::list<Bytes> outOfSequencePacket_;
};
