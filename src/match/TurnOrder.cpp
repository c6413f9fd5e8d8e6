/*
 * Sorts a round's behaviours by selection, swapping the best remaining candidate into each slot;
 * it works on its own copy.
 */
#include "match/TurnOrder.h"

#include <utility>

std::vector<Zarn_RobotBehavior> InTurnOrder(std::vector<Zarn_RobotBehavior> behaviours) {
    for (auto slot = behaviours.begin(); slot != behaviours.end(); ++slot) {
        auto candidate = slot;
        int fewestPoints = slot->behaviourPoints;
        for (auto rival = slot; rival != behaviours.end(); ++rival) {
            // Compared with the slot's number, not the candidate's: order numbers 5, 3, 4 with
            // equal points come out as 4, 3, 5.
            const bool winsTie = rival->behaviourPoints == fewestPoints && rival->OrderNumber < slot->OrderNumber;
            if (rival->behaviourPoints < fewestPoints) {
                fewestPoints = rival->behaviourPoints;
                candidate = rival;
            } else if (winsTie || rival->behaviourType == BehaviourType::None) {
                candidate = rival;
            }
        }
        std::iter_swap(slot, candidate);
    }
    return behaviours;
}
