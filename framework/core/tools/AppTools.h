#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
}

/// Services of the application and the platform: quitting, addresses, call stacks and external programs.
namespace OrlimGame::OrlimTool {

/// Asks the running application to quit after this frame.
void Quit();
/// Hands a web address to the run's address opener, which refuses anything but http and https.
void OpenURL(const std::string& address);
/// Puts the text on the system clipboard as plain text; logged when there is no window to reach it through.
void CopyToClipboard(const std::string& text);
/// Shows nothing: only the authoring tools show folders.
void RevealInFinder(const std::string& folder);
/// The current call stack, a frame a line, as the platform writes it.
std::string GetCurrentStack();
/// "<null>" for a missing object; else the object's type name, then "/" and the method when one is named.
std::string GetFuncName(const Engine::Ref<Engine::Object>& object, std::string_view method);

/// Receives the exit status of a program started with ProcessCommand, on the main thread in a frame after it ended.
using ProcessExitHandler = std::function<void(int exitCode)>;

/// Starts `command` with `argument` split into words as a command line is (white space apart, double quotes
/// around words with spaces, \" for a quote), never through a shell, and logs that it did. Blocks until the program
/// ends when told to wait; with an exit handler it returns at once and a background thread waits instead. A program
/// that can't start is logged and raised as std::system_error.
void ProcessCommand(const std::string& command, const std::string& argument);
void ProcessCommand(const std::string& command, const std::string& argument, bool wait);
void ProcessCommand(const std::string& command, const std::string& argument, bool wait, ProcessExitHandler onExit);
void ProcessCommand(const std::string& command, const std::string& argument, const std::string& workingFolder,
                    bool wait = true, ProcessExitHandler onExit = {});
/// Keeps a literal folder from choosing the form with the wait flag.
void ProcessCommand(const std::string& command, const std::string& argument, const char* workingFolder,
                    bool wait = true, ProcessExitHandler onExit = {});

/// The words of a command line.
std::vector<std::string> SplitArguments(std::string_view argument);

} // namespace OrlimGame::OrlimTool
