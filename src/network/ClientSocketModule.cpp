/*
 * Drives the socket from frame updates: waking starts an attempt to connect, later frames give a
 * pending attempt a little more time, and a connected socket gets its receive callback. That
 * callback files frames in CommunicationWaitQueue, and the fixed step takes one out and passes it
 * to the Packet object of its type. A null clientSocket_ means that there is neither a connection
 * nor an attempt; the periodic check in OnUpdate starts again from that state. Outgoing frames
 * come in through the static Send, which holds them back during offline play.
 */
#include "network/ClientSocketModule.h"

#include "engine/content/Description.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/Configuration.h"
#include "foundation/options/MatchMode.h"
#include "foundation/ui/Zarn_DontDestroyPanel.h"
#include "network/CommunicationWaitQueue.h"
#include "network/Packet.h"
#include "network/PacketTransmission.h"
#include "network/ServerSocket.h"
#include "wire/ExClass.h"
#include "wire/FrameWriter.h"

namespace {

// How long a frame waits for the server to accept. An attempt that needs longer goes on over the following frames.
constexpr std::chrono::milliseconds kPatienceAtStart{1000};
constexpr std::chrono::milliseconds kPatiencePerFrame{2};

// An unfinished tutorial counts as offline only in the game scene, so a new player's messages from
// other scenes still go out.
bool IsPlayingOffline() {
    return MatchMode::IsTraining() ||
           (!MatchMode::IsTutorialDone() && Managers::Scene().CurrentSceneType() == Define::Scene::GameScene);
}

void ShowOverlay(NetworkErrorType type) {
    if (Zarn_DontDestroyPanel::S) Zarn_DontDestroyPanel::S->NetworkErrorHandle(type);
}

void LogFailure(std::string_view operation, const std::exception& error) {
    Log::Info("{}", operation);
    Log::Info("e.Message : {}", error.what());
}

}  // namespace

REGISTER_TYPE(ClientSocketModule, Component);

ClientSocketModule::ClientSocketModule() = default;
ClientSocketModule::~ClientSocketModule() = default;

// The frame is finished and logged before the offline test, so the log also lists messages that
// are then held back.
void ClientSocketModule::Send(FrameWriter& frame) {
    const ByteView bytes = frame.Finish();
    Log::Info("Send : {} : {}", EnumName(frame.Type()), DateTime::Now().ToString());
    if (frame.Type() != EPacketType::InternetConnectionCheckPacket && IsPlayingOffline()) return;
    if (const Ref<ClientSocketModule> connection = Instance()) connection->Transmit(bytes);
}

void ClientSocketModule::Close() {
    if (const Ref<ClientSocketModule> connection = Existing()) connection->CloseSocket();
}

// A pending attempt has a socket too, so a non-null pointer alone does not mean connected.
bool ClientSocketModule::IsConnected() const {
    return clientSocket_ && clientSocket_->CurrentState() == ServerSocket::State::Connected;
}

Traffic ClientSocketModule::TrafficSoFar() const {
    return clientSocket_ ? clientSocket_->TrafficSoFar() : Traffic{};
}

// The type number comes from the frame, so it is range-checked before it indexes the table. A type
// without a class has a null entry and is skipped.
void ClientSocketModule::Classify(ByteView frame) {
    try {
        FrameReader reader(frame);
        Log::Info("PacketType : {}", EnumName(reader.Type()));
        const int number = static_cast<int>(reader.Type());
        if (number >= 0 && number < kPacketTypeCount && packetToClass_[number]) packetToClass_[number]->UnPack(reader);
    } catch (const FrameError& error) {
        Log::Warning("Rejected a frame: {}", error.what());
    }
}

// The first frame's size field tells where the next one begins: with 12 there, the rest starts at
// byte 12.
void ClientSocketModule::ProcessChainedPacket(ByteView buffer) {
    const int firstSize = ByteConverter::ToInt(buffer, PacketInfo::PacketSizePosition);
    CommunicationWaitQueue::Instance().EnqueuePacket(ExClass::SubArray(buffer, firstSize));
}

// The clamp keeps subspan in range: -5 clears the whole buffer, and MaxSizeOfPacket clears
// nothing.
void ClientSocketModule::ClearContentBuffer(int start) {
    ExClass::Clear(ByteSpan(contentBuffer_).subspan(std::clamp(start, 0, SocketInfo::MaxSizeOfPacket)));
}

// The handlers are made before any frame can arrive. If the server has not accepted within the
// patience, Receive is left to OnReconnected.
void ClientSocketModule::OnWake() {
    CreatePacketClasses();
    Zarn_PlayerData::NeedReConnection = false;
    if (InitializeIpEndPoint() && Connect(kPatienceAtStart)) Receive();
}

