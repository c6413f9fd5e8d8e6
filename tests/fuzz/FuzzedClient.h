// The real client with no window and a signed-in account, in the lobby or in an online match's game scene, at the other
// end of a server that only listens. The fuzzer's bytes come as they would off the socket: through the receive thread's
// framing, into the wait queue, and to the message handlers one per fixed step.
//
// Each parcel's head is the number of frames that run before its bytes arrive. A stream that the receive thread would
// give up on, by a malformed frame or the server's goodbye, is not read further.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Engine.h"
#include "game/FakeServer.h"

class FuzzedClient {
public:
    enum class Place {
        // On the lobby's main screen.
        Lobby,
        // The game scene of an online match, which has asked the server for a seat.
        Match,
    };

    explicit FuzzedClient(Place place);
    ~FuzzedClient();
    FuzzedClient(const FuzzedClient&) = delete;
    FuzzedClient& operator=(const FuzzedClient&) = delete;

    // Aborts when the frame loop catches a failure: the game must survive whatever the server sends.
    void Take(ByteView input);

private:
    // Brings the client to where every input begins, unless the last one has left it there.
    void Prepare();
    void EnterLobby();
    void EnterMatch();
    void Step(int frames = 1);
    // Aborts when the condition is not met in time: then there is no place to begin from.
    void RunUntil(std::string_view what, const std::function<bool()>& condition);
    static void AbortOnFailures(std::string_view when);

    Place place_;
    FakeServer server_;
    std::unique_ptr<engine::Engine> engine_;
    // The last input has changed the match.
    bool isMatchTouched_ = true;
    bool hasAskedForSeat_ = false;
};
