#pragma once

#include <functional>
#include <map>

#include "server/core/Session.h"
#include "wire/FrameReader.h"

namespace server {

// Who may send a message. From anybody else it is ignored, as is a message that nothing handles.
enum class Access {
    Anyone,
    SignedIn,
    // Signed in and without a seat: the answer would be taken for one of the match's numbered frames.
    OutsideMatch,
};

// Hands each frame to the one handler of its type. A handler reads all its fields before it changes anything, and lets
// the FrameError of a malformed frame pass.
class Router {
public:
    using Handler = std::function<void(Session&, FrameReader&)>;

    void On(EPacketType type, Access access, Handler handler) { routes_[type] = {access, std::move(handler)}; }
    template <class Service>
    void On(EPacketType type, Access access, Service* service, void (Service::*handler)(Session&, FrameReader&)) {
        On(type, access, std::bind_front(handler, service));
    }
    // For a message whose fields do not matter.
    template <class Service>
    void On(EPacketType type, Access access, Service* service, void (Service::*handler)(Session&)) {
        On(type, access, [service, handler](Session& session, FrameReader&) { (service->*handler)(session); });
    }

    void Dispatch(Session& session, FrameReader& frame) const;

private:
    struct Route {
        Access access;
        Handler handler;
    };

    std::map<EPacketType, Route> routes_;
};

}  // namespace server
