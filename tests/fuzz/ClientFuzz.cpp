// The client under whatever the server may send, in the place that the build names: ZARN_FUZZ_PLACE is one of
// FuzzedClient::Place.
#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzedClient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made after the engine's own statics, so it goes before them.
    static FuzzedClient client(FuzzedClient::Place::ZARN_FUZZ_PLACE);
    client.Take({data, size});
    return 0;
}
