#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/core/tools/Rect.h"

#include <string>
#include <vector>

namespace OrlimGame {

/// Hooks through which run-time code asks the authoring tools for work (open the audio window, a table file changed,
/// a build starts). A tool adds its handler to the hook it serves; a hook nobody serves does nothing, so the same
/// code runs unchanged in the shipped game. The hooks belong to the running application; raising one while none
/// runs does nothing.
class OrlimEditorBridge {
public:
    using DebugClassHandle = Engine::Delegate<void(Engine::Ref<Engine::Object>)>;
    using CSVFileChanged = Engine::Delegate<void(std::string)>;
    using BuildHandle = Engine::Delegate<void(std::string)>;
    using SelectionMade = Engine::Delegate<void(int)>;
    using SearchablePopupHandle = Engine::Delegate<void(Rect, std::vector<std::string>, int, SelectionMade)>;
    using ExitedFromPlayMode = Engine::Delegate<void()>;
    using OpenAudioSystemWindow = Engine::Delegate<void()>;
    using SkeletonFileWindow = Engine::Delegate<void(std::string)>;

    OrlimEditorBridge() = delete;

    /// Each hook: add a handler with `+=`, take it away with `-=`.
    static Engine::Chain<Engine::Ref<Engine::Object>>& OnDebugObject();
    static Engine::Chain<std::string>& OnCSVFileReloadHandle();
    static Engine::Chain<std::string>& OnCSVFileChangedHandle();
    static Engine::Chain<std::string>& OnPreprocessBuildHandle();
    static Engine::Chain<std::string>& OnPostprocessBuildHandle();
    static Engine::Chain<Rect, std::vector<std::string>, int, SelectionMade>& OnSearchablePopupHandle();
    static Engine::Chain<>& OnExitedFromPlayModeHandle();
    static Engine::Chain<>& OnOpenAudioSystemWindowHandle();
    static Engine::Chain<std::string>& openSkeletonFileWindow();

    static void DebugObject(const Engine::Ref<Engine::Object>& context);
    static void Internal_CSVFileReload(const std::string& filePath);
    static void Internal_CSVFileChanged(const std::string& filePath);
    static void Internal_PreprocessBuild(const std::string& path);
    static void Internal_PostprocessBuild(const std::string& path);
    /// `onSelectionMade` is given the index the user chose, when a tool shows the list.
    static void Internal_ShowSearchablePopup(const Rect& activatorRect, const std::vector<std::string>& options,
                                             int current, const SelectionMade& onSelectionMade);
    static void Internal_ExitedFromPlayMode();
    static void Internal_OpenAudioSystemWindow();
    static void OpenSkeletonFileWindow(const std::string& fileName);
};

} // namespace OrlimGame
