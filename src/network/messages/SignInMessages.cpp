// The server's answers to signing in and signing up.
#include "foundation/data/DBManager.h"
#include "foundation/managers/Managers.h"
#include "frontend/title/AccountPopups.h"
#include "frontend/title/LoginScene_UI.h"
#include "match/GameController.h"
#include "network/Packet.h"

namespace {

// Each call takes the next value from the frame, so these statements must stay in the order in
// which the server writes the fields.
UserData ReadUser(FrameReader& frame) {
    UserData user;
    user.nickname = frame.Text();
    user.battery = frame.Int();
    user.gold = frame.Int();
    user.diamond = frame.Int();
    // The rank points go no further than the log line, but they must still be read: level and exp
    // follow them in the frame and would otherwise get the wrong values.
    const int rankPoint = frame.Int();
    user.level = frame.Int();
    user.exp = frame.Int();
    Log::Info("Nickname : {}, Battery : {}, Gold : {}, Diamond : {}, RankPoint : {}, level : {}, Exp : {}",
              user.nickname, user.battery, user.gold, user.diamond, rankPoint, user.level, user.exp);
    return user;
}

// Both success packets end here. The old data is cleared before the new user is stored, and
// OnLoadedUserData runs only once userData is filled.
void BeginSession(UserData user, const char* errorWithoutScreen) {
    DBManager::instance->ClearDB();
    DBManager::instance->userData = std::move(user);
    DBManager::instance->OnLoadedUserData();
    // The screen comes last, so it finds the new user in place. The return ends the function here;
    // without a screen the user stays stored and only the error is logged.
    if (const Ref<LoginScene_UI> screen = Scenes::FindFirst<LoginScene_UI>()) return screen->OnSuccessSignIn();
    Log::Error("{}", errorWithoutScreen);
}

class SignInSuccessPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("SignInSuccessPacket Unpack");
        // Checked before ReadUser and BeginSession, so a running match keeps the user data it
        // already has.
        if (GameController::instance) return Log::Info("A sign-in during a match is ignored");
        BeginSession(ReadUser(frame), "Login Scene UI 없음 로드 안한거 같음");
    }
};
REGISTER_PACKET(SignInSuccessPacket);

// There is no account for the token.
class SignInFailPacket : public Packet {
    void UnPack(FrameReader& /*frame*/) override {
        if (const Ref<LoginScene_UI> screen = Scenes::FindFirst<LoginScene_UI>()) return screen->OnFailSignIn();
        Log::Error("SignInFail 패킷 처리 안됨 [LoginScene_UI 없음!!]");
    }
};
REGISTER_PACKET(SignInFailPacket);

class SignUpSuccessPacket : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("SignUpSuccessPacket Unpack");
        Log::Info("계정 생성에 성공하였음");
        BeginSession(ReadUser(frame), "Error LoginScene_UI 없음");
    }
};
REGISTER_PACKET(SignUpSuccessPacket);

class SignUpFailNicknameSamePacket : public Packet {
    void UnPack(FrameReader& /*frame*/) override {
        // An open login screen reports the taken name itself. Elsewhere the popup tells the
        // player, where SignInFailPacket would only log an error.
        if (const Ref<LoginScene_UI> screen = Scenes::FindFirst<LoginScene_UI>()) return screen->OnNicknameTaken();
        Managers::UI().ShowPopupUIAsync<DuplicateNickname_Popup>();
    }
};
REGISTER_PACKET(SignUpFailNicknameSamePacket);

// These are the client's to send; from the server they mean nothing.
class SignInPacket : public IgnoredPacket {};
REGISTER_PACKET(SignInPacket);
class SignUpPacket : public IgnoredPacket {};
REGISTER_PACKET(SignUpPacket);
class DeleteUserPacket : public IgnoredPacket {};
REGISTER_PACKET(DeleteUserPacket);

// Only the arrival is logged: the frame is left unread and no user data changes.
class UserDataForMovingLobbyPacket : public Packet {
    void UnPack(FrameReader& /*frame*/) override { Log::Info("UserDataForMovingLobbyPacket Unpack"); }
};
REGISTER_PACKET(UserDataForMovingLobbyPacket);

class GameUserInfoInitPacket : public Packet {
    void UnPack(FrameReader& /*frame*/) override { Log::Info("GameUserInfoInitPacket Unpack"); }
};
REGISTER_PACKET(GameUserInfoInitPacket);

}  // namespace
