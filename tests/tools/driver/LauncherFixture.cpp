/*
 * Puts a small game on top of the framework so that a driver can tap through it and follow it in
 * the log and in pictures. The launcher fills the Visitor with services and then shows the first
 * view; after that the desk script's methods ask those services for views, windows, a fade and
 * pooled leaves. Screens are fetched by name through the logic manager and log their own changes.
 * The driver test matches these log lines and the status text, so their wording must change
 * together with its script.
 */
#include "LauncherFixture.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/BaseFrameWork.h"
#include "framework/core/EventName.h"
#include "framework/core/GameCenter.h"
#include "framework/core/Visitor.h"
#include "framework/core/adaption/AdaptionModule.h"
#include "framework/core/back/BaseBackManager.h"
#include "framework/core/back/ExampleBackManager.h"
#include "framework/core/loading/LoaderEngine.h"
#include "framework/core/logic/LogicManager.h"
#include "framework/core/pools/SceneObjectPool.h"
#include "framework/core/screens/CameraFade.h"
#include "framework/core/screens/DarkModal.h"
#include "framework/core/screens/OrlimWindow.h"
#include "framework/core/screens/ViewManager.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/core/screens/motions/FadeUIMotion.h"
#include "framework/core/screens/motions/FallUIMotion.h"
#include "framework/core/screens/motions/PopUpUIMotion.h"
#include "framework/core/tools/ObjectTools.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace OrlimGame;

namespace Quarrow::Testing {
namespace {

/// A screen that tells the log what happens to it.
template <typename Base>
class Told : public Base {
public:
    explicit Told(std::string name) : name(std::move(name)) {}

protected:
    void OnShowed() override { Engine::Log::Info("screen {} showed", name); }
    void OnClosed() override { Engine::Log::Info("screen {} closed", name); }
    // The base class finishes its own teardown before the line is logged. After low memory the
    // test expects this line for the Garden and the Note, and none for the Study.
    void OnDestroy() override {
        Base::OnDestroy();
        Engine::Log::Info("screen {} destroyed", name);
    }

private:
    std::string name;
};

class StudyView : public Told<OrlimView> {
public:
    StudyView() : Told("Study") {}
};

class GardenView : public Told<OrlimView> {
public:
    GardenView() : Told("Garden") {}

protected:
    void OnBack() override;
};

class NoteWindow : public Told<OrlimWindow> {
public:
    NoteWindow() : Told("Note") {
        // Over a black backdrop 0.55 leaves about 45% of the room's brightness, under the test's
        // limit of 60%; the map's 0.8 leaves about 20%, under its limit of 30%. The note has to
        // stay the lighter of the two.
        modalAlpha = 0.55f;
        closeIfTouchOutside = true;
    }
};

class MapWindow : public Told<OrlimWindow> {
public:
    MapWindow() : Told("Map") {
        modalAlpha = 0.8f;
        closeIfTouchOutside = true;
    }
};

// One screen of each kind, kept by the logic manager and made again once destroyed.
template <typename T>
std::shared_ptr<T> Screen(const std::string& name) {
    // The name doubles as the last part of the template path, so "Note" stands for
    // Launcher/UI/Note. Each name used here goes with one type T.
    return Visitor::Logic()->Singleton<T>(name, "Launcher/UI/" + name, false, {});
}

void GardenView::OnBack() {
    Visitor::View()->ChangeView(Screen<StudyView>("Study"), std::make_shared<FallUIMotion>(0.6f));
}

/// Wires the framework's services in the order they rely on one another, then shows the study.
class FixtureLauncher : public BaseFrameWork {
public:
    Engine::Ref<Engine::SceneObject> viewLayer, windowLayer, topLayer;
    Engine::Ref<Engine::Camera> rootCamera;
    Engine::Ref<Engine::Canvas> rootCanvas;

    static void Describe(Engine::TypeBuilder<FixtureLauncher>& type) {
        type.Base<BaseFrameWork>()
            .Field("viewLayer", &FixtureLauncher::viewLayer)
            .Field("windowLayer", &FixtureLauncher::windowLayer)
            .Field("topLayer", &FixtureLauncher::topLayer)
            .Field("rootCamera", &FixtureLauncher::rootCamera)
            .Field("rootCanvas", &FixtureLauncher::rootCanvas);
    }

protected:
    // The logic manager has to be set before the backdrop and the fade, which are built through
    // Visitor::Logic(), and the backdrop has to exist before the window manager, which takes it as
    // an argument. The layer, camera and canvas fields must be filled by now.
    void OnInitialized() override {
        Visitor::SetGameCenter(GameCenter::Create());
        Visitor::SetLoader(std::make_shared<LoaderEngine>());
        Visitor::SetLogic(std::make_shared<LogicManager>());
        Visitor::SetView(ViewManager::Create(viewLayer));
        auto backdrop = Visitor::Logic()->Instance<DarkModal>(Copy("Launcher/UI/DarkModal", windowLayer));
        Visitor::SetWindow(WindowManager::Create(windowLayer, backdrop));
        Visitor::SetAdaption(AdaptionModule::Create(rootCamera, rootCanvas));
        Visitor::SetBack(BaseBackManager::Create<ExampleBackManager>());
        Visitor::SetCameraFade(
            Visitor::Logic()->Instance<OrlimGame::CameraFade>(Copy("Launcher/UI/CameraFade", topLayer)));
        Visitor::SetUICamera(rootCamera);
        Visitor::SetRootCanvas(rootCanvas);
        Visitor::SetPopUiLayer(windowLayer);
    }
    void OnLaunch() override {
        Visitor::View()->ChangeView(Screen<StudyView>("Study"), std::make_shared<FadeUIMotion>());
    }

private:
    // The backdrop and the fade exist from the start, so their templates are read at once.
    static Engine::Ref<Engine::SceneObject> Copy(const std::string& path,
                                                 const Engine::Ref<Engine::SceneObject>& parent) {
        // A missing template stops the launch with its path in the message, before anything reads
        // its root. The root serves as the pattern, and the caller gets an instance of it under
        // parent.
        auto found = Engine::Application::Current()->Service<Engine::Resources>().Load<Engine::Template>(path);
        if (!found) {
            throw std::runtime_error("the launcher has no template " + path);
        }
        return OrlimTool::Instance(*found->Root(), parent);
    }
};

/// What the screens' buttons call: windows, the garden, the lamp and a pool of leaves.
class LauncherDesk : public Engine::Script {
public:
    Engine::Ref<Engine::SceneObject> leaf, leaves;
    Engine::Ref<Engine::Label> status;

