// Test and benchmark executables find the data, the game and their output folder through paths
// relative to their own folder (so that two clones of the repository compile the same objects and
// share the compiler cache). ctest already starts each one in its folder; this makes a run started
// from anywhere else behave the same, before any other static initialiser runs.
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

__attribute__((constructor(101))) void StartInOwnFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        std::filesystem::current_path(self.parent_path(), error);
    if (error)
        std::fprintf(stderr, "cannot start in the executable's own folder: %s\n", error.message().c_str());
}

} // namespace
