// What differs from one installation to the next. content/data/Configuration.json has the defaults, and a
// configuration.json in the data folder replaces the members that it names.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/Asset.h"
#include "foundation/Common.h"
#include "wire/Protocol.h"

class Configuration : public DataAsset {
public:
    static void Describe(Description<Configuration>& type);
    // Read on the first use with each Engine.
    static Configuration& Get();

    std::string tableKey;
    // An IPv4 address.
    std::string serverAddress;
    int serverPort = SocketInfo::Port;
    // These three may be empty: the device's clock is used, and nothing is downloaded.
    std::string webTimeAddress;
    std::string contentAddress;
    std::string assetBundleAddress;
    // The ad services' identifiers and keys, by name.
    std::map<std::string, std::string> ads;

    // "address" or "address:port". False, and nothing changes, for anything else.
    [[nodiscard]] bool SetServer(std::string_view endpoint);
    bool IsServerOnLoopback() const;
    // A server on this machine needs no internet.
    bool IsInternetReachable() const;

private:
    void ReadServer(const std::string& endpoint);
    void ReadAds(const std::map<std::string, std::string>& values);
    void ApplyOverrides();

    bool hasOverridesApplied_ = false;
};
