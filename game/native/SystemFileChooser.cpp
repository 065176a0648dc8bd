/*
 * Runs an external file dialog as a child process and collects the path it prints. Start finds the
 * program, connects its standard output to a pipe and hands the process and the read end to a new
 * object, whose thread runs Wait. That thread alone writes answer_ and sets finished_ last; Result
 * reads answer_ only after seeing that flag.
 */
#include "game/native/SystemFileChooser.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "engine/base/Log.h"

extern char** environ;

namespace game {
namespace {

struct Chooser {
    const char* program;
    std::vector<std::string> arguments;
};

// Fixed arguments only: nothing from outside goes into the command.
const std::array<Chooser, 2>& Choosers() {
    static const std::array<Chooser, 2> choosers{{
        {"zenity",
         {"--file-selection", "--title=Choose a photo", "--file-filter=Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG"}},
        {"kdialog", {"--title", "Choose a photo", "--getopenfilename", ".", "*.png *.jpg *.jpeg"}},
    }};
    return choosers;
}

bool IsProgram(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0;
}

}  // namespace

// The programs form the outer loop, so the first one wins from whichever folder it is in, even if
// the second sits earlier on the path.
std::optional<std::vector<std::string>> SystemFileChooser::FindProgram(std::string_view pathVariable) {
    for (const Chooser& chooser : Choosers()) {
        std::size_t start = 0;
        while (start <= pathVariable.size()) {
            // A missing colon gives npos, which min cuts to the end. For "/a:/b" the pieces are 0
            // to 2 and 3 to 5, then start becomes 6, past size 5, and the loop ends.
            const std::size_t end = std::min(pathVariable.find(':', start), pathVariable.size());
            const std::string_view folder = pathVariable.substr(start, end - start);
            // Only absolute folders: an empty or relative PATH entry would look in the working folder.
            if (!folder.empty() && folder.front() == '/') {
                const std::filesystem::path file = std::filesystem::path(folder) / chooser.program;
                if (IsProgram(file)) {
                    std::vector<std::string> command{file.string()};
                    command.insert(command.end(), chooser.arguments.begin(), chooser.arguments.end());
                    return command;
                }
            }
            start = end + 1;
        }
    }
    return std::nullopt;
}

std::unique_ptr<SystemFileChooser> SystemFileChooser::Start(std::string_view pathVariable) {
    const auto command = FindProgram(pathVariable);
    if (!command) return nullptr;
    std::array<int, 2> pipeEnds{};
    // Close-on-exec keeps the original pipe ends out of the child; the copy dup2 makes on standard
    // output stays open.
    if (::pipe2(pipeEnds.data(), O_CLOEXEC) != 0) return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    // These pointers borrow from command, which must stay unchanged until the spawn returns.
    for (const std::string& part : *command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent's write end is closed next, otherwise the reading thread would never see end of
    // file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (failed != 0) {
        ::close(pipeEnds[0]);
        engine::Log::Warning("the picture chooser could not be started", (*command)[0]);
        return nullptr;
    }
    engine::Log::Info("picture chooser opened", (*command)[0]);
    return std::unique_ptr<SystemFileChooser>(new SystemFileChooser(child, pipeEnds[0]));
}

// The thread captures this, so the object must stay at one address while it runs.
SystemFileChooser::SystemFileChooser(pid_t child, int output) : child_(child) {
    waiter_ = std::thread([this, output] { Wait(output); });
}

void SystemFileChooser::Wait(int output) {
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = ::read(output, buffer.data(), buffer.size());
        if (got <= 0) break;
        // Reading goes on past the limit so that the child cannot block on a full pipe. The size
        // is tested before appending, so the answer can reach 65535 + 4096 = 69631 bytes.
        if (answer_.size() < 64 * 1024) answer_.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(output);
    int status = 0;
    ::waitpid(child_, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) answer_.clear();  // closed or failed
    finished_.store(true);
}

// Ending the dialog closes its pipe and lets the join return; destroying a joinable thread would
// terminate the program.
SystemFileChooser::~SystemFileChooser() {
    if (!finished_.load()) ::kill(child_, SIGTERM);
    if (waiter_.joinable()) waiter_.join();
}

std::optional<std::filesystem::path> SystemFileChooser::Result() {
    if (!finished_.load()) return std::nullopt;
    if (waiter_.joinable()) waiter_.join();
    std::string path = answer_;
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
    // A newline left after trimming means more than one line, which is not taken as a single path.
    if (path.empty() || path.find('\n') != std::string::npos || path.front() != '/') return std::nullopt;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return std::filesystem::path(path);
}

}  // namespace game
