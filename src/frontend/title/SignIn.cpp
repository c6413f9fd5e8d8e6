/*
 * Turns an account of a sign-in service into the sign-in message for the game server. Every
 * successful path ends in SendWhenConnected, with an e-mail address or a user ID as the token.
 * That routine waits for the connection, records type and token in the player data, sends the
 * message and starts the login screen's time limit. PrepareServices has to activate a client, or
 * the games service path waits on, and SignOut relies on the recorded type.
 */
#include "frontend/title/SignIn.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/SecureStore.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/title/LoginScene_UI.h"
#include "frontend/title/SignInServices.h"
#include "network/ClientSocketModule.h"
#include "network/PacketTransmission.h"

namespace SignIn {
namespace {

// A message sent without a connection is lost, and the player would wait for its answer for ever.
Routine SendWhenConnected(LoginType type, std::string token) {
    co_await WaitUntil([] { return ClientSocketModule::Instance()->IsConnected(); });
    // Recorded before the message goes out, because the answer may lead to a sign-up, which reads
    // the token from here, and a timeout calls SignOut, which reads the type.
    Zarn_PlayerData::instance->SetLoginType(type);
    Zarn_PlayerData::instance->userToken = token;
    PacketTransmission::SendSignInPacket(token);
    if (const Ref<LoginScene_UI> screen = Scenes::FindFirst<LoginScene_UI>()) screen->AwaitAnswer();
}

Routine GoogleLoginProgress(Ref<Component> owner, OnFailed onFailed) {
    co_await WaitUntil([] { return static_cast<bool>(GamesServicesClient::active); });
    // The callback keeps this client, so the e-mail address comes from the one that authenticated,
    // even if another has become active meanwhile.
    const Ref<GamesServicesClient> client = GamesServicesClient::active;
    if (client->IsAuthenticated()) {
        Log::Info("The games service is signed in already");
        // Or the next try would end here too.
        client->SignOut();
        onFailed();
        co_return;
    }
    client->Authenticate(owner, [owner, client, onFailed](bool success) {
        if (success) {
            owner->StartRoutine(SendWhenConnected(LoginType::Google, client->Email()));
            return;
        }
        Log::Warning("The games service refused the sign-in");
        onFailed();
    });
}

// The platform's answer to a sign-in.
void OnLogin(Ref<Component> owner, const OnFailed& onFailed, const PlatformAccountClient::UserId& result) {
    if (result.error) {
        Log::Info("Errors occurred: {}", *result.error);
        return onFailed();
    }
    // A failed store is only logged. The current sign-in has its ID at hand; just the automatic
    // one of a later start depends on the stored copy.
    if (!SecureStore::Set(SettingKey::kAppleSignIn, result.value)) Log::Warning("The user ID could not be stored");
    owner->StartRoutine(SendWhenConnected(LoginType::Apple, result.value));
}

Ref<PlatformAccountClient> PlatformAccounts() {
    return Scenes::FindFirst<PlatformAccountClient>();
}

}  // namespace

LoginType StoredType() {
    return static_cast<LoginType>(Settings::GetInt(SettingKey::kLoginType));
}

void PrepareServices() {
    // Used without a check, so the scene has to hold a client by the time this is called.
    const Ref<GamesServicesClient> client = Scenes::FindFirst<GamesServicesClient>();
    client->Configure({.requestIdToken = true, .requestEmail = true});
    client->Activate();
}

void WithGamesServices(Ref<Component> owner, OnFailed onFailed) {
    owner->StartRoutine(GoogleLoginProgress(owner, std::move(onFailed)));
}

void WithPlatformAccount(Ref<Component> owner, OnFailed onFailed) {
    PlatformAccounts()->Login(owner,
                              [owner, onFailed = std::move(onFailed)](const PlatformAccountClient::UserId& result) {
                                  OnLogin(owner, onFailed, result);
                              });
}

void WithStoredPlatformAccount(Ref<Component> owner, OnFailed onFailed) {
    const std::optional<std::string> userId = SecureStore::Get(SettingKey::kAppleSignIn);
    if (!userId) {
        Log::Error("No user ID is stored for the platform account");
        // Called before this function returns, unlike the failures in the answer below, so the
        // caller has to be ready for it at once.
        return onFailed();
    }
    Log::Info("Checking the stored platform account");
    const auto onAnswer = [owner, onFailed = std::move(onFailed),
                           userId](const PlatformAccountClient::Credential& state) {
        // An error and any state other than Authorized count alike as a failure; without an error
        // text, the log takes the fixed words.
        if (state.error || state.value != PlatformAccountClient::CredentialState::Authorized) {
            Log::Info("{}", state.error.value_or("NotFound or Revoked"));
            return onFailed();
        }
        Log::Info("Authorized");
        owner->StartRoutine(SendWhenConnected(LoginType::Apple, *userId));
    };
    PlatformAccounts()->GetCredentialState(*userId, owner, onAnswer);
}

void SignOut() {
    const bool usesGamesServices = Zarn_PlayerData::instance->LoginType() == LoginType::Google;
    // For other login types there is no service to leave. The player data is not touched here; a
    // caller that wants it gone clears it afterwards.
    if (usesGamesServices && GamesServicesClient::active) GamesServicesClient::active->SignOut();
    Log::Info("Logout");
}

}  // namespace SignIn
