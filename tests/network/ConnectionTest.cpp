/*
 * Runs the client's connection against the fixture's server and checks which messages arrive, what
 * is sent, and how it is lost, restored and closed. Frames of type kProbe are unpacked by Probe,
 * which appends their content to the shared list heard, and the tests wait for that list to grow
 * or compare it. Network traffic does not keep pace with stepped frames, so waits for it go
 * through StepUntilInRealTime.
 */
#include <arpa/inet.h>

#include <thread>

#include "Hex.h"
#include "foundation/options/Configuration.h"
#include "foundation/options/LocalSettings.h"
#include "game/GameTest.h"
#include "network/ClientSocketModule.h"
#include "network/CommunicationWaitQueue.h"
#include "network/Packet.h"
#include "network/PacketTransmission.h"
#include "support/Hand.h"
#include "wire/FrameReader.h"

namespace {

// A number that the protocol reserves, for a handler of the tests' own.
constexpr auto kProbe = static_cast<EPacketType>(15);
// Global because the registered factory makes each Probe without any link to the running test.
std::vector<std::string> heard;

class Probe : public Packet {
    void UnPack(FrameReader& frame) override {
        // The reads must follow the order in which MakeFrame is given the fields. Value 1 with the
        // text "<EOF" becomes "Rirorar<EOF".
        const RobotType robot = ReadMember<RobotType>(frame);
        heard.push_back(EnumName(robot) + frame.Text());
    }
};
// The initialiser does the registering, so kProbe has its handler before the first test runs.
const bool kProbeIsRegistered =
    Packet::Register(kProbe, []() -> std::unique_ptr<Packet> { return std::make_unique<Probe>(); });

Bytes Joined(const std::vector<Bytes>& frames) {
    Bytes stream;
    for (const Bytes& frame : frames) stream.insert(stream.end(), frame.begin(), frame.end());
    return stream;
}

class ConnectionTest : public GameTest {
protected:
    // The list outlives a test, so each one starts by emptying it.
    ConnectionTest() { heard.clear(); }

    static bool IsConnected() { return ClientSocketModule::Instance()->IsConnected(); }
    static bool IsOverlayShown() { return Hand::Sees("NetworkErrorPanel/Msg_Label"); }
    [[nodiscard]] bool WaitUntilConnected(bool connected) {
        return StepUntilInRealTime([connected] { return IsConnected() == connected; });
    }
    [[nodiscard]] bool WaitToHear(std::size_t count) {
        return StepUntilInRealTime([count] { return heard.size() >= count; });
    }

    Hand hand{[this] { Step(); }};
};

TEST_F(ConnectionTest, AnySplitOrJoiningGivesTheSameMessages) {
    ASSERT_TRUE(IsConnected());
    // Chosen to be awkward to cut: "<EOF" is nearly the trailer, and "é" takes two bytes, so some
    // splits fall inside a character.
    const Bytes stream = Joined({MakeFrame(kProbe, 0, ""), MakeFrame(kProbe, 1, "<EOF"), MakeFrame(kProbe, 2, "é")});
    // Goes from single bytes up to the whole stream in one send, where the three frames arrive
    // joined.
    for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
        heard.clear();
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            server.Send(ByteView(stream).subspan(at, std::min(piece, stream.size() - at)));
            // Gives the receive thread the chance to take each piece by itself.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        ASSERT_TRUE(WaitToHear(3));
        ASSERT_EQ(heard, (std::vector<std::string>{"Zarn", "Rirorar<EOF", "Rorevé"})) << "in pieces of " << piece;
    }
}

