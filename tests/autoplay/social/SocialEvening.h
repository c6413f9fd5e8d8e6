// Ada, Ben and Cleo spend an evening with each other. Each runs the whole script, and acts where it is their part; a
// scene begins when all have finished the one before.
#pragma once

#include <cstdint>

#include "autoplay/party/Guest.h"
#include "autoplay/social/SocialHand.h"

class SocialEvening {
public:
    static constexpr int kPlayers = 3;

    SocialEvening(Guest& guest, std::uint64_t seed);

    void Play();

private:
    void Arrive();
    void RefuseAFriend();
    void MakeFriends();
    void DeleteAFriend();
    void RefuseAnInvitation();
    void LetAnInvitationLapse();
    void AcceptAndLeave();
    void InviteSomebodyBusy();
    void LoseAConnection();
    void CloseTheRoom();
    void FillARoom();
    void PlayTogether();
    void ResetAnAccount();

    void Befriend(const std::string& asker, const std::string& asked);
    void InviteAndAccept(const std::string& invited);
    void CheckLineup() const;
    void ExchangeEmoticon();

    bool Is(const std::string& nickname) const { return nickname == nickname_; }
    // Both are new after a restart.
    Hand& Touch() { return guest_.Game().hand; }
    SocialHand Social() { return SocialHand(guest_.Game()); }

    Guest& guest_;
    std::uint64_t seed_;
    std::string nickname_;
};
