// What a player does and reads in the windows of friends and rooms. A reading waits until it is as expected, and
// throws PlayFailure if it never is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "autoplay/Client.h"

class SocialHand {
public:
    // A notice as the game words it in its language, with the nickname in it where it has one.
    static std::string Notice(const char* sentence, const std::string& nickname = {});

    using Texts = std::vector<std::string>;

    explicit SocialHand(Client& client) : client_(client), hand_(client.hand) {}

    // From the lobby's main screen, and back to it.
    void AskToBeFriends(const std::string& nickname, std::string_view sentence);
    void AnswerRequest(const std::string& nickname, bool accept);
    void DeleteFriend(const std::string& nickname);
    void ExpectFriends(const Texts& nicknames);

    void OpenRoom();
    void Invite(const std::string& nickname, std::string_view sentence);
    void AnswerInvitation(const std::string& host, bool accept);
    // Each is a nickname and a state, as in "Ada Host", or "-".
    void ExpectSeats(const Texts& seats);
    void ExpectNoRoom();

    // A cell is named by its class.
    void ExpectRows(std::string_view cell, const Texts& nicknames);
    void TapInRow(std::string_view cell, const std::string& nickname, std::string_view button);
    void ConfirmNotice(const std::string& popup, std::string_view sentence);
    // Checks that every text is legible, and takes a picture.
    void Look(std::string_view name);

private:
    void Expect(std::string_view what, const Texts& expected, const std::function<Texts()>& read);

    Client& client_;
    Hand& hand_;
};