    static void Describe(Engine::TypeBuilder<LauncherDesk>& type) {
        type.Base<Engine::Script>()
            .Field("leaf", &LauncherDesk::leaf)
            .Field("leaves", &LauncherDesk::leaves)
            .Field("status", &LauncherDesk::status)
            .Method("OpenNote", &LauncherDesk::OpenNote)
            .Method("OpenMap", &LauncherDesk::OpenMap)
            .Method("ToGarden", &LauncherDesk::ToGarden)
            .Method("Back", &LauncherDesk::Back)
            .Method("DimLamp", &LauncherDesk::DimLamp)
            .Method("DropLeaf", &LauncherDesk::DropLeaf)
            .Method("Sweep", &LauncherDesk::Sweep);
    }

    void OpenNote() { Visitor::Window()->Open(Screen<NoteWindow>("Note"), std::make_shared<PopUpUIMotion>(0.35f)); }
    void OpenMap() { Visitor::Window()->Open(Screen<MapWindow>("Map"), std::make_shared<FadeUIMotion>()); }
    // The driver takes its half-way picture after waiting 0.3 from the tap, so this 0.6 and that
    // wait have to change together.
    void ToGarden() { Visitor::View()->ChangeView(Screen<GardenView>("Garden"), std::make_shared<FallUIMotion>(0.6f)); }
    void Back() { Visitor::Back()->Back(); }
    // The return to light starts inside the first fade's callback, so it cannot begin before the
    // dark is reached, and the log reads dark, then clear.
    void DimLamp() {
        Visitor::CameraFade()->LightToDark(0.5f, [] {
            Engine::Log::Info("the fade is dark");
            Visitor::CameraFade()->DarkToLight(0.5f, [] { Engine::Log::Info("the fade is clear"); });
        });
    }
    // The pool is made on the first drop. Two drops, a sweep and a third drop log leaf 1 new with
    // 1 in the pool, leaf 2 new with 2, then leaf 1 reused with 2, since the total also counts
    // leaves that are waiting.
    void DropLeaf() {
        if (!pool) {
            pool = Engine::Make<SceneObjectPool>(leaf, leaves);
        }
        auto spawned = pool->Spawn();
        // Reuse is judged by identity: a spawned object already in seen has been handed out
        // before.
        const bool again = std::find(seen.begin(), seen.end(), spawned) != seen.end();
        if (!again) {
            seen.push_back(spawned);
        }
        spawned->SetActive(true);
        // The count already includes the leaf just spawned, hence the minus one. The first leaf
        // gets index 0 and x -1200, the second index 1 and x -900.
        const int index = pool->ActiveCount() - 1;
        spawned->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-1200.0f + 300.0f * index, 0.0f});
        Engine::Log::Info("leaf {} {}, {} in the pool", index + 1, again ? "reused" : "new", pool->TotalCount());
    }
    // Before the first drop there is no pool, so nothing is swept or logged. The seen list is
    // kept, which is why the next leaf can be called reused.
    void Sweep() {
        if (pool) {
            pool->DespawnAllActiveObjects();
            Engine::Log::Info("leaves swept, {} waiting", pool->DeactiveCount());
        }
    }

protected:
    void Start() override {
        if (status) {
            Visitor::Window()->AddListener(EventName::CHANGED, EventHandle<>::Bind(this, &LauncherDesk::ShowWindows));
        }
    }
    void OnDestroy() override {
        // The window service is checked again because it may be gone by the time the desk is
        // destroyed. Removal binds the same object and method anew, so it relies on two such
        // handlers comparing equal.
        if (status && Visitor::Window()) {
            Visitor::Window()->RemoveListener(EventName::CHANGED,
                                              EventHandle<>::Bind(this, &LauncherDesk::ShowWindows));
        }
    }

private:
    // Asks the window manager for the current state on each change and keeps no record of its own.
    // The note is listed first whichever was opened first: both give "Open: Note, Map", the map
    // alone "Open: Map".
    void ShowWindows() {
        std::string open;
        for (auto [name, shown] : {std::pair{"Note", Visitor::Window()->IsOpened<NoteWindow>()},
                                   std::pair{"Map", Visitor::Window()->IsOpened<MapWindow>()}}) {
            if (shown) {
                open += open.empty() ? name : std::string(", ") + name;
            }
        }
        status->SetText(open.empty() ? "Nothing open · 没有打开的窗口" : "Open: " + open);
    }

    std::shared_ptr<SceneObjectPool> pool;
    std::vector<Engine::Ref<Engine::SceneObject>> seen;
};

} // namespace

void RegisterLauncherTypes(Engine::Application& app) {
    app.Types().Register<FixtureLauncher>("FixtureLauncher");
    app.Types().Register<LauncherDesk>("LauncherDesk");
}

} // namespace Quarrow::Testing
