#include "services/compliance/settings/AntiSetting.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Device.h"
#include "engine/resources/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/text/Font.h"
#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/requests/AntiRecords.h"
#include "services/compliance/ui/ComplianceTypes.h"
#include "services/compliance/ui/KitTemplates.h"

#include <fmt/format.h>

namespace OrlimGame::AntiAddiction {
namespace {

constexpr const char* builtInContact = "客服邮箱 Contact: support@quarrow.example";
constexpr const char* builtInGameUrl = "https://quarrow.example/zh/download";
constexpr const char* builtInGameEnUrl = "https://quarrow.example/en/download";

struct HeldSetting {
    std::shared_ptr<AntiSetting> setting;
    bool reported = false;
};

const AntiGeneralSettingData* General() {
    const AntiSettingData* data = AntiSetting::antiSettingData();
    return data ? data->generalSettingData.get() : nullptr;
}

const AntiProjectSettingData* Project() {
    const AntiSettingData* data = AntiSetting::antiSettingData();
    return data ? data->projectSettingData.get() : nullptr;
}

template <typename T>
T FromGeneral(T AntiGeneralSettingData::* member) {
    const AntiGeneralSettingData* general = General();
    return general ? general->*member : T{};
}

bool ChineseSystem() {
    const Engine::SystemLanguage language = Engine::Device::Language();
    return language == Engine::SystemLanguage::Chinese || language == Engine::SystemLanguage::ChineseSimplified;
}

} // namespace

std::string FormatPositional(const std::string& text, const std::string& first, const std::string& second) {
    // The texts come from the service: a placeholder it mistyped leaves the text as it is rather than failing.
    try {
        return fmt::format(fmt::runtime(text), first, second);
    } catch (const fmt::format_error&) {
        return text;
    }
}

std::shared_ptr<AntiSetting> AntiSetting::Instance() {
    auto* app = Engine::Application::Current();
    if (!app) {
        return nullptr;
    }
    HeldSetting& held = WindowKit::RunState<HeldSetting>();
    if (!held.setting) {
        if (auto* resources = app->FindService<Engine::Resources>()) {
            RegisterComplianceLoaders(*resources, app->Types());
            held.setting = resources->Load<AntiSetting>("AntiSetting");
        }
        if (!held.setting && !held.reported) {
            held.reported = true;
            Engine::Log::Error("项目未设置AntiSetting");
        }
    }
    return held.setting;
}

const AntiSettingData* AntiSetting::antiSettingData() {
    AntiAddictionSystem* system = AntiAddictionSystem::Existing();
    return system && system->SettingData() ? &*system->SettingData() : nullptr;
}

bool AntiSetting::supportAntiAddictionSystem() {
    return FromGeneral(&AntiGeneralSettingData::supportAntiAddictionSystem);
}
bool AntiSetting::showPrivacy() {
    return FromGeneral(&AntiGeneralSettingData::showPrivacy);
}
std::string AntiSetting::isHolidayUrl() {
    return FromGeneral(&AntiGeneralSettingData::isHolidayUrl);
}
std::string AntiSetting::isRealIdUrl() {
    return FromGeneral(&AntiGeneralSettingData::isRealIdUrl);
}
std::string AntiSetting::isPrivacyUrl() {
    return FromGeneral(&AntiGeneralSettingData::isPrivacyUrl);
}
const AntiPaySetting* AntiSetting::paySetting() {
    const AntiGeneralSettingData* general = General();
    return general ? &general->paySetting : nullptr;
}
const AntiTimeLimitData* AntiSetting::timeLimitSetting() {
    const AntiGeneralSettingData* general = General();
    return general ? &general->timeLimitSetting : nullptr;
}
std::string AntiSetting::privacyTips() {
    return FromGeneral(&AntiGeneralSettingData::privacyTips);
}
std::string AntiSetting::RegisterTips() {
    return FromGeneral(&AntiGeneralSettingData::registerTips);
}
std::string AntiSetting::timeLimitText() {
    return FromGeneral(&AntiGeneralSettingData::timeLimitText);
}
std::string AntiSetting::payText() {
    return FromGeneral(&AntiGeneralSettingData::payText);
}
std::string AntiSetting::noPayText() {
    return FromGeneral(&AntiGeneralSettingData::noPayText);
}
std::string AntiSetting::noDataText() {
    return FromGeneral(&AntiGeneralSettingData::noDataText);
}
std::string AntiSetting::limitHourText() {
    return FromGeneral(&AntiGeneralSettingData::limitHourText);
}
std::string AntiSetting::registerSuccessText() {
    return FromGeneral(&AntiGeneralSettingData::registerSuccessText);
}
std::string AntiSetting::playTimeText() {
    return FromGeneral(&AntiGeneralSettingData::playTimeText);
}

bool AntiSetting::hasPayContent() {
    const AntiProjectSettingData* project = Project();
    return project && project->hasPayContent;
}

std::string AntiSetting::AgeTipContent() {
    const AntiProjectSettingData* project = Project();
    return project ? project->ageTipContent : std::string();
}

int AntiSetting::aboveAge() {
    const AntiProjectSettingData* project = Project();
    return project && (project->aboveAge == 1 || project->aboveAge == 2) ? project->aboveAge : 0;
}

std::string AntiSetting::warningText() {
    return FormatPositional(FromGeneral(&AntiGeneralSettingData::warningText), timeLimitText(), payWarningText());
}

std::string AntiSetting::timeEndText() {
    const int rate = FromGeneral(&AntiGeneralSettingData::limitTimeTextRate);
    const int shown = rate >= -1 && rate <= 1 ? rate : 0;
    return FormatPositional(FromGeneral(&AntiGeneralSettingData::timeEndText), std::to_string(shown), "");
}

std::string AntiSetting::registerSuccessText_UnderAge() {
    return FormatPositional(FromGeneral(&AntiGeneralSettingData::registerSuccessText_UnderAge), timeLimitText(), "");
}

std::string AntiSetting::payWarningText() {
    return hasPayContent() ? payText() : noPayText();
}

std::string AntiSetting::isContactInformation() {
    AntiAddictionSystem* system = AntiAddictionSystem::Existing();
    if (system && system->HasInit()) {
        return FromGeneral(&AntiGeneralSettingData::isContactInformation);
    }
    return builtInContact;
}

std::string AntiSetting::isGameUrl() {
    AntiAddictionSystem* system = AntiAddictionSystem::Existing();
    const bool chinese = ChineseSystem();
    if (system && system->HasInit()) {
        return FromGeneral(chinese ? &AntiGeneralSettingData::isGameUrl : &AntiGeneralSettingData::isGameEnUrl);
    }
    return chinese ? builtInGameUrl : builtInGameEnUrl;
}

int AntiSetting::GetPayLimitType(PayLimitType payLimitType) {
    switch (payLimitType) {
    case PayLimitType::Once: return 0;
    case PayLimitType::Day: return 1;
    case PayLimitType::Week: return 2;
    case PayLimitType::Month: return 3;
    case PayLimitType::Year: return 4;
    case PayLimitType::Permanent: return 5;
    case PayLimitType::None: break;
    }
    return -1;
}

int AntiSetting::GetPayLimitType(WarningType warningType) {
    const int value = static_cast<int>(warningType);
    return value >= 4 && value <= 9 ? value - 4 : -1;
}

void AntiSetting::Describe(Engine::TypeBuilder<AntiSetting>& type) {
    type.Field("projectName", &AntiSetting::projectName)
        .Field("isAntiDataUrl", &AntiSetting::isAntiDataUrl)
        .Field("textFont", &AntiSetting::textFont)
        .Field("fontAssetUI", &AntiSetting::fontAssetUI)
        .Field("isShowAgeBtn", &AntiSetting::isShowAgeBtn)
        .Field("isShowPrivacyBtn", &AntiSetting::isShowPrivacyBtn)
        .Field("isApplyAuditMode", &AntiSetting::isApplyAuditMode)
        .Field("isOfflineMode", &AntiSetting::isOfflineMode)
        .Field("requestTimeout", &AntiSetting::requestTimeout)
        .Field("authorityFile", &AntiSetting::authorityFile)
        .Method("StartAntiSystem", &AntiSetting::StartAntiSystem)
        .Method("CleanPlayInfo", &AntiSetting::CleanPlayInfo)
        .Method("CleanRegisterInfo", &AntiSetting::CleanRegisterInfo)
        .Method("SetPlayEnd", &AntiSetting::SetPlayEnd)
        .Method("FakeRequestInAuthentication", &AntiSetting::FakeRequestInAuthentication)
        .Method("FakeRequestAuthentication", &AntiSetting::FakeRequestAuthentication)
        .Method("SetAdult", &AntiSetting::SetAdult)
        .Method("SetNoAdult", &AntiSetting::SetNoAdult)
        .Method("OpenRegisterWindow", &AntiSetting::OpenRegisterWindow)
        .Method("OpenLimitHourWindow", &AntiSetting::OpenLimitHourWindow)
        .Method("ShowPrivacy", &AntiSetting::ShowPrivacy)
        .Method("TestPay1", &AntiSetting::TestPay1)
        .Method("TestPay10", &AntiSetting::TestPay10)
        .Method("TestPay50", &AntiSetting::TestPay50)
        .Method("TestPay60", &AntiSetting::TestPay60)
        .Method("TestPay100", &AntiSetting::TestPay100)
        .Method("TestPay110", &AntiSetting::TestPay110)
        .Method("CleanPayInfo", &AntiSetting::CleanPayInfo);
}

} // namespace OrlimGame::AntiAddiction
