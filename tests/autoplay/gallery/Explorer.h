// Finds its way over the screens as a curious person does: it touches every button that it sees, takes a picture of
// whatever new comes up, looks further there, and goes back with the back key.
//
// A place that the back key cannot leave, nor any button that closes it, is a dead end and throws PlayFailure. So do
// texts that are cut off or overlap, once the whole tour has been made.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/Client.h"

class Explorer {
public:
    // `picture` takes the name of what is on the screen.
    Explorer(Client& client, std::function<void(std::string_view)> picture)
        : client_(client), picture_(std::move(picture)) {}

    // Buttons of these names are never touched: those that would end the exploration, start a match or lose the
    // account.
    std::set<std::string, std::less<>> avoided;

    // Touches each button of the present place once, by name, and explores each new place or page to `depth` in all.
    // Those of `touched` are left alone.
    void Explore(const std::string& where, int depth, std::set<std::string> touched = {});
    // Runs frames until the scene has loaded and nothing has changed for a while.
    void Settle();
    int Pictures() const { return pictures_; }

    // The scene, its screen and the popups on it.
    struct Place {
        std::string scene;
        std::string screen;
        std::vector<std::string> popups;
        bool operator==(const Place&) const = default;
        std::string Describe() const;
    };
    static Place Here();

private:
    void NoteFlaws(std::string_view picture);
    // What a person would take for one picture.
    static std::string LookOf(const Place& place);
    // Those that look as if they close the place come last, so that the rest are reached first.
    Hand::Target NextButton(const std::set<std::string>& touched) const;
    // One of the places that the present one was reached from, not counting the present one.
    bool IsBehind(const Place& place) const;
    // False if the way back has led further, to a place that this one was reached from.
    bool ReturnTo(const Place& place, std::string_view from);

    Client& client_;
    std::function<void(std::string_view)> picture_;
    std::set<std::string> seen_;
    // From the first place explored to the present one.
    std::vector<Place> path_;
    std::vector<std::string> flaws_;
    int pictures_ = 0;
};
