#pragma once

#include <vector>

#include "server/core/Session.h"

namespace server {

// A frame that is given its order number as it goes out.
template <class... Fields>
Bytes NumberedFrame(EPacketType type, const Fields&... fields) {
    return MakeFrame(type, 0, fields...);
}

// One client's side of a match's frames. The client releases them strictly by order number, so the numbers must have no
// gaps; and it cannot take any while it sets the board up, so they are held until it is ready.
class Outbox {
public:
    Outbox() = default;
    Outbox(Sessions& sessions, AccountId account) : sessions_(&sessions), account_(account) {}

    // Both take a NumberedFrame or one of the client's direct set, which uses up no number.
    void Post(Bytes frame);
    void SendNow(Bytes frame);
    // Begins to hold frames, and forgets any that were held.
    void Hold();
    void Release();
    int NextNumber() const { return nextNumber_; }

private:
    Sessions* sessions_ = nullptr;
    AccountId account_ = kNoAccount;
    int nextNumber_ = 0;
    bool isHolding_ = true;
    std::vector<Bytes> held_;
};

}  // namespace server
