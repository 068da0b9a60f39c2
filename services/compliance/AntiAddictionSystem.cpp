/*
 * Runs the life cycle of the compliance system: it makes the single scene object, builds the
 * canvas, fetches the settings and starts the checks. InitSystem has to succeed before
 * StartSystem, which otherwise only logs a warning. StartSystem schedules RunCheckSequence, which
 * asks for the holiday mode unless the player is an adult, applies the time and spending checks,
 * and ends with the privacy check. Replies arrive later, so their callbacks hold a reference to
 * the system and stop when it has gone. The instance, its events and the platform override share
 * one state per run, reached through State().
 */
#include "services/compliance/AntiAddictionSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "services/compliance/AntiSaveDB.h"
#include "services/compliance/requests/AntiJson.h"
#include "services/compliance/requests/AntiRequests.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/store/KeyValueStore.h"
#include "services/compliance/ui/AntiCanvas.h"
#include "services/compliance/ui/AntiKit.h"
#include "services/compliance/windows/AddictionKindTipsWindow.h"
#include "services/compliance/windows/AddictionPrivacyWindow.h"
#include "services/compliance/windows/AddictionWarningWindow.h"
#include "services/compliance/windows/ComplianceWindows.h"

#include <algorithm>

namespace OrlimGame::AntiAddiction {
namespace {

/// The system and its events, for this run.
struct SystemState {
    Engine::Ref<AntiAddictionSystem> system;
    Engine::Chain<> onPlayTimeChanged;
    Engine::Chain<> onTimeUIStateChanged;
    Engine::Chain<> onLoadDataFinish;
    Engine::Chain<> onBusyStateChanged;
    // Empty means that the platform of the build is used.
    std::optional<AntiPlatform> platform;
};

SystemState& State() {
    return WindowKit::RunState<SystemState>();
}

void Raise(Engine::Chain<>& event) {
    // An exception thrown by a listener is reported to this handler, which logs it.
    event.CallEach(
        [](const std::exception& error) { Engine::Log::Error("a compliance listener failed: {}", error.what()); });
}

} // namespace

// The chain belongs to the run's state and not to the system object, so listeners can be added
// before the system has been made. The same holds for the three events below.
Engine::Chain<>& AntiAddictionSystem::OnPlayTimeChanged() {
    return State().onPlayTimeChanged;
}

Engine::Chain<>& AntiAddictionSystem::OnTimeUIStateChanged() {
    return State().onTimeUIStateChanged;
}

Engine::Chain<>& AntiAddictionSystem::OnLoadDataFinishHandle() {
    return State().onLoadDataFinish;
}

Engine::Chain<>& AntiAddictionSystem::OnBusyStateChanged() {
    return State().onBusyStateChanged;
}

AntiAddictionSystem& AntiAddictionSystem::Instance() {
    SystemState& state = State();
    // Empty on first use and again once the object has been destroyed; in both cases a new system
    // is made, which needs its own InitSystem.
    if (AntiAddictionSystem* system = state.system.TryGet()) {
        return *system;
    }
    // Making the system needs a running application, which is not tested here; Existing() is the
    // call for code that may run without one.
    Engine::Ref<Engine::SceneObject> object =
        Engine::Application::Current()->GetWorld().CreateObject("AntiAddictionSystem");
    state.system = object->AddComponent<AntiAddictionSystem>();
    return *state.system;
}

AntiAddictionSystem* AntiAddictionSystem::Existing() {
    if (!Engine::Application::Current()) {
        return nullptr;
    }
    return State().system.TryGet();
}

void AntiAddictionSystem::InitSystem(const std::string& userId, const Engine::Ref<Engine::SceneObject>& parent,
                                     std::optional<AntiData> antiData) {
    Engine::Log::Info("Init AntiAddictionSystem");
    // A second call keeps the canvas and the user data of the first and only fetches the settings
    // again; its arguments are ignored.
    if (_hasInit) {
        Engine::Log::Error("已经初始化过了");
        RequestSettings();
        return;
    }
    std::shared_ptr<AntiSetting> setting = AntiSetting::Instance();
    // This return and the next leave _hasInit false, so InitSystem can be called again, and
    // StartSystem refuses to run until one call gets through.
    if (!setting) {
        return;
    }
    if (setting->projectName.empty()) {
        Engine::Log::Error("请填写项目名称AntiSetting.projectName(需要先在公司后台注册)");
        return;
    }
    // A given `antiData` is taken whole, its user id included, and the `userId` argument then has
    // no effect. This has to be set before CreateCanvas, which adjusts the canvas by it.
    _antiData = antiData ? *antiData : AntiData{1920, 1080, userId};
    CreateCanvas(parent);
    _hasInit = true;
    // Offline, this first call requests nothing: settingData stays empty and no load-finish event
    // follows from here.
    if (setting->isOfflineMode) {
        return;
    }
    RequestSettings();
}

void AntiAddictionSystem::CreateCanvas(const Engine::Ref<Engine::SceneObject>& parent) {
    Engine::World& world = Engine::Application::Current()->GetWorld();
    Engine::Ref<Engine::SceneObject> object = AntiGUIControl::LoadInstanceTemplate("AntiCanvas", parent);
    if (!object) {
        Engine::Log::Error("未找到预制:AntiCanvas");
        return;
    }
    _antiCanvas = object->GetComponent<AntiCanvas>();
    if (!_antiCanvas) {
        Engine::Log::Error("AntiCanvas has no AntiCanvas component");
        return;
    }
    _antiCanvas->Adjust(_antiData);
    // A canvas placed under the game's own object travels with it; a canvas of its own is kept here.
    if (!parent) {
        world.KeepAcrossLoads(*object);
    }
    // No "EventSystem" object is made: the engine's interface service dispatches pointer and key events to every
    // canvas by itself.
    RegisterComplianceWindows();
    // The windows are registered and the controller gets its layer before InitSystem sends the
    // settings request, because a failure of that request opens a warning window.
    AntiGUIControl::Internal_Init(_antiCanvas->windowLayer);
    // Forwards each window change of the controller to the listeners of OnBusyStateChanged.
    AntiGUIControl::On_WindowChangeHandle().Add(Engine::Bind(this, &AntiAddictionSystem::OnWindowChanged));
}

void AntiAddictionSystem::RequestSettings() {
    // Capturing plain `this` holds up because LoadSettingData calls neither function once the
    // system has gone.
    LoadSettingData([this](const std::string& text) { ApplySettings(text); },
                    [] { AddictionWarningWindow::Open(WarningType::failAnitSettingData); });
}

void AntiAddictionSystem::LoadSettingData(std::function<void(const std::string&)> success, std::function<void()> fail) {
    std::shared_ptr<AntiSetting> setting = AntiSetting::Instance();
    // Without a settings object nothing is sent, so neither function is called and no event is
    // raised.
    if (!setting) {
        return;
    }
    const std::string json = AntiJson::ToJson(AntiSettingRequestFormData{setting->projectName});
    Engine::Log::Info("{}", json);
    const std::string address = setting->isAntiDataUrl;
    // The reply may come after the system was destroyed; the callback then finds this reference
    // empty and drops both the result and the event.
    Engine::Ref<AntiAddictionSystem> self(this);
    AntiRequests::Post(address, "application/json", json,
                       [self, address, success = std::move(success), fail = std::move(fail)](const AntiReply& reply) {
                           if (!self) {
                               return;
                           }
                           if (!reply.Succeeded()) {
                               Engine::Log::Error("isAntiDataUrl:{}", address);
                               Engine::Log::Error("{}", reply.error);
                               if (fail) {
                                   fail();
                               }
                           } else if (success) {
                               success(reply.text);
                           }
                           // Raised after the callback, so after a readable reply the listeners
                           // already find the new settings in SettingData(). The event alone does
                           // not prove that there are any.
                           Raise(OnLoadDataFinishHandle());
                       });
}

void AntiAddictionSystem::ApplySettings(const std::string& text) {
    std::string reason;
    std::optional<AntiSettingResponse> response = AntiJson::FromJson<AntiSettingResponse>(text, reason);
    if (!response) {
        // An unreadable reply fails like a lost one; its reason never quotes it.
        Engine::Log::Error("isAntiDataUrl: the reply can't be read: {}", reason);
        AddictionWarningWindow::Open(WarningType::failAnitSettingData);
        return;
    }
    // Reached only by a readable reply, so a failed refresh leaves both the earlier settings and
    // the cached text as they were.
    settingData.emplace(std::move(response->data));
    KeyValueStore::Detail::SetPreference("SettingDataCache", std::string_view(text));
}

void AntiAddictionSystem::StartSystem(const std::string& userId) {
    Engine::Log::Info("Start AntiAddictionSystem");
    if (!_hasInit) {
        Engine::Log::Warning("The anti addiction system is started before it was initialised");
        return;
    }
    if (!userId.empty()) {
        _antiData.userId = userId;
    }
    InvokeLater("RestartSystem", 1.0f, [this] { RunCheckSequence(); });
}

void AntiAddictionSystem::RestartSystem() {
    // Unlike StartSystem, this neither waits nor tests _hasInit, so the caller has to make sure
    // that the system was initialised.
    RunCheckSequence();
}

void AntiAddictionSystem::RunCheckSequence() {
    // For an adult the holiday request and the time and spending checks are skipped; only the
    // privacy check is left.
    if (IsAdult()) {
        CheckShowPrivacy();
        return;
    }
    const std::string address = AntiSetting::isHolidayUrl();
    Engine::Ref<AntiAddictionSystem> self(this);
    AntiRequests::Get(address, [self, address](const AntiReply& reply) {
        AntiAddictionSystem* system = self.TryGet();
        if (!system) {
            return;
        }
        // Starts as the transport error and is handed to the parser for its own message, so one
        // branch below reports a lost reply and an unreadable one alike.
        std::string reason = reply.error;
        std::optional<HolidayData> holiday;
        if (reply.Succeeded()) {
            holiday = AntiJson::FromJson<HolidayData>(reply.text, reason);
        }
        if (!holiday) {
            Engine::Log::Error("isHolidayUrl:{}", address);
            Engine::Log::Error("{}", reason);
            AddictionWarningWindow::Open(WarningType::failHolidayData);
        } else {
            Engine::Log::Info("holidayMode:{}", holiday->result);
            // An earlier StopLimitTimePeriod may have switched the allowed-hours test off, so it
            // is restored before the rules are applied for the new holiday mode.
            system->RestoreLimitTimePeriod();
            system->CheckTimeLimit(holiday->result);
            system->CheckPayDate();
        }
        // Runs whether or not the holiday data came, so a failed request does not keep the privacy
        // check from happening.
        system->CheckShowPrivacy();
    });
}

void AntiAddictionSystem::RequestHoliday() {
    Engine::Log::Info("开始请求节假日信息");
    Engine::Ref<AntiAddictionSystem> self(this);
    AntiRequests::Get(AntiSetting::isHolidayUrl(), [self](const AntiReply& reply) {
        AntiAddictionSystem* system = self.TryGet();
        if (!system) {
            return;
        }
        // A failed request tells nothing about today, so the flag stays as it was.
        if (!reply.Succeeded()) {
            Engine::Log::Error("isHolidayUrl: {}", reply.error);
            return;
        }
        system->_isHoliday = reply.text != "0";
        Engine::Log::Info("今天是否是节假日：{}====={}", system->_isHoliday, reply.text);
        system->CheckTimeEnd();
        system->CheckShowTime();
    });
}

void AntiAddictionSystem::SetCustomSaveFile(std::shared_ptr<AntiBaseSaveFile> file) {
    AntiSaveSystem::SetCustomSaveFile(std::move(file));
}

void AntiAddictionSystem::OpenKindTipsWindow(std::function<void()> action) {
    if (AntiGUIControl::IsWindowShow(AddictionKindTipsWindow::WINDOW_NAME)) {
        return;
    }
    // A window that can't be shown must not hold up what waits for it, such as the login.
    if (!AddictionKindTipsWindow::Open(KindTipsType::warning, action)) {
        Engine::Log::Warning("the kind tips could not be shown; going on without them");
        if (action) {
            action();
        }
    }
}

void AntiAddictionSystem::ShowPrivacy() {
    AddictionPrivacyWindow::Open();
}

void AntiAddictionSystem::OnWindowChanged() {
    Raise(OnBusyStateChanged());
}

void AntiAddictionSystem::CleanRegisterInfo() {
    AntiSaveDB::SetBirthDay("");
    AntiSaveDB::SaveNow();
}

void AntiAddictionSystem::CleanPayInfo() {
    // Each period has a total of its own, so a new kind of total has to be zeroed here as well.
    AntiSaveDB::SetPayAmount_Day(0);
    AntiSaveDB::SetPayAmount_Month(0);
    AntiSaveDB::SetPayAmount_Year(0);
    AntiSaveDB::SetPayAmount_Week(0);
    AntiSaveDB::SetPayAmount_Permanent(0);
    AntiSaveDB::SaveNow();
}

void AntiAddictionSystem::CleanAllInfo() {
    // The play data is cleared first, so the saves made by the two calls below come after that
    // change too.
    AntiSaveDB::CleanPlayInfo();
    CleanRegisterInfo();
    CleanPayInfo();
}

Engine::Ref<Engine::SceneObject> AntiAddictionSystem::AntiUILayer() const {
    // CreateCanvas can fail without telling InitSystem, so HasInit() does not promise a canvas;
    // callers have to expect an empty layer.
    AntiCanvas* canvas = _antiCanvas.TryGet();
    return canvas ? canvas->topLayer : Engine::Ref<Engine::SceneObject>();
}

bool AntiAddictionSystem::IsLandscape() const {
    return WindowKit::Detail::ScreenIsLandscape();
}

bool AntiAddictionSystem::IsBusy() {
    // Instance() makes the system when there is none, so even this question needs a running
    // application. HasInit() is tested first, and the window controller is asked only after
    // initialisation.
    AntiAddictionSystem& system = Instance();
    return system.HasInit() && !AntiGUIControl::CurrentWindowName().empty();
}

bool AntiAddictionSystem::IsPlatformEnable() {
    // A platform set by SetPlatform wins. The detected one is kept in this local copy only, so
    // setting an empty value returns to detection.
    std::optional<AntiPlatform> platform = State().platform;
    if (!platform) {
#if defined(_WIN32)
        platform = AntiPlatform::WindowsPlayer;
#elif defined(__APPLE__)
        // __APPLE__ is defined for iOS builds too, so they count as MacPlayer and are enabled as
        // well.
        platform = AntiPlatform::MacPlayer;
#elif defined(__ANDROID__)
        platform = AntiPlatform::Mobile;
#else
        platform = AntiPlatform::Other;
#endif
    }
    return *platform != AntiPlatform::Other;
}

bool AntiAddictionSystem::IsLanguageEnable() {
    const Engine::SystemLanguage language = Engine::Device::Language();
    // Any other device language makes this false, and with it IsEnable().
    return language == Engine::SystemLanguage::Chinese || language == Engine::SystemLanguage::ChineseSimplified;
}

void AntiAddictionSystem::SetPlatform(std::optional<AntiPlatform> platform) {
    State().platform = platform;
}

bool AntiAddictionSystem::IsFullDisplay() {
    const glm::vec2 screen = Engine::Canvas::ScreenSize();
    const float longer = std::max(screen.x, screen.y);
    const float shorter = std::min(screen.x, screen.y);
    // Comparing the longer side with the shorter gives the same answer in both orientations: 2400
    // by 1080 is about 2.22 and passes, 1920 by 1080 is about 1.78 and does not. The test for zero
    // comes first to prevent a division by it.
    return shorter > 0 && longer / shorter > 1.86f;
}

void AntiAddictionSystem::QuitGame() {
    if (auto* app = Engine::Application::Current()) {
        // This only asks for the quit, so the code after the call still runs.
        app->RequestQuit();
    }
    Engine::Log::Info("关闭游戏");
}

void AntiAddictionSystem::Awake() {
    // Without this a scene load would destroy the object, and Instance() would then make a new
    // system that has not been initialised.
    Engine::Application::Current()->GetWorld().KeepAcrossLoads(Owner());
}

void AntiAddictionSystem::Describe(Engine::TypeBuilder<AntiAddictionSystem>& type) {
    type.Base<Engine::Script>()
        .Method("RestartSystem", &AntiAddictionSystem::RestartSystem)
        .Method("CheckTimeLimitState", &AntiAddictionSystem::CheckTimeLimitState)
        .Method("CheckRegister", &AntiAddictionSystem::CheckRegister)
        .Method("ShowPrivacy", &AntiAddictionSystem::ShowPrivacy);
}

} // namespace OrlimGame::AntiAddiction
