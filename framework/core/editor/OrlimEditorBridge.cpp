/*
 * Keeps one set of editor hooks per run and gives two ways to reach it. Subscribing goes through
 * Held(), which may bring the set into being; raising goes through Raise(), which only looks for a
 * set that already exists. Every raising method is thus a plain forward that names its hook by
 * member pointer, and its callers need no check for a tool being present.
 */
#include "framework/core/editor/OrlimEditorBridge.h"

#include "engine/core/Object.h"
#include "framework/core/RunState.h"

namespace OrlimGame {
namespace {

/// The hooks of one run.
struct Hooks {
    Engine::Chain<Engine::Ref<Engine::Object>> debugObject;
    Engine::Chain<std::string> csvFileReload;
    Engine::Chain<std::string> csvFileChanged;
    Engine::Chain<std::string> preprocessBuild;
    Engine::Chain<std::string> postprocessBuild;
    Engine::Chain<Rect, std::vector<std::string>, int, OrlimEditorBridge::SelectionMade> searchablePopup;
    Engine::Chain<> exitedFromPlayMode;
    Engine::Chain<> openAudioSystemWindow;
    Engine::Chain<std::string> openSkeletonFileWindow;
};

// The reference points into the hook set of the current run, so use it at once to add or remove a
// handler and do not keep it past that run.
Hooks& Held() {
    return *RunState::Of().Single<Hooks>();
}

/// Calls the hook when an application runs and its hook has handlers; made only then, so raising costs nothing.
template <typename... Args>
void Raise(Engine::Chain<Args...> Hooks::* hook, const Args&... args) {
    RunState* state = RunState::Find();
    if (!state) {
        return;
    }
    // Held() is not used here, as it would create the set just to find it empty.
    auto hooks = state->FindSingle<Hooks>();
    if (hooks && !((*hooks).*hook).Empty()) {
        ((*hooks).*hook)(args...);
    }
}

} // namespace

Engine::Chain<Engine::Ref<Engine::Object>>& OrlimEditorBridge::OnDebugObject() {
    return Held().debugObject;
}
Engine::Chain<std::string>& OrlimEditorBridge::OnCSVFileReloadHandle() {
    return Held().csvFileReload;
}
Engine::Chain<std::string>& OrlimEditorBridge::OnCSVFileChangedHandle() {
    return Held().csvFileChanged;
}
Engine::Chain<std::string>& OrlimEditorBridge::OnPreprocessBuildHandle() {
    return Held().preprocessBuild;
}
Engine::Chain<std::string>& OrlimEditorBridge::OnPostprocessBuildHandle() {
    return Held().postprocessBuild;
}
Engine::Chain<Rect, std::vector<std::string>, int, OrlimEditorBridge::SelectionMade>&
OrlimEditorBridge::OnSearchablePopupHandle() {
    return Held().searchablePopup;
}
Engine::Chain<>& OrlimEditorBridge::OnExitedFromPlayModeHandle() {
    return Held().exitedFromPlayMode;
}
Engine::Chain<>& OrlimEditorBridge::OnOpenAudioSystemWindowHandle() {
    return Held().openAudioSystemWindow;
}
Engine::Chain<std::string>& OrlimEditorBridge::openSkeletonFileWindow() {
    return Held().openSkeletonFileWindow;
}

void OrlimEditorBridge::DebugObject(const Engine::Ref<Engine::Object>& context) {
    Raise(&Hooks::debugObject, context);
}
void OrlimEditorBridge::Internal_CSVFileReload(const std::string& filePath) {
    Raise(&Hooks::csvFileReload, filePath);
}
void OrlimEditorBridge::Internal_CSVFileChanged(const std::string& filePath) {
    Raise(&Hooks::csvFileChanged, filePath);
}
void OrlimEditorBridge::Internal_PreprocessBuild(const std::string& path) {
    Raise(&Hooks::preprocessBuild, path);
}
void OrlimEditorBridge::Internal_PostprocessBuild(const std::string& path) {
    Raise(&Hooks::postprocessBuild, path);
}
// Without a handler onSelectionMade is not called, so the caller must not wait for an answer. The
// index in current is passed on without a check against options.
void OrlimEditorBridge::Internal_ShowSearchablePopup(const Rect& activatorRect, const std::vector<std::string>& options,
                                                     int current, const SelectionMade& onSelectionMade) {
    Raise(&Hooks::searchablePopup, activatorRect, options, current, onSelectionMade);
}
void OrlimEditorBridge::Internal_ExitedFromPlayMode() {
    Raise(&Hooks::exitedFromPlayMode);
}
void OrlimEditorBridge::Internal_OpenAudioSystemWindow() {
    Raise(&Hooks::openAudioSystemWindow);
}
void OrlimEditorBridge::OpenSkeletonFileWindow(const std::string& fileName) {
    Raise(&Hooks::openSkeletonFileWindow, fileName);
}

} // namespace OrlimGame
