/*
 * Looks up a frame's handler by type and runs it only if the session meets the route's access.
 */
#include "server/core/Router.h"

namespace server {

void Router::Dispatch(Session& session, FrameReader& frame) const {
    const auto found = routes_.find(frame.Type());
    if (found == routes_.end()) return;
    const Route& route = found->second;
    if (route.access != Access::Anyone && session.account == kNoAccount) return;
    if (route.access == Access::OutsideMatch) {
        if (session.place == Place::Match) return;
        // Comes after both checks, so a refused frame is not noted.
        session.NoteOutsideMatch();
    }
    route.handler(session, frame);
}

}  // namespace server
