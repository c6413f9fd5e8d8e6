// The server behind real sockets: on a thread, and as a program of its own.
#include <arpa/inet.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "ServerTest.h"
#include "server/host/TcpServer.h"

namespace {

// A blocking client. Its receive timeout of 20 seconds turns a silent server into a failed test
// instead of one that hangs.
class Socket {
public:
    explicit Socket(int port) {
        const timeval patience{20, 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    Socket(const Socket&) = delete;
    ~Socket() { close(socket_); }

    // MSG_NOSIGNAL makes a write to a closed connection return an error; without it, SIGPIPE would
    // end the test program.
    bool Send(ByteView bytes) const { return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }

    // Skips other frames. Nothing once the server has closed the connection.
    std::optional<Bytes> Await(int type) {
        for (;;) {
            // One read can bring several frames or a part of one, so complete frames are used up
            // before the next recv. Skipped frames are gone, so types must be awaited in the order
            // they arrive.
            while (auto frame = splitter_.Next()) {
                if (TypeOf(*frame) == type) return frame;
            }
            std::array<std::uint8_t, 4096> received{};
            const ssize_t size = recv(socket_, received.data(), received.size(), 0);
            // Only a timeout is a failure. A size of 0 is an orderly close, and other errors, such
            // as a reset, count as closed too.
            EXPECT_FALSE(size < 0 && errno == EAGAIN) << "message " << type << " never came";
            if (size <= 0) return std::nullopt;
            splitter_.Append(ByteView(received).first(size));
        }
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    FrameSplitter splitter_;
};

// Runs the server as a child process. The constructor returns once the child has printed its port,
// so a client can connect right away.
class Program {
public:
    explicit Program(const std::string& databaseFile) {
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        process_ = fork();
        if (process_ == 0) {
            dup2(output[1], STDOUT_FILENO);
            // Port 0 lets the system pick a free one. execl returns only if it fails, and _exit
            // then ends the child without running the test program's own cleanup.
            execl(ZARN_SERVER_PROGRAM, "zarn-server", "--listen", "127.0.0.1:0", "--db", databaseFile.c_str(),
                  "--quiet", "--set", "newAccount.gold=100000", nullptr);
            _exit(127);
        }
        // While the parent held this end open, a child that died without a word would leave fscanf
        // waiting forever.
        close(output[1]);
        FILE* lines = fdopen(output[0], "r");
        EXPECT_EQ(fscanf(lines, "Listening on 127.0.0.1:%d", &port), 1);
        fclose(lines);
    }
    Program(const Program&) = delete;
    ~Program() {
        if (process_ > 0) Stop(SIGKILL);
    }

    // Gives the wait status.
    int Stop(int signal) {
        int status = 0;
        kill(process_, signal);
        waitpid(process_, &status, 0);
        // Keeps the destructor from signalling a process that has been reaped, whose number the
        // system may have given away.
        process_ = 0;
        return status;
    }

    int port = 0;

private:
    pid_t process_ = 0;
};

using SocketTest = ServerTest;

TEST_F(SocketTest, ServesOthersWhileClientsBreakOffTalkNonsenseOrStopReading) {
    // Long enough that no match starts while the players are queued.
    settings.waits.matching = Seconds(1000);
    const TcpServer server({settings});
    EXPECT_THROW(TcpServer({.settings = settings, .port = server.Port()}), AddressInUse);

    Socket ann(server.Port());
    // One byte at a time, so the server has to put the frame together from many reads.
    for (std::uint8_t byte : Frame(9, "ann", "Ann", kClientTime)) ann.Send({&byte, 1});
    ann.Send(Frame(30, 0, 0));
    ASSERT_TRUE(ann.Await(29));
    {
        // The end of this scope closes Bob's socket while he is queued, with no message to say
        // that he leaves.
        const Socket bob(server.Port());
        bob.Send(Frame(9, "bob", "Bob", kClientTime));
        bob.Send(Frame(30, 0, 0));
        EXPECT_EQ(FrameReader(ann.Await(29).value()).Int(), 2);
    }
    EXPECT_EQ(FrameReader(ann.Await(29).value()).Int(), 1);

    Socket babbler(server.Port());
    babbler.Send(Bytes(20'000, 77));
    // The type does not matter: nothing is returned only if the connection closes, as silence
    // would fail in Await.
    EXPECT_FALSE(babbler.Await(8));

    const Socket deaf(server.Port());
    deaf.Send(Frame(9, "deaf", "Deaf", kClientTime));
    // This client never reads, so its answers pile up. The server has to close the connection
    // before the loop reaches its limit.
    int requests = 0;
    while (requests < 100'000 && deaf.Send(Frame(6, "deaf", kClientTime)) && deaf.Send(Frame(77))) ++requests;
    EXPECT_LT(requests, 100'000);

    ann.Send(Frame(32));
    EXPECT_TRUE(ann.Await(32));
}

TEST_F(SocketTest, AKilledServerLosesNoPurchaseThatItAnswered) {
    constexpr int kPrice = 40, kRequests = 300;
    const TemporaryFolder folder;
    const std::string file = folder.path / "accounts.db";
    int answered = 0;
    {
        Program program(file);
        Socket ann(program.port);
        ann.Send(Frame(9, "ann", "Ann", kClientTime));
        // All 300 purchases cost 12,000 of the 100,000 gold, so none fails for want of it. Every
        // second one of the first 40 waits for an answer, which makes the 20 asserted below; the
        // rest are sent without waiting, so that the kill can fall among them.
        for (int request = 0; request < kRequests; ++request) {
            ann.Send(Frame(60, kPrice, 1));
            if (request % 2 == 1 && request < 40) answered += ann.Await(60).has_value();
        }
        // Answers sent before the kill can still be read, and they count as well.
        program.Stop(SIGKILL);
        while (ann.Await(60)) ++answered;
    }
    ASSERT_GE(answered, 20);

    Program program(file);
    Socket ann(program.port);
    ann.Send(Frame(6, "ann", kClientTime));
    const Bytes answer = ann.Await(7).value();
    FrameReader account(answer);
    account.Text();
    // A new account has 5 batteries and each purchase adds one. More may be stored than were
    // answered, but the gold must match exactly: 100 bought leave 96,000.
    const int bought = account.Int() - 5;
    EXPECT_GE(bought, answered);
    EXPECT_EQ(account.Int(), 100'000 - bought * kPrice);
    // A wait status of 0 means that the program ended by itself with code 0 and was not killed by
    // the signal.
    EXPECT_EQ(program.Stop(SIGTERM), 0);
}

}  // namespace
