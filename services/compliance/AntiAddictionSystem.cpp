#include "services/compliance/AntiAddictionSystem.h"

#include "services/compliance/AntiSaveDB.h"

namespace OrlimGame::AntiAddiction {

void AntiAddictionSystem::SetCustomSaveFile(std::shared_ptr<AntiBaseSaveFile> file) {
    AntiSaveSystem::SetCustomSaveFile(std::move(file));
}

void AntiAddictionSystem::CleanRegisterInfo() {
    AntiSaveDB::SetBirthDay("");
    AntiSaveDB::SaveNow();
}

void AntiAddictionSystem::CleanPayInfo() {
    AntiSaveDB::SetPayAmount_Day(0);
    AntiSaveDB::SetPayAmount_Month(0);
    AntiSaveDB::SetPayAmount_Year(0);
    AntiSaveDB::SetPayAmount_Week(0);
    AntiSaveDB::SetPayAmount_Permanent(0);
    AntiSaveDB::SaveNow();
}

void AntiAddictionSystem::CleanAllInfo() {
    AntiSaveDB::CleanPlayInfo();
    CleanRegisterInfo();
    CleanPayInfo();
}

} // namespace OrlimGame::AntiAddiction
