// The server-reply fuzz target's body, run in the suite on its corpus and a fixed count of
// seeded mutations of it (the fuzz preset explores further).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/server_reply_body.h"

namespace {

// Each file becomes one seed, read in binary so that no byte is translated. The directory's
// listing order is unspecified, so the same random index can pick a different seed on another
// machine.
std::vector<std::string> Corpus() {
    std::vector<std::string> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BRAKKEL_SOURCE_DIR) / "fuzz/corpus/server_reply")) {
        std::ifstream in(entry.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return seeds;
}

TEST(ServerReplyFuzz, CorpusAndSeededMutationsReadSafely) {
    const std::vector<std::string> seeds = Corpus();
    // A missing corpus would otherwise pass almost unnoticed, and an empty one would make the
    // modulo below divide by zero.
    ASSERT_GE(seeds.size(), 5u);
    std::mt19937 random(20261228u);
    constexpr int kMutations = 4000;
    static const char kAlphabet[] = "{}[]\":,-.0123456789eE truefalsnul\\\x00\xff";
    // The explicit length keeps the embedded NUL byte in the alphabet and drops only the
    // terminator; construction from the bare pointer would stop at that NUL and lose 0xff too.
    const std::string alphabet(kAlphabet, sizeof(kAlphabet) - 1);
    for (int i = 0; i < kMutations; ++i) {
        std::string input = seeds[random() % seeds.size()];
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < edits; ++e) {
            // The position may equal the size: for 3 bytes it is 0 to 3, where 3 lets an insert
            // append, while erase and overwrite skip it.
            const std::size_t at = input.empty() ? 0 : random() % (input.size() + 1);
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0: input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), c); break;
                case 1: if (at < input.size()) input.erase(at, 1); break;
                default: if (at < input.size()) input[at] = c; break;
            }
        }
        ReadOneServerReply(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    for (const std::string& seed : seeds) {
        ReadOneServerReply(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
    }
    engine::Log::SetPrintEnabled(true);
}

}  // namespace
