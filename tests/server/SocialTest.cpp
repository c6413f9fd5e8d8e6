/*
 * Plays friendships, invitations and rooms between clients of one server, message by message. A
 * test sends as one client and then checks which types the others take, so a frame too many fails
 * as surely as a missing one. Each Take empties the inbox and decides what the following Read
 * sees, which makes the order of the calls matter. Room tests go through OpenRoom first, because
 * it sets the room number that the later messages carry.
 */
#include "ServerTest.h"

namespace {

constexpr int kOk = 1, kReject = 2;

class SocialTest : public ServerTest {
protected:
    // Ann, who is everybody's friend, opens a room.
    void OpenRoom() {
        // Only a friend can be invited: the same invitation to a stranger gets result 2.
        Befriend(ann, "Ann", bob, "Bob");
        Befriend(ann, "Ann", eve, "Eve");
        ann.Send(86, 0, 0);
        ann.Take();
        room = ann.LastRoom();
    }

    // Drops whatever Ann had not taken yet, so check her earlier frames before calling this.
    int Invite(const char* nickname, int seat) {
        ann.Send(87, nickname, seat);
        ann.Take();
        return ann.Read(87).Int();
    }

    // Empties all three inboxes at the end, so that the next Take shows only what happens after
    // the admission.
    void Admit(Client& guest, const char* nickname, int seat) {
        Invite(nickname, seat);
        guest.Send(89, room, seat, kOk, 2, 0);
        for (Client* each : {&ann, &bob, &eve}) each->Take();
    }

    // Message 89's seat, answer and result.
    static Ints AnswerOf(const Client& client, const char* nickname) {
        FrameReader frame = client.Read(89);
        EXPECT_EQ(frame.Text(), nickname);
        // Steps over the field between the nickname and the seat.
        frame.Int();
        return ReadInts(frame, 3);
    }

    static std::vector<std::string> List(Client& client, int type) {
        client.Send(type);
        client.Take();
        FrameReader frame = client.Read(type);
        std::vector<std::string> nicknames(frame.Count());
        for (std::string& nickname : nicknames) {
            // Each entry must be read to its end, or the next nickname would be taken from the
            // wrong place. Message 83 has one more text in front of the nickname than 84 and 85.
            if (type == 83) frame.Text();
            nickname = frame.Text();
            ReadInts(frame, 6);
            frame.Text();
        }
        return nicknames;
    }

