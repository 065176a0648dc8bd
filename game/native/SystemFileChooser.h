#pragma once
// The desktop's own picture chooser, when one is installed: looked up at run time on PATH (a
// GTK or a KDE file dialog program), started with fixed arguments and no shell, and waited for
// on a thread so the game goes on meanwhile. The chosen file's path is its answer; closing the
// dialog answers nothing. Dropping the chooser closes its dialog.
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace game {

class SystemFileChooser {
public:
    /// The first chooser program found in the directories of pathVariable, with its arguments.
    static std::optional<std::vector<std::string>> FindProgram(std::string_view pathVariable);
    /// Opens the dialog of the chooser found on pathVariable; null when none is installed or it
    /// cannot be started.
    static std::unique_ptr<SystemFileChooser> Start(std::string_view pathVariable);

    ~SystemFileChooser();
    SystemFileChooser(const SystemFileChooser&) = delete;
    SystemFileChooser& operator=(const SystemFileChooser&) = delete;

    bool Finished() const { return finished_.load(); }
    /// The chosen file once finished; nullopt while running, when nothing was chosen, or when the
    /// answer is not an existing file.
    std::optional<std::filesystem::path> Result();

private:
    SystemFileChooser(pid_t child, int output);
    void Wait(int output);

    pid_t child_;
    std::atomic<bool> finished_{false};
    std::string answer_;
    std::thread waiter_;
};

}  // namespace game
