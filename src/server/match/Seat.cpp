/*
 * Turns a client's request for a robot and a skin into an Entrant, taking the account and the
 * nickname from the session and not from the frame.
 */
#include "server/match/Seat.h"

#include "server/account/AccountStore.h"
#include "wire/ItemIds.h"

namespace server {

Entrant Entrant::Read(Context& context, const Session& session, FrameReader& frame) {
    const auto robot = frame.Enum(RobotType::Zarn, RobotType::Divezo);
    const int skin = frame.Int();
    const int firstSkin = ItemId::kFirstSkins[static_cast<int>(robot)];
    // The range is checked first, since a larger number could reach the item of another robot.
    const bool isOwned = skin >= 0 && skin < ItemId::kSkinsPerRobot &&
                         context.accounts.Load(session.account).items.contains(firstSkin + skin);
    return {session.account, session.nickname, robot, isOwned ? static_cast<SkinType>(skin) : SkinType::Origin};
}

}  // namespace server