TEST_F(ConnectionTest, HandlesOneFramePerStepAndSurvivesBadOnes) {
    ASSERT_TRUE(IsConnected());
    const LogRecorder log;
    for (const Bytes& frame : {MakeFrame(kProbe, 0, "a"), MakeFrame(kProbe, 0), MakeFrame(kProbe, 99, "b"),
                               MakeFrame(static_cast<EPacketType>(95)), MakeFrame(static_cast<EPacketType>(-7)),
                               MakeFrame(EPacketType::AttackPacket), MakeFrame(kProbe, 0, "c")}) {
        CommunicationWaitQueue::Instance().EnqueuePacket(frame);
    }
    // Seven frames are queued and one is handled per step. Six steps therefore cover the good
    // first frame and the five bad ones, and the seventh step reaches "c".
    Step(6);
    EXPECT_EQ(heard, std::vector<std::string>{"Zarna"});
    Step();
    EXPECT_EQ(heard.back(), "Zarnc");
    // Just two of the five bad frames are logged with this text, though none of them is heard.
    EXPECT_EQ(log.Count("Rejected a frame"), 2);
}

TEST_F(ConnectionTest, ALostConnectionIsFoundAndMadeAgain) {
    SignIn();
    ASSERT_TRUE(IsConnected());
    // After a whole frame comes the start of another, with its start byte and type 15 but no
    // trailer. If those bytes outlived the connection, they would run into the first frame of the
    // next one and "new" would not be heard.
    server.Send(Joined({MakeFrame(kProbe, 0, "old"), Hex("4D 0F000000 00000000 03")}));
    ASSERT_TRUE(WaitToHear(1));
    server.StopListening();

    ASSERT_TRUE(StepUntilInRealTime(IsOverlayShown));
    // Several check intervals pass without a server, and the overlay has to stay up with nothing
    // to confirm.
    Step(3 * ClientSocketModule::socketConnectionCheck);
    EXPECT_EQ(hand.Read("Msg_Label"), "Trying to reconnect…");
    EXPECT_FALSE(Hand::CanTap("Confirm_Btn"));

    server.Listen();
    ASSERT_TRUE(WaitUntilConnected(true));
    EXPECT_FALSE(IsOverlayShown());
    EXPECT_TRUE(Zarn_PlayerData::NeedReConnection);
    // The size 20000000 is 32 and counts the whole frame: 9 bytes up to the size, 4 for the
    // length, 1 and 12 for the token, and 6 for the trailer.
    EXPECT_EQ(server.Receive(), Hex("4D 03000000 20000000 0C000000 0E 'secret-token' 0E '<EOF>'"));
    server.Send(MakeFrame(kProbe, 0, "new"));
    ASSERT_TRUE(WaitToHear(2));
    EXPECT_EQ(heard.back(), "Zarnnew");
}

TEST_F(ConnectionTest, AServerThatStartsLateMeetsNoReconnection) {
    server.StopListening();
    EXPECT_FALSE(IsConnected());
    // The check falls on the step numbered socketConnectionCheck, so one step fewer must not show
    // the overlay yet.
    Step(ClientSocketModule::socketConnectionCheck - 1);
    EXPECT_FALSE(IsOverlayShown());
    Step();
    EXPECT_TRUE(IsOverlayShown());

    server.Listen();
    ASSERT_TRUE(WaitUntilConnected(true));
    // There was no earlier connection or sign-in to resume, so connecting sends nothing.
    EXPECT_FALSE(Zarn_PlayerData::NeedReConnection);
    EXPECT_TRUE(server.Drain().empty());
}

TEST_F(ConnectionTest, AReconnectionInTrainingSignsInAfterIt) {
    SignIn();
    Settings::SetInt(SettingKey::kTrainingMode, 1);
    ASSERT_TRUE(IsConnected());
    server.HangUp();
    // The loss has to be seen first. Waiting for true alone could succeed at once on the old
    // connection.
    ASSERT_TRUE(WaitUntilConnected(false) && WaitUntilConnected(true));
    EXPECT_TRUE(server.Drain().empty());
    Settings::SetInt(SettingKey::kTrainingMode, 0);
    // The reconnection is held back during training, not dropped: it goes out once the mode is
    // off.
    Step(2);
    EXPECT_EQ(server.DrainTypes(), std::vector{EPacketType::ReConnectionPacket});
}

