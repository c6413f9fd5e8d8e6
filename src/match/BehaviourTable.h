// A round's orders, one per player, in the order they were filed. Ties in the turn order depend on that order.
#pragma once

#include <vector>

#include "robots/Zarn_RobotBehavior.h"

class BehaviourTable {
public:
    bool Contains(int playerNumber) const { return Find(playerNumber) != nullptr; }
    // Null without an order. Good until the table changes.
    const Zarn_RobotBehavior* Find(int playerNumber) const;
    int Count() const { return static_cast<int>(entries_.size()); }
    std::vector<Zarn_RobotBehavior> InFilingOrder() const;

    // An order that replaces another keeps its place.
    void Set(int playerNumber, const Zarn_RobotBehavior& behaviour);
    // Does nothing when the player has an order.
    void AddIfMissing(int playerNumber, const Zarn_RobotBehavior& behaviour);
    void Remove(int playerNumber);
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        int playerNumber;
        Zarn_RobotBehavior behaviour;
    };

    std::vector<Entry> entries_;
};
