#include "services/compliance/requests/AntiRecords.h"

namespace OrlimGame::AntiAddiction {

void AntiGeneralSettingData::Describe(Engine::TypeBuilder<AntiGeneralSettingData>& type) {
    using D = AntiGeneralSettingData;
    type.Field("supportAntiAddictionSystem", &D::supportAntiAddictionSystem)
        .Field("showPrivacy", &D::showPrivacy)
        .Field("isHolidayUrl", &D::isHolidayUrl)
        .Field("isRealIdUrl", &D::isRealIdUrl)
        .Field("isPrivacyUrl", &D::isPrivacyUrl)
        .Field("isGameUrl", &D::isGameUrl)
        .Field("isGameEnUrl", &D::isGameEnUrl)
        .Field("isContactInformation", &D::isContactInformation)
        .Field("paySetting", &D::paySetting)
        .Field("timeLimitSetting", &D::timeLimitSetting)
        .Field("privacyTips", &D::privacyTips)
        .Field("registerTips", &D::registerTips)
        .Field("warningText", &D::warningText)
        .Field("timeEndText", &D::timeEndText)
        .Field("noDataText", &D::noDataText)
        .Field("limitHourText", &D::limitHourText)
        .Field("registerSuccessText_UnderAge", &D::registerSuccessText_UnderAge)
        .Field("limitTimeTextRate", &D::limitTimeTextRate)
        .Field("playTimeText", &D::playTimeText)
        .Field("registerSuccessText", &D::registerSuccessText)
        .Field("timeLimitText", &D::timeLimitText)
        .Field("payText", &D::payText)
        .Field("noPayText", &D::noPayText);
}

} // namespace OrlimGame::AntiAddiction
