#pragma once

#include "engine/scene/Script.h"
#include "services/compliance/requests/AntiRecords.h"

#include <string>

namespace Engine {
class Label;
class TextField;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

/// A test scene's board for the compliance system: buttons that initialise, start, pay, clear and switch accounts,
/// and a label that shows the system's state every hundredth frame.
class AntiAdictionExample : public Engine::Script {
public:
    Engine::Ref<Engine::TextField> payAmountText;
    Engine::Ref<Engine::Label> playerInfoText;

    void ClickInitSystem();
    void ClickStartSystem();
    /// Pays the field's whole number of fen when the limits allow it; anything else pays 0.
    void ClickPay();
    void ClickClean();
    void LoginA();
    void LoginB();

    /// The label's text: the state, one line each, lines parted by an empty line.
    static std::string PlayerInfo();
    void Refresh();

    static void Describe(Engine::TypeBuilder<AntiAdictionExample>& type);

protected:
    void Start() override;
    void Update() override;

private:
    static void LoginAs(const std::string& account);
};

/// Authoring aid: copies settings written here, as the service would send them, to the clipboard.
class Anti2Json : public Engine::Script {
public:
    AntiProjectSettingData projectSettingData;
    AntiGeneralSettingData generalSettingData;

    void CopyProjectSettingData();
    void CopyGeneralSettingData();
    void CopySettingData();

    static void Describe(Engine::TypeBuilder<Anti2Json>& type);

private:
    static void Copy(const std::string& json);
};

} // namespace OrlimGame::AntiAddiction
