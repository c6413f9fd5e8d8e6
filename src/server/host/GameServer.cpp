/*
 * Takes a connection's bytes, cuts them into frames and hands these to the router one after
 * another. A malformed frame ends the connection, while a database error costs only the message
 * that met it. Connect, Receive and Disconnect follow a connection's life, and Update drives what
 * depends on time.
 */
#include "server/host/GameServer.h"

#include "server/core/Log.h"

namespace server {
namespace {

// The client finds frames by their end alone. Here the head must agree, or the stream cannot be trusted.
void CheckHead(ByteView frame) {
    if (frame[0] != PacketInfo::PacketStartNumber ||
        ByteConverter::ToInt(frame, PacketInfo::PacketSizePosition) != std::ssize(frame)) {
        throw FrameError("a frame's head does not fit it");
    }
}

}  // namespace

GameServer::GameServer(Settings settings, const std::string& databaseFile, const Clock& clock)
    : settings_(std::move(settings)),
      database_(databaseFile),
      accounts_(database_, settings_, clock),
      context_{settings_, clock, accounts_, std::mt19937(settings_.seed ? settings_.seed : std::random_device()())} {}

ConnectionId GameServer::Connect(Sender sender) {
    return context_.sessions.Open(std::move(sender));
}

bool GameServer::Receive(ConnectionId connection, ByteView bytes) {
    Session* session = context_.sessions.Find(connection);
    if (!session) return false;
    bool isOpen = true;
    try {
        session->splitter.Append(bytes);
        // One read may bring several frames or none that is complete. The farewell ends the loop,
        // so frames behind it are not handled.
        while (isOpen) {
            const std::optional<Bytes> frame = session->splitter.Next();
            if (!frame) break;
            isOpen = Handle(*session, *frame);
        }
    } catch (const FrameError& error) {
        Log::Warning("Connection {} is closed: {}", connection, error.what());
        ++context_.statistics.malformedFrames;
        isOpen = false;
    }
    // Disconnect destroys the session together with its splitter, so it has to wait until the loop
    // has finished with both.
    if (!isOpen) Disconnect(connection);
    return isOpen;
}

bool GameServer::Handle(Session& session, ByteView frame) {
    FrameReader reader(frame);
    CheckHead(frame);
    if (reader.Type() == EPacketType::DisConnectedPacket) {
        signIn_.SignOut(session);
        return false;
    }
    const int type = static_cast<int>(reader.Type());
    try {
        context_.router.Dispatch(session, reader);
    } catch (const DatabaseError& error) {
        Log::Error("Message {} goes unanswered: {}", type, error.what());
    } catch (const FrameError& error) {
        // Adds the message type for the log. Receive catches the error and closes the connection.
        throw FrameError(fmt::format("message {}: {}", type, error.what()));
    }
    return true;
}

void GameServer::Disconnect(ConnectionId connection) {
    // A lost connection keeps its seat in a match. After a farewell the account is cleared
    // already, and this call does nothing.
    if (Session* session = context_.sessions.Find(connection)) signIn_.LoseConnection(*session);
    context_.sessions.Close(connection);
}

void GameServer::Update() {
    rooms_.Update();
    matchmaker_.Update();
    matches_.Update();
}

}  // namespace server
