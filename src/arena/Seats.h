// Players 1 to 4 sit at the back, left, forward and right side of the board.
#pragma once

constexpr bool IsSeat(int playerNumber) {
    return playerNumber >= 1 && playerNumber <= 4;
}

// The way that a player looks at the board, in degrees from world forward.
constexpr float SeatYaw(int playerNumber) {
    return 90.0F * static_cast<float>(playerNumber - 1);
}
