/*
 * Feeds hand-written orders to InTurnOrder and compares the player numbers that come back.
 * PlayersInTurnOrder builds a Zarn_RobotBehavior from each pair of points and order number and
 * reduces the sorted result to player numbers, so that a case in the table is just small integers.
 */
#include "match/TurnOrder.h"

#include <gtest/gtest.h>

namespace {

struct Filed {
    int points;
    int orderNumber;
};

// Players are numbered in filing order. No points make an empty order.
std::vector<int> PlayersInTurnOrder(const std::vector<Filed>& filed) {
    std::vector<Zarn_RobotBehavior> behaviours;
    for (const Filed& entry : filed) {
        // The size before the insertion plus one, so the first entry is player 1.
        const int player = static_cast<int>(behaviours.size()) + 1;
        behaviours.emplace_back(entry.points, kForward, entry.points ? BehaviourType::Move : BehaviourType::None,
                                player);
        // Set apart from the player number so that the two can disagree: {3, 3} filed first is
        // player 1 with order number 3.
        behaviours.back().OrderNumber = entry.orderNumber;
    }
    std::vector<int> players;
    for (const Zarn_RobotBehavior& behaviour : InTurnOrder(behaviours)) players.push_back(behaviour.playerNumber);
    return players;
}

TEST(TurnOrder, FollowsTheRuleThatAllClientsShare) {
    const struct {
        const char* what;
        std::vector<Filed> filed;
        std::vector<int> played;
    } cases[] = {
        {"nothing filed", {}, {}},
        {"shorter ranges first", {{4, 0}, {1, 1}, {6, 2}, {2, 3}}, {2, 4, 1, 3}},
        {"a tie goes to the last number below the slot's, not the lowest", {{3, 3}, {3, 1}, {3, 2}}, {3, 2, 1}},
        {"a tie is settled against the slot, not the candidate", {{5, 0}, {3, 5}, {3, 4}}, {2, 3, 1}},
        {"training's ties keep their filing order", {{2, 0}, {2, 0}, {2, 0}}, {1, 2, 3}},
        {"empty orders lead, the last one first", {{1, 0}, {0, 1}, {0, 2}}, {3, 2, 1}},
    };
    for (const auto& test : cases) EXPECT_EQ(PlayersInTurnOrder(test.filed), test.played) << test.what;
}

}  // namespace
