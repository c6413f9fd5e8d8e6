/*
 * Keeps the orders in a plain vector, searched by player number. Set and AddIfMissing look before
 * they append, which holds the table to one entry per player, and new entries go to the back.
 */
#include "match/BehaviourTable.h"

#include <algorithm>

const Zarn_RobotBehavior* BehaviourTable::Find(int playerNumber) const {
    const auto entry = std::ranges::find(entries_, playerNumber, &Entry::playerNumber);
    // The pointer leads into the vector, so an append or a removal can leave it dangling.
    return entry == entries_.end() ? nullptr : &entry->behaviour;
}

std::vector<Zarn_RobotBehavior> BehaviourTable::InFilingOrder() const {
    std::vector<Zarn_RobotBehavior> behaviours;
    behaviours.reserve(entries_.size());
    for (const Entry& entry : entries_) behaviours.push_back(entry.behaviour);
    return behaviours;
}

void BehaviourTable::Set(int playerNumber, const Zarn_RobotBehavior& behaviour) {
    const auto entry = std::ranges::find(entries_, playerNumber, &Entry::playerNumber);
    if (entry == entries_.end())
        entries_.push_back({playerNumber, behaviour});
    else
        entry->behaviour = behaviour;
}

void BehaviourTable::AddIfMissing(int playerNumber, const Zarn_RobotBehavior& behaviour) {
    if (!Contains(playerNumber)) entries_.push_back({playerNumber, behaviour});
}

// A player who is removed and then set again files at the back.
void BehaviourTable::Remove(int playerNumber) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.playerNumber == playerNumber; });
}
