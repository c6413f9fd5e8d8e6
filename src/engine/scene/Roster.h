// A base that lists every living T, oldest first, for services that would otherwise walk the scene graph each frame.
#pragma once

#include <list>
#include <vector>

namespace engine {

template <class T>
class Roster {
public:
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;

    // The components that are enabled, awake and on an active object. The pointers are good until the frame ends.
    static std::vector<T*> Running() {
        std::vector<T*> running;
        for (Roster* member : Members()) {
            if (T* component = static_cast<T*>(member); component->IsRunning()) running.push_back(component);
        }
        return running;
    }

protected:
    Roster() : place_(Members().insert(Members().end(), this)) {}
    ~Roster() { Members().erase(place_); }

private:
    // Never freed: an engine that outlives main may destroy its last components after the other statics have gone.
    static std::list<Roster*>& Members() {
        static auto* members = new std::list<Roster*>;
        return *members;
    }

    typename std::list<Roster*>::iterator place_;
};

}  // namespace engine
