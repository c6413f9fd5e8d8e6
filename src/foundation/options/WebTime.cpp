#include "foundation/options/WebTime.h"

#include "engine/net/Http.h"
#include "foundation/options/Configuration.h"

DateTime Zarn::Time::GetGoogleDateTime() {
    // The window stands still for this long when the host does not answer.
    constexpr float kTimeoutSeconds = 1;

    const std::string& address = Configuration::Get().webTimeAddress;
    if (address.empty()) return DateTime::Now();
    if (const std::optional<std::time_t> date = Http::GetNow(address, kTimeoutSeconds).date)
        return DateTime::Local(*date);
    Log::Warning("Error Get google server Time");
    return DateTime::Now();
}
