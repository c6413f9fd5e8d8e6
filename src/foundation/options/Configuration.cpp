/*
 * Loads the shared configuration asset and, on its first use, lays the data folder's
 * configuration.json over it. Both sources are read through the fields that Describe names, so a
 * server endpoint passes the same check in each: ReadServer hands it to SetServer and turns a
 * refusal into a ContentError.
 */
#include "foundation/options/Configuration.h"

#include <arpa/inet.h>

#include <charconv>

#include "engine/content/Description.h"
#include "engine/platform/Application.h"
#include "engine/storage/Files.h"

namespace {

constexpr int kLastPort = 65535;

bool IsIpv4Address(const std::string& text) {
    in_addr address{};
    // inet_pton gives 1 only for four complete dotted numbers, so "127.1" and host names are
    // refused.
    return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

}  // namespace

REGISTER_TYPE(Configuration, DataAsset);
void Configuration::Describe(Description<Configuration>& type) {
    type.Field("tableKey", &Configuration::tableKey)
        .Field("server", &Configuration::ReadServer)
        .Field("webTimeAddress", &Configuration::webTimeAddress)
        .Field("contentAddress", &Configuration::contentAddress)
        .Field("assetBundleAddress", &Configuration::assetBundleAddress)
        .Field("ads", &Configuration::ReadAds);
}

Configuration& Configuration::Get() {
    const Ref<Configuration> configuration = Content::Load<Configuration>("data/Configuration");
    // The flag is set before the overrides run, so a file that fails is not tried again, and a
    // later SetServer is not overwritten by the next Get.
    if (!std::exchange(configuration->hasOverridesApplied_, true)) configuration->ApplyOverrides();
    return *configuration;
}

bool Configuration::SetServer(std::string_view endpoint) {
    const std::size_t colon = endpoint.find(':');
    // Without a colon, find gives npos and the whole text is the address.
    std::string address(endpoint.substr(0, colon));
    if (address == SocketInfo::Dns) address = "127.0.0.1";

    int port = SocketInfo::Port;
    if (colon != std::string_view::npos) {
        const char* end = endpoint.data() + endpoint.size();
        const std::from_chars_result read = std::from_chars(endpoint.data() + colon + 1, end, port);
        if (read.ec != std::errc() || read.ptr != end) return false;
    }
    if (!IsIpv4Address(address) || port < 1 || port > kLastPort) return false;

    serverAddress = address;
    serverPort = port;
    return true;
}

bool Configuration::IsServerOnLoopback() const {
    return serverAddress.starts_with("127.");
}

bool Configuration::IsInternetReachable() const {
    return IsServerOnLoopback() || Application::IsNetworkReachable();
}

void Configuration::ReadServer(const std::string& endpoint) {
    if (!SetServer(endpoint)) throw ContentError("expected an IPv4 address with an optional port, not " + endpoint);
}

void Configuration::ReadAds(const std::map<std::string, std::string>& values) {
    // Merges by key, so an override that names one ad entry keeps the others from the defaults.
    for (const auto& [key, value] : values) ads[key] = value;
}

void Configuration::ApplyOverrides() {
    // With an empty folder, the path would point to the root of the file system.
    if (Application::DataFolder().empty()) return;
    const std::string path = Application::DataFolder() + "/configuration.json";
    const std::optional<std::string> text = Files::Read(path);
    if (!text) return;
    try {
        TypeInfo::Find(typeid(Configuration))->ReadFields(static_cast<Object*>(this), Json::Parse(*text), nullptr);
    } catch (const ContentError& error) {
        Log::Error("{}: {}", path, error.what());
    }
}