// The socket goes first, so that its frames do not land in a queue that has just been cleared.
void ClientSocketModule::OnDestroy() {
    clientSocket_.reset();
    CommunicationWaitQueue::Instance().Reset();
}

void ClientSocketModule::OnFixedUpdate() {
    // The queue's lock is released before the handler runs, so a handler may itself call the
    // queue.
    if (const std::optional<Bytes> frame = CommunicationWaitQueue::Instance().DequeuePacket()) Classify(*frame);
}

void ClientSocketModule::OnUpdate() {
    if (clientSocket_ && clientSocket_->CurrentState() == ServerSocket::State::Lost) CloseSocket();

    const auto isConnecting = [this] {
        return clientSocket_ && clientSocket_->CurrentState() == ServerSocket::State::Connecting;
    };
    // The count stands still during an attempt, so a slow one is not replaced by another.
    if (!isConnecting() && ++socketConnectionCheckCount_ >= socketConnectionCheck) CheckOrReconnect();
    if (isConnecting() && Connect(kPatiencePerFrame)) OnReconnected();

    // Send would drop the message during an offline match, so it waits for the end of that.
    if (owesReconnectionMessage_ && IsConnected() && !IsPlayingOffline()) {
        // Cleared before sending: if the send fails and closes the socket, the next reconnection
        // sets it again.
        owesReconnectionMessage_ = false;
        ComeBack();
    }
}

void ClientSocketModule::ComeBack() const {
    const std::string token = Zarn_PlayerData::instance->userToken;
    // The title screen has no match to go back to, and the account's data may have been cut off on its way. The
    // server's answer to a reconnection would lead to the lobby: sign in afresh instead.
    if (Managers::Scene().CurrentSceneType() == Define::Scene::Title)
        return PacketTransmission::SendSignInPacket(token);
    // Set before the request goes out, because the answer arrives on another thread and must pass
    // the queue without an order check.
    Zarn_PlayerData::NeedReConnection = true;
    PacketTransmission::SendReconnectionPacket(token);
}

void ClientSocketModule::CreatePacketClasses() {
    for (int number = 0; number < kPacketTypeCount; ++number)
        packetToClass_[number] = Packet::Make(static_cast<EPacketType>(number));
}

bool ClientSocketModule::InitializeIpEndPoint() {
    try {
        const Configuration& configuration = Configuration::Get();
        clientSocket_ = std::make_unique<ServerSocket>(configuration.serverAddress, configuration.serverPort);
        return true;
    } catch (const std::system_error& error) {
        LogFailure("InitializeIpEndPoint", error);
        return false;
    }
}

// Needs a socket. Running out of patience keeps it for the next frame, while an error discards it,
// so that CheckOrReconnect can build a new one.
bool ClientSocketModule::Connect(std::chrono::milliseconds patience) {
    try {
        clientSocket_->WaitForConnection(patience);
    } catch (const std::system_error& error) {
        LogFailure("Socket.Connect", error);
        clientSocket_.reset();
    }
    return IsConnected();
}

void ClientSocketModule::Receive() {
    // The callback runs on the receive thread, so it touches nothing but the locked queue.
    clientSocket_->StartReceiving(
        [](Bytes frame) { CommunicationWaitQueue::Instance().EnqueuePacket(std::move(frame)); });
}

void ClientSocketModule::CheckOrReconnect() {
    socketConnectionCheckCount_ = 0;
    if (clientSocket_) return PacketTransmission::SendInternetConnectionCheckPacket();
    ShowOverlay(NetworkErrorType::InternetInstable);
    // The result can be ignored: after a failure the socket is still null, and the next check
    // tries again.
    InitializeIpEndPoint();
}

void ClientSocketModule::OnReconnected() {
    ShowOverlay(NetworkErrorType::Resolved);
    // Before the sign-in there is nothing to come back to, and no answer would ever clear NeedReConnection.
    owesReconnectionMessage_ = Zarn_PlayerData::instance && !Zarn_PlayerData::instance->userToken.empty();
    Receive();
    PacketTransmission::SendInternetConnectionCheckPacket();
}

void ClientSocketModule::Transmit(ByteView frame) {
    if (!IsConnected()) return Log::Info("Instance.clientSocket == null");
    try {
        clientSocket_->Send(frame);
    } catch (const std::system_error& error) {
        LogFailure("Socket.Send", error);
        CloseSocket();
    }
}

void ClientSocketModule::CloseSocket() {
    if (!clientSocket_) return;
    // Read before the reset, while there is still a state. An attempt that never connected is not
    // announced as a disconnection; a lost connection is.
    const bool hadConnected = clientSocket_->CurrentState() != ServerSocket::State::Connecting;
    Log::Info("Socket Shutdown");
    clientSocket_.reset();
    Log::Info("Socket Close");
    if (hadConnected && Zarn_DontDestroyPanel::S) Zarn_DontDestroyPanel::S->OnDisconnected();
}
