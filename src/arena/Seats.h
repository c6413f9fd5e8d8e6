// Players 1 to 4 sit at the back, left, forward and right side of the board.
#pragma once

#include <optional>

// The way that a player looks at the board, in degrees from world forward. Nothing for a number that is no seat.
inline std::optional<float> SeatYaw(int playerNumber) {
    if (playerNumber < 1 || playerNumber > 4) return std::nullopt;
    return 90.0F * static_cast<float>(playerNumber - 1);
}
