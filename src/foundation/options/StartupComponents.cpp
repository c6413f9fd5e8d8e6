/*
 * Holds independent components that the engine drives through their wake, start and quit hooks.
 * They share no state with one another: what they need comes from the managers, the configuration
 * or the client socket.
 */
#include "foundation/options/StartupComponents.h"

#include "engine/content/Description.h"
#include "engine/net/Http.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/Configuration.h"
#include "network/ClientSocketModule.h"
#include "network/PacketTransmission.h"

REGISTER_TYPE(StartupManager, Component);

void StartupManager::OnStart() {
    StartRoutine(WaitForTranslations());
}

Routine StartupManager::WaitForTranslations() {
    co_await WaitUntil([] { return Managers::Localization().GetIsReady(); });
}

REGISTER_TYPE(Util_Fade, Component);
void Util_Fade::Describe(Description<Util_Fade>& type) {
    type.Field("waitTime", &Util_Fade::waitTime).Field("fadeSpeed", &Util_Fade::fadeSpeed);
}

void Util_Fade::OnWake() {
    const int width = static_cast<int>(Application::ScreenSize().x);
    // The integer division comes first, so the height is a multiple of 9: a width of 1920 gives
    // 1080, but 1366 gives 85 * 9 = 765.
    const int height = width / 16 * 9;
    Application::SetScreenSize(Vector2(width, height));
}

REGISTER_TYPE(ApplicationEnd, Component);

void ApplicationEnd::OnApplicationQuit() {
    // Without a connection there is nobody to tell. Otherwise the packet has to go out before
    // Close, which ends the connection it travels on.
    if (!ClientSocketModule::Existing()) return;
    PacketTransmission::SendDisConnectedPacket();
    ClientSocketModule::Close();
}

REGISTER_TYPE(Zarn_ClientSetupManager, Component);
void Zarn_ClientSetupManager::Describe(Description<Zarn_ClientSetupManager>& type) {
    type.Field("serverOn", &Zarn_ClientSetupManager::serverOn);
}

REGISTER_TYPE(Zarn_AssetBundleDownloader, Component);

void Zarn_AssetBundleDownloader::OnStart() {
    constexpr float kTimeoutSeconds = 60;
    const std::string& address = Configuration::Get().assetBundleAddress;
    if (address.empty()) return;
    // The bundle stays empty until the reply arrives, and also after a failure.
    Http::Get(address, kTimeoutSeconds).Then(this, [this](const HttpResponse& response) {
        if (response.Succeeded()) {
            bundle = response.body;
        } else {
            // A request can fail without an error text, when the server answers with a failing
            // status; the status is then logged instead.
            Log::Info("{}", response.error.empty() ? fmt::format("HTTP status {}", response.status) : response.error);
        }
    });
}
