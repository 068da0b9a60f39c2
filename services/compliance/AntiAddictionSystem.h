#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Script.h"
#include "services/compliance/AntiData.h"
#include "services/compliance/AntiSaveSystem.h"
#include "services/compliance/AntiTypes.h"
#include "services/compliance/requests/AntiRecords.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

class AntiCanvas;

/// The compliance module: fetches the project's rules from the compliance service, learns the player's age, counts a
/// minor's or a guest's play time per day, stops play when the day's allowance is spent or outside the allowed
/// hours, asks for privacy consent and limits a minor's spending. One scene object, kept across scene loads; the
/// game calls `InitSystem` at its start and `StartSystem` after a login, and the rest runs from the system's own
/// timers, requests and windows.
class AntiAddictionSystem : public Engine::Script {
public:
    using SimpleHandle = Engine::Delegate<void()>;
    using LoadDataHandle = Engine::Delegate<void()>;

    /// Raised after every play-time accounting step.
    static Engine::Chain<>& OnPlayTimeChanged();
    /// Raised after a registration succeeded: the time label may appear.
    static Engine::Chain<>& OnTimeUIStateChanged();
    /// Raised when a settings request has ended, whether or not it succeeded.
    static Engine::Chain<>& OnLoadDataFinishHandle();
    /// Raised whenever the open compliance windows change.
    static Engine::Chain<>& OnBusyStateChanged();

    /// The system of this run, made on first use.
    static AntiAddictionSystem& Instance();
    /// The system when it has been made, without making it.
    static AntiAddictionSystem* Existing();

    // Life cycle.
    /// Creates the module's canvas and window controller and requests the settings. `antiData` defaults to a design
    /// size of 1920 by 1080 and `userId`.
    void InitSystem(const std::string& userId, const Engine::Ref<Engine::SceneObject>& parent = {},
                    std::optional<AntiData> antiData = std::nullopt);
    /// Keeps a non-empty user id, and runs the check sequence a second later.
    void StartSystem(const std::string& userId);
    /// The check sequence, at once.
    void RestartSystem();
    /// The same as `AntiSaveSystem::SetCustomSaveFile`: null returns to the shared store.
    static void SetCustomSaveFile(std::shared_ptr<AntiBaseSaveFile> file);
    /// Opens the kind tips; `action` runs once when they have closed. Dropped when they are open already.
    void OpenKindTipsWindow(std::function<void()> action);
    void ShowPrivacy();

    // The rules.
    void CheckTimeLimit(int holidayMode);
    void CheckTimeLimitState();
    void InvokeCheckTimeLimitState(float time);
    void CheckShowTime();
    void CheckTimeEnd();
    /// Opens warning 2 and returns true when the clock is outside the allowed hours of a minor's rule.
    bool CheckTimeLimitQuantum();
    void CheckRegister();
    void CheckShowPrivacy();
    /// The first rule of the settings that serves the holiday mode on today's weekday, or null.
    static std::shared_ptr<AntiTimeLimitSetting> GetTimeLimitData(const std::shared_ptr<AntiTimeLimitData>& limitData,
                                                                  int holidayMode);
    void CheckDay();
    /// The allowed-hours test of the current rule stops, until a restart or `RestoreLimitTimePeriod`.
    void StopLimitTimePeriod();
    void RestoreLimitTimePeriod();
    /// Asks the holiday address whether today is a holiday, as text; a failed request leaves `IsHoliday` as it was.
    void RequestHoliday();
    /// The settings request: `success` gets the reply's text, `fail` is called without one; then
    /// `OnLoadDataFinishHandle` is raised either way.
    void LoadSettingData(std::function<void(const std::string&)> success, std::function<void()> fail);

    // Stored values.
    static void CleanRegisterInfo();
    /// Zeroes every spending total, and saves; the spending calendar stays.
    static void CleanPayInfo();
    static void CleanAllInfo();

    // State.
    bool HasInit() const { return _hasInit; }
    bool IsHoliday() const { return _isHoliday; }
    const std::string& UserId() const { return _antiData.userId; }
    const AntiData& GetAntiData() const { return _antiData; }
    /// The canvas's top layer, where the message boards go.
    Engine::Ref<Engine::SceneObject> AntiUILayer() const;
    Engine::Ref<AntiCanvas> Canvas() const { return _antiCanvas; }
    bool IsLandscape() const;
    bool IsTimeLimit() const;
    bool IsInLimitTime() const;
    bool IsCanShowTimeUI() const;
    int PlayedSeconds() const;
    void SetPlayedSeconds(int seconds);
    int PlayedMinutes() const;
    int AllowPlaySeconds() const;
    int AllowPlayMinutes() const;
    int RemainSeconds() const;
    int RemainMinutes() const;
    bool IsTimeEnd() const { return isTimeEnd; }
    /// The settings from the service; null until they have come.
    const std::optional<AntiSettingData>& SettingData() const { return settingData; }
    /// The rule chosen for today; null until chosen.
    const std::shared_ptr<AntiTimeLimitSetting>& TimeLimitData() const { return timeLimitData; }

    // Registration.
    bool IsRegistered() const;
    bool IsGuest() const;
    /// -1 without a readable birthday.
    int CurrentAge() const;
    bool IsAdult() const;
    /// Stores the birthday of a verified identity number and announces it.
    void Internal_RegisterSuccess(const std::string& id);

    // Spending.
    bool CheckPayAvailable(int amount);
    void RecordPayAmount(int amount);
    int CurrentLimitPayAmount(PayLimitType limitType) const;
    int RemainPayAmount(PayLimitType limitType) const;
    static int PayAmount(PayLimitType limitType);
    int GetLimitPayAmount(int age, PayLimitType type) const;
    const AntiPayRange* GetLimitPaySetting(int age) const;
    const AntiPayRange* GetLimitPaySetting() const { return GetLimitPaySetting(CurrentAge()); }
    static void AddPayAmount(int amount);
    void CheckPayDate();

    // Enable tests.
    static bool IsPlatformEnable();
    static bool IsLanguageEnable();
    static bool IsEnable() { return IsPlatformEnable() && IsLanguageEnable(); }
    /// Whether a compliance window is open.
    static bool IsBusy();
    static bool IsFullDisplay();
    /// Which platform the enable test sees; the machine's own until set.
    static void SetPlatform(std::optional<AntiPlatform> platform);

    /// Tells the application to quit, as the fatal warnings do when closed.
    static void QuitGame();

    static void Describe(Engine::TypeBuilder<AntiAddictionSystem>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    void CreateCanvas(const Engine::Ref<Engine::SceneObject>& parent);
    void RequestSettings();
    void ApplySettings(const std::string& text);
    void RunCheckSequence();
    void TimeChanged();
    void OnWindowChanged();

    /// Game time of the last accounting step; 0 or less while there was none.
    double lastTime = 0;
    /// The current rule's allowed-hours test was switched off by `StopLimitTimePeriod`.
    bool periodStopped = false;
    bool isTimeEnd = false;
    bool _isHoliday = false;
    bool _hasInit = false;
    AntiData _antiData;
    Engine::Ref<AntiCanvas> _antiCanvas;
    std::optional<AntiSettingData> settingData;
    std::shared_ptr<AntiTimeLimitSetting> timeLimitData;
};

} // namespace OrlimGame::AntiAddiction