// The least a scene needs: it reports itself as loaded and leaves its type to be set by the test.
struct TitleScreen : BaseScene {
    void Clear() override {}
    float Progress() const override { return 1; }
    bool IsDone() const override { return true; }
};

// The server would answer a reconnection there by sending the player to the lobby, past the tutorial's choice and
// perhaps without the account's data.
TEST_F(ConnectionTest, OnTheTitleScreenAReconnectionSignsInAgain) {
    SignIn();
    SceneObject::Create("Title")->Add<TitleScreen>()->SceneType = Define::Scene::Title;
    ASSERT_TRUE(IsConnected());
    server.HangUp();
    ASSERT_TRUE(WaitUntilConnected(false) && WaitUntilConnected(true));
    Step();
    EXPECT_FALSE(Zarn_PlayerData::NeedReConnection);
    EXPECT_EQ(server.DrainTypes(), std::vector{EPacketType::SignInPacket});
}

TEST_F(ConnectionTest, AGoodbyeOrAnOversizedFrameEndsTheConnection) {
    for (const Bytes& ending : {MakeFrame(EPacketType::DisConnectedPacket), Bytes(8000, 'x')}) {
        ASSERT_TRUE(WaitUntilConnected(true));
        heard.clear();
        // All three parts travel in one send, so "after" is already on its way when the ending is
        // met and must still be ignored.
        server.Send(Joined({MakeFrame(kProbe, 0, "before"), ending, MakeFrame(kProbe, 0, "after")}));
        EXPECT_EQ(server.Receive(), std::nullopt);
        EXPECT_FALSE(IsConnected());
        // At one frame per step, three steps would be enough for "after" to show up.
        Step(3);
        EXPECT_EQ(heard, std::vector<std::string>{"Zarnbefore"});
    }
}

TEST_F(ConnectionTest, SendingToAClosedPeerRaisesNoSignal) {
    ASSERT_TRUE(IsConnected());
    server.StopListening();
    // The first send to a closed peer usually succeeds, and later ones fail. By default such a
    // failure raises SIGPIPE, which would end the whole test process.
    for (int i = 0; i < 200; ++i) PacketTransmission::SendAdsWatch();
    EXPECT_TRUE(WaitUntilConnected(false));
}

TEST_F(ConnectionTest, AHostThatDoesNotAnswerNeverHoldsUpAFrame) {
    // A listener whose backlog is full lets further attempts go unanswered.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int listener = socket(AF_INET, SOCK_STREAM, 0), filler = socket(AF_INET, SOCK_STREAM, 0);
    // The order matters: binding to port 0 lets the system choose a port, getsockname then reads
    // it back into address, and only then can the filler connect there and take up the backlog.
    ASSERT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 0) == 0 &&
                getsockname(listener, generic, &size) == 0 && connect(filler, generic, size) == 0);
    Configuration::Get().serverPort = ntohs(address.sin_port);

    const LogRecorder log;
    EXPECT_FALSE(IsConnected());
    int frames = 0;
    EXPECT_TRUE(StepUntilInRealTime([&] { return ++frames > 0 && log.Count("timed out") > 0; }));
    // Had connecting blocked the caller, hardly any frames would have passed before the timeout
    // was logged.
    EXPECT_GT(frames, 10);
    close(filler);
    close(listener);
}

TEST_F(ConnectionTest, QuittingSaysGoodbyeAndThenCloses) {
    ASSERT_TRUE(IsConnected());
    Deliver(EPacketType::ApplicationQuitPacket);
    EXPECT_TRUE(Application::IsQuitting());
    Restart(DefaultOptions());
    // The goodbye must arrive before the close, so it is read first, and the empty result after it
    // stands for the closed connection.
    EXPECT_EQ(server.Receive(), Hex("4D 00000000 0F000000 0E '<EOF>'"));
    EXPECT_EQ(server.Receive(), std::nullopt);
}

}  // namespace
