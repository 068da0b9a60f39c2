// The registration state of the compliance system, read from the stored birthday, and a registration's success.

#include "engine/core/Log.h"
#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/AntiSaveDB.h"
#include "services/compliance/realname/AntiUtil.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/widgets/AntiMessageBoard.h"
#include "services/compliance/windows/AddictionWarningWindow.h"

namespace OrlimGame::AntiAddiction {

// A guest counts as registered without a birthday, so this alone doesn't promise that an age is
// known.
bool AntiAddictionSystem::IsRegistered() const {
    return IsGuest() || !AntiSaveDB::BirthDay().empty();
}

bool AntiAddictionSystem::IsGuest() const {
    return AntiSaveDB::IsGuest();
}

// -1 stands for an unregistered player, a guest without a birthday and a birthday that can't be
// read.
int AntiAddictionSystem::CurrentAge() const {
    if (!IsRegistered()) {
        return -1;
    }
    std::optional<AntiDate> birthday = AntiUtil::ParseBirthday(AntiSaveDB::BirthDay());
    return birthday ? AntiUtil::GetAge(*birthday) : -1;
}

// An unknown birthday counts as not adult, so the spending limits stay in force. The result turns
// true on the 18th birthday itself.
bool AntiAddictionSystem::IsAdult() const {
    if (!IsRegistered()) {
        return false;
    }
    std::optional<AntiDate> birthday = AntiUtil::ParseBirthday(AntiSaveDB::BirthDay());
    return birthday && AntiUtil::GetAge(*birthday) > 17;
}

// Doesn't check the number; it only cuts the birthday out by position.
void AntiAddictionSystem::Internal_RegisterSuccess(const std::string& id) {
    const std::string birthday = AntiUtil::GetBrithdayFromIdCard(id);
    AntiSaveDB::SetIsGuest(false);
    AntiSaveDB::SetBirthDay(birthday);
    AntiSaveDB::SaveNow();
    // `IsAdult` reads the birthday back from the store, so the setters above must have run.
    const bool adult = IsAdult();
    Engine::Log::Info("实名认证成功,生日：{} 是否成年：{}", birthday, adult);
    if (!adult) {
        AddictionWarningWindow::Open(WarningType::underAgeWarning);
    }
    AntiMessageBoard::ShowMessage(AntiSetting::registerSuccessText(), MessageBoardType::Normal);
    OnTimeUIStateChanged().CallEach(
        [](const std::exception& error) { Engine::Log::Error("a time label listener failed: {}", error.what()); });
}

} // namespace OrlimGame::AntiAddiction