    // These references survive later sign-ups, because the fixture keeps its clients in a
    // std::list, whose elements do not move.
    Client& ann = SignUp("Ann");
    Client& bob = SignUp("Bob");
    Client& eve = SignUp("Eve");
    int room = 0;
};

TEST_F(SocialTest, FriendsAreAskedAcceptedRefusedAndDeleted) {
    const auto result = [](Client& client, int type, auto... fields) {
        client.Send(type, fields...);
        // The answer has to be the only frame waiting, so everything earlier must have been taken.
        EXPECT_THAT(client.Take(), ElementsAre(type));
        return client.Read(type).Int();
    };
    EXPECT_EQ(result(bob, 80, "Nobody"), 2);
    EXPECT_EQ(result(bob, 80, "Bob"), 2);
    // The nickname is found whatever its case. Asking twice succeeds twice, yet Bob is listed once
    // below.
    EXPECT_EQ(result(bob, 80, "ann"), 1);
    EXPECT_EQ(result(bob, 80, "Ann"), 1);
    EXPECT_EQ(result(eve, 80, "Ann"), 1);
    EXPECT_EQ(result(bob, 81, "Ann", kOk), 2) << "nobody accepts their own request";
    EXPECT_THAT(List(ann, 83), ElementsAre("Bob", "Eve"));

    EXPECT_EQ(result(ann, 81, "Bob", kOk), 1);
    // A refusal is answered with the list of requests that remain, here none, and not with a
    // result.
    ann.Send(81, "Eve", kReject);
    EXPECT_THAT(ann.Take(), ElementsAre(83));
    EXPECT_EQ(ann.Read(83).Count(), 0);
    EXPECT_EQ(result(bob, 80, "Ann"), 4);
    EXPECT_THAT(List(bob, 85), ElementsAre("Ann"));
    EXPECT_THAT(List(eve, 85), IsEmpty());

    EXPECT_THAT(List(ann, 84), ElementsAre("Bob"));
    bob.CutSocket();
    EXPECT_THAT(List(ann, 84), IsEmpty());

    // Bob returns on a new connection, since his old one is cut. The friendship ends on both
    // sides, and Ann is told.
    EXPECT_EQ(result(SignIn("Bob"), 82, "Ann"), 1);
    EXPECT_THAT(ann.Take(), ElementsAre(82));
    EXPECT_THAT(List(ann, 85), IsEmpty());
}

TEST_F(SocialTest, TheLongestListOfRequestsFitsIntoAFrame) {
    Client& star = SignUp("TwelveLetter");
    // The numbers run from 100 to 200, which keeps each name at twelve letters. The first 100
    // requests are taken, and the 101st gets result 3.
    for (int fan = 0; fan <= 100; ++fan) {
        Client& client = SignUp("FanNumber" + std::to_string(100 + fan));
        client.Send(80, "TwelveLetter");
        client.Take();
        EXPECT_EQ(client.Read(80).Int(), fan < 100 ? 1 : 3);
    }
    EXPECT_EQ(List(star, 83).size(), 100U);
}

TEST_F(SocialTest, AnInvitationSaysWhyItFails) {
    OpenRoom();
    SignUp("Stranger");
    // The results here are 1 for sent, 2 for no friend, 3 for a friend who queues for a match, 4
    // for one who is offline, 5 for one with an open invitation and 6 for one who has accepted.
    EXPECT_EQ(Invite("Stranger", 1), 2);
    EXPECT_EQ(Invite("Bob", 1), 1);
    EXPECT_THAT(bob.Take(), ElementsAre(88));
    EXPECT_EQ(Invite("Bob", 2), 5);
    bob.Send(89, room, 1, kOk, 0, 0);
    EXPECT_EQ(Invite("Bob", 2), 6);
    // Nothing comes of an invitation by a guest: Eve takes no 88 below.
    bob.Send(87, "Eve", 2);
    eve.Send(30, 0, 0);
    EXPECT_EQ(Invite("Eve", 2), 3);
    EXPECT_THAT(eve.Take(), ElementsAre(29));
    eve.CutSocket();
    EXPECT_EQ(Invite("Eve", 2), 4);
}

TEST_F(SocialTest, AnInvitationIsRefusedRunsOutOrIsAccepted) {
    OpenRoom();
    Invite("Bob", 1);
    bob.Send(89, room, 1, kReject, 0, 0);
    EXPECT_THAT(ann.Take(), ElementsAre(89));
    EXPECT_EQ(AnswerOf(ann, "Bob")[1], kReject);

    Invite("Bob", 1);
    // After this wait the server refuses in Bob's place with result 4. His own late acceptance
    // gets the same 4.
    Wait(settings.waits.invitation);
    EXPECT_THAT(ann.Take(), ElementsAre(89));
    EXPECT_THAT(AnswerOf(ann, "Bob"), ElementsAre(1, kReject, 4));
    bob.Send(89, room, 1, kOk, 0, 0);
    EXPECT_THAT(bob.Take(), ElementsAre(88, 88, 89));
    EXPECT_THAT(AnswerOf(bob, "Bob"), ElementsAre(1, kOk, 4));

    Invite("Eve", 2);
    // Eve names seat 0, which is the host's, but is given seat 2, the one she was invited to.
    eve.Send(89, room, 0, kOk, 0, 0);
    EXPECT_THAT(ann.Take(), ElementsAre(89));
    EXPECT_THAT(AnswerOf(ann, "Eve"), ElementsAre(2, kOk, 1));
    EXPECT_THAT(eve.Take(), ElementsAre(88, 92));
    FrameReader seats = eve.Read(92);
    EXPECT_THAT(ReadInts(seats, 2), ElementsAre(room, 4));
    // One entry for each seat: 3 is the host, 2 a guest, and 0 an empty seat with "-" for a name.
    for (const auto& [nickname, state] : {std::pair{"Ann", 3}, {"-", 0}, {"Eve", 2}, {"-", 0}}) {
        EXPECT_EQ(seats.Text(), nickname);
        EXPECT_EQ(seats.Int(), state);
    }
}

TEST_F(SocialTest, AGuestLeavesOnlyTheirOwnSeatAndTheHostClosesTheRoom) {
    OpenRoom();
    Admit(bob, "Bob", 1);
    Admit(eve, "Eve", 2);
    // Bob is no host, so his 93 reaches nobody. His 90 names Ann and her seat, but it is Bob who
    // leaves seat 1.
    bob.Send(93, room);
    bob.Send(90, room, 0, "Ann");
    EXPECT_THAT(bob.Take(), ElementsAre(90));
    EXPECT_THAT(eve.Take(), ElementsAre(90));
    FrameReader exit = eve.Read(90);
    EXPECT_EQ(exit.Text(), "Bob");
    EXPECT_EQ(exit.Int(), 1);

    // Bob's invitation is still open when the host's connection ends, so his acceptance comes too
    // late and gets result 3.
    Invite("Bob", 1);
    ann.CutSocket();
    EXPECT_THAT(eve.Take(), ElementsAre(88, 91));
    bob.Send(89, room, 1, kOk, 0, 0);
    bob.Send(94, room, 1);
    EXPECT_THAT(bob.Take(), ElementsAre(88, 89, 32));
    EXPECT_EQ(AnswerOf(bob, "Bob")[2], 3);
}

TEST_F(SocialTest, ARoomStartsWithItsMembersInTheirOwnSeats) {
    OpenRoom();
    Admit(eve, "Eve", 3);
    ann.Send(93, room);
    eve.Send(94, room, 3);
    // Eve's 94 alone starts nothing; the match begins when the host has sent hers too.
    EXPECT_THAT(ann.Take(), ElementsAre(93));
    ann.Send(94, room, 0);
    EXPECT_THAT(eve.Take(), ElementsAre(93, 29, 29, 30, 31));
    EXPECT_EQ(eve.Read(30).Int(), 4);
    // The second field is the receiver's own seat: 3 for Eve here, and 1 for Bob in the next test.
    const Ints lineup = eve.Fields(31, 9);
    EXPECT_THAT(Ints(lineup.begin() + 1, lineup.begin() + 5), ElementsAre(3, 1, 1, 2));
    EXPECT_EQ(lineup[8], 2);
}

TEST_F(SocialTest, ARoomStartsWithoutThoseWhoDoNotLoadInTime) {
    OpenRoom();
    Admit(bob, "Bob", 1);
    ann.Send(93, room);
    bob.Send(94, room, 1);
    Wait(settings.waits.roomStart);
    // The host has no privilege here: her 94 comes after the wait, so the room is closed for her
    // and Bob's match starts without her.
    ann.Send(94, room, 0);
    EXPECT_THAT(ann.Take(), ElementsAre(93, 91, 32));
    EXPECT_THAT(bob.Take(), ElementsAre(93, 29, 30, 31));
    EXPECT_THAT(bob.Fields(31, 3), ElementsAre(testing::_, 1, 3));
}

}  // namespace
