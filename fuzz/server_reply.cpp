// Any byte string read as a server reply: no crash, and the applied variables stay in range.
#include "fuzz/server_reply_body.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadOneServerReply(data, size);
    return 0;
}
