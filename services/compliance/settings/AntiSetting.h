#pragma once

#include "engine/core/Asset.h"
#include "services/compliance/AntiTypes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Font;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

struct AntiGeneralSettingData;
struct AntiPaySetting;
struct AntiProjectSettingData;
struct AntiSettingData;
struct AntiTimeLimitData;

/// `text` with {0} and {1} replaced; a text whose placeholders can't be read is left as it is.
std::string FormatPositional(const std::string& text, const std::string& first, const std::string& second);

/// The compliance module's settings asset, "AntiSetting": the project's name at the compliance service, where its
/// settings come from, the module's fonts and which of its buttons show. Its static getters read the settings that
/// the service sent, and read as empty, false and absent until they have come.
class AntiSetting : public Engine::Asset {
public:
    /// Registered with the compliance service; required.
    std::string projectName;
    std::string isAntiDataUrl = "https://compliance.example.com/fennic/projectAntiAddictionSetting";
    std::shared_ptr<Engine::Font> textFont;
    std::shared_ptr<Engine::Font> fontAssetUI;
    bool isShowAgeBtn = false;
    bool isShowPrivacyBtn = false;
    /// An unregistered player gets the registration window at once instead of the general warning.
    bool isApplyAuditMode = false;
    /// No settings are requested; the age-rating window shows its local text.
    bool isOfflineMode = false;
    /// Seconds after which the settings and holiday requests give up.
    float requestTimeout = 30;
    /// A file of certificate authorities to trust in place of the system's, as for a development server; empty for
    /// the system's. Certificates are checked either way.
    std::string authorityFile;

    /// The asset of this run, loaded from "AntiSetting" on first use and kept; null, with an error logged, while the
    /// pack has none.
    static std::shared_ptr<AntiSetting> Instance();

    bool IsShowAgeBtn() const { return isShowAgeBtn; }
    void SetIsShowAgeBtn(bool value) { isShowAgeBtn = value; }
    bool IsShowPrivacyBtn() const { return isShowPrivacyBtn; }
    void SetIsShowPrivacyBtn(bool value) { isShowPrivacyBtn = value; }
    bool IsOfflineMode() const { return isOfflineMode; }
    void SetIsOfflineMode(bool value) { isOfflineMode = value; }
    bool IsApplyAuditMode() const { return isApplyAuditMode; }

    // Getters over the settings of the service.
    static const AntiSettingData* antiSettingData();
    static bool supportAntiAddictionSystem();
    static bool showPrivacy();
    static std::string isHolidayUrl();
    static std::string isRealIdUrl();
    static std::string isPrivacyUrl();
    /// Null while no settings are loaded.
    static const AntiPaySetting* paySetting();
    static const AntiTimeLimitData* timeLimitSetting();
    static std::string privacyTips();
    static std::string RegisterTips();
    static std::string timeLimitText();
    static std::string payText();
    static std::string noPayText();
    static std::string noDataText();
    static std::string limitHourText();
    static std::string registerSuccessText();
    static std::string playTimeText();
    static bool hasPayContent();
    static std::string AgeTipContent();
    /// 1 or 2 as sent, anything else 0.
    static int aboveAge();
    /// The general warning with the time-limit text and the spending text put in.
    static std::string warningText();
    static std::string timeEndText();
    static std::string registerSuccessText_UnderAge();
    /// The spending warning: `payText` when the game sells things, else `noPayText`.
    static std::string payWarningText();
    /// The settings' once the system is initialised; a built-in text before.
    static std::string isContactInformation();
    /// The download page for this system's language: the settings' once initialised, a built-in address before.
    static std::string isGameUrl();

    /// The service's limit type of a period, -1 outside `Once` to `Permanent`.
    static int GetPayLimitType(PayLimitType payLimitType);
    /// The service's limit type of a spending warning (4 to 9), -1 for any other.
    static int GetPayLimitType(WarningType warningType);

    /// The developer commands with the labels a tool shows them under, in the order it lists them.
    static const std::vector<std::pair<std::string, std::string>>& DeveloperCommands();

    // Developer commands.
    void StartAntiSystem();
    void CleanPlayInfo();
    void CleanRegisterInfo();
    void SetPlayEnd();
    void FakeRequestInAuthentication();
    void FakeRequestAuthentication();
    void SetAdult();
    void SetNoAdult();
    void OpenRegisterWindow();
    void OpenLimitHourWindow();
    void ShowPrivacy();
    void TestPay1() { TestPay(1); }
    void TestPay10() { TestPay(10); }
    void TestPay50() { TestPay(50); }
    void TestPay60() { TestPay(60); }
    void TestPay100() { TestPay(100); }
    void TestPay110() { TestPay(110); }
    void CleanPayInfo();

    static void Describe(Engine::TypeBuilder<AntiSetting>& type);

private:
    void TestPay(int yuan);
};

} // namespace OrlimGame::AntiAddiction
