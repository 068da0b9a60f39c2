/*
 * Reaches the running application's services for quitting, addresses and the clipboard, and starts
 * external programs. The ProcessCommand forms all end in the one that takes a std::string folder,
 * which starts the program through Launch and then chooses who waits for it: a background thread
 * that reports to a handler, the caller, or a background thread that reports to nobody. With a
 * handler, a job given to MainThreadManager carries the exit code over to the main thread.
 */
#include "framework/core/tools/AppTools.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AddressOpener.h"
#include "engine/render/Renderer.h"
#include "framework/core/TypeName.h"
#include "framework/core/tools/MainThreadManager.h"

#include <execinfo.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <thread>

// POSIX leaves this declaration to the program; Launch passes it on so that the child gets the
// same environment.
extern char** environ;

namespace OrlimGame::OrlimTool {
namespace {

// Blocks until the process ends and reaps it. Gives its exit status, or -1 when waiting fails or
// the process didn't exit normally, as when a signal ended it.
int WaitFor(pid_t process) {
    int status = 0;
    while (waitpid(process, &status, 0) == -1) {
        // A signal can interrupt the wait while the child still runs, so EINTR means trying again.
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Returns as soon as the program has started. The caller must pass the id to WaitFor, or the ended
// child stays behind as a zombie.
pid_t Launch(const std::string& command, const std::string& argument, const std::string& workingFolder) {
    // argv points into these strings, so they must stay alive and unchanged until the spawn call
    // returns.
    std::vector<std::string> words = SplitArguments(argument);
    std::vector<char*> argv;
    // By convention the first entry is the program's own name. The cast only fits the C signature;
    // the call doesn't write to the string.
    argv.push_back(const_cast<char*>(command.c_str()));
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    // The array is handed over without a length, so a null pointer has to end it.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Without a folder the child inherits the current one.
    if (!workingFolder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    }
    pid_t process = 0;
    // A command without a slash is searched for on PATH. The error comes back as the return value,
    // not through errno.
    int error = posix_spawnp(&process, command.c_str(), &actions, nullptr, argv.data(), environ);
    // Destroyed before the error check, so that the throw below doesn't leak it.
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::string reason = std::generic_category().message(error);
        Engine::Log::Error("ProcessCommand: {} could not start: {}", command, reason);
        throw std::system_error(error, std::generic_category(), command);
    }
    return process;
}

} // namespace

void Quit() {
    if (Engine::Application* application = Engine::Application::Current()) {
        application->RequestQuit();
    }
}

void OpenURL(const std::string& address) {
    Engine::Application* application = Engine::Application::Current();
    if (auto* opener = application ? application->FindService<Engine::AddressOpener>() : nullptr) {
        opener->Open(address);
    } else {
        Engine::Log::Error("OpenURL: no address opener runs, so {} stays closed", address);
    }
}

void CopyToClipboard(const std::string& text) {
    Engine::Application* application = Engine::Application::Current();
    if (auto* renderer = application ? application->FindService<Engine::Renderer>() : nullptr) {
        renderer->GetWindow().SetClipboardText(text);
    } else {
        Engine::Log::Error("CopyToClipboard: no window runs, so the clipboard is out of reach");
    }
}

void RevealInFinder(const std::string&) {}

std::string GetCurrentStack() {
    void* frames[64];
    // At most 64 frames are taken; a deeper stack loses its outermost callers.
    int count = backtrace(frames, 64);
    // backtrace_symbols returns one allocated block that holds the array and its texts, so a
    // single free releases both. On failure it is null and the result stays empty.
    std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames, count), std::free);
    std::string stack;
    for (int i = 0; names && i < count; ++i) {
        stack += names.get()[i];
        stack += '\n';
    }
    return stack;
}

std::string GetFuncName(const Engine::Ref<Engine::Object>& object, std::string_view method) {
    if (!object) {
        return "<null>";
    }
    const Engine::Object& target = *object;
    std::string type = TypeName(typeid(target));
    // Keeps what follows the last slash: "a/B" becomes "B", and with the method Run the result is
    // "B/Run". A slash at the very start alone doesn't count.
    if (size_t slash = type.rfind('/'); slash != std::string::npos && slash > 0) {
        type = type.substr(slash + 1);
    }
    return method.empty() ? type : type + "/" + std::string(method);
}

std::vector<std::string> SplitArguments(std::string_view argument) {
    std::vector<std::string> words;
    std::string word;
    // Tracked apart from the word's text, so that an empty pair of quotes still yields an empty
    // argument. For example, -m "a b" "" gives three words: -m, a b and an empty one.
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < argument.size(); ++i) {
        char c = argument[i];
        // Only a backslash right before a double quote is an escape; elsewhere it stays in the
        // word as written. The quote it protects doesn't open or close a quoted part.
        if (c == '\\' && i + 1 < argument.size() && argument[i + 1] == '"') {
            word += '"';
            inWord = true;
            ++i;
        } else if (c == '"') {
            // Quotes toggle the state without ending the word, so a"b c"d gives the single word ab
            // cd.
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) {
                words.push_back(std::move(word));
                // A moved-from string has unspecified contents, so it is cleared before the next
                // word.
                word.clear();
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no white space after it to end it. An unclosed quote also ends here, with
    // everything after it in one word.
    if (inWord) {
        words.push_back(std::move(word));
    }
    return words;
}

// The shortest form waits, so it blocks the caller until the program ends.
void ProcessCommand(const std::string& command, const std::string& argument) {
    ProcessCommand(command, argument, std::string(), true, {});
}

void ProcessCommand(const std::string& command, const std::string& argument, bool wait) {
    ProcessCommand(command, argument, std::string(), wait, {});
}

void ProcessCommand(const std::string& command, const std::string& argument, bool wait, ProcessExitHandler onExit) {
    ProcessCommand(command, argument, std::string(), wait, std::move(onExit));
}

void ProcessCommand(const std::string& command, const std::string& argument, const char* workingFolder, bool wait,
                    ProcessExitHandler onExit) {
    // A null folder counts as none, since a std::string can't be built from a null pointer.
    ProcessCommand(command, argument, std::string(workingFolder ? workingFolder : ""), wait, std::move(onExit));
}

void ProcessCommand(const std::string& command, const std::string& argument, const std::string& workingFolder,
                    bool wait, ProcessExitHandler onExit) {
    Engine::Log::Info("执行任务命令行：command ===> {} | argument ===> {}", command, argument);
    pid_t process = Launch(command, argument, workingFolder);
    // A handler takes precedence over the wait flag: even with wait set, the call returns at once.
    if (onExit) {
        // The waiting thread touches only the job's flag; the handler runs on the main thread.
        auto exitCode = std::make_shared<std::atomic<int>>(-1);
        // The job and the exit code are shared with the detached thread, which outlives this call;
        // references to locals would dangle.
        auto job = std::make_shared<MainThreadDelegete>([exitCode, onExit = std::move(onExit)] { onExit(*exitCode); });
        if (auto manager = MainThreadManager::Instance()) {
            manager->AddThread(job);
        }
        // The exit code must be stored before isFinish is raised, or the handler could be given
        // the initial -1.
        std::thread([process, exitCode, job] {
            *exitCode = WaitFor(process);
            job->isFinish = true;
        }).detach();
        return;
    }
    if (wait) {
        // The exit status is dropped here; a caller who needs it has to pass a handler.
        WaitFor(process);
    } else {
        // Nobody waits, but the program is still reaped when it ends.
        std::thread([process] { WaitFor(process); }).detach();
    }
}

} // namespace OrlimGame::OrlimTool
