#pragma once

#include "services/compliance/ui/AntiKit.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class Sprite;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

/// The age-rating button a game places in its screens: its icon follows the rating the service sent, and it shows
/// only where the module is enabled and the settings ask for it. Once hidden it stays hidden.
class AgeTipButton : public AntiBaseObject {
public:
    Engine::Ref<Engine::Button> button;
    /// By `aboveAge`: 8+, 12+, 16+.
    std::vector<std::shared_ptr<Engine::Sprite>> icons;

    void Check();

    static void Describe(Engine::TypeBuilder<AgeTipButton>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
};

/// Opens the privacy consent; shown only where the module is enabled and the settings ask for it.
class AntiPrivacyButton : public AntiBaseObject {
public:
    void OnClick();

    static void Describe(Engine::TypeBuilder<AntiPrivacyButton>& type);

protected:
    void OnAwake() override;
};

/// Shows the contact information in a message box.
class ContactInformationBtn : public AntiBaseObject {
public:
    Engine::Ref<Engine::Button> button;

    static void Describe(Engine::TypeBuilder<ContactInformationBtn>& type);

protected:
    void OnAwake() override;

private:
    void Click();
};

/// Opens the game's download page in the player's browser.
class GameUrlBtn : public AntiBaseObject {
public:
    Engine::Ref<Engine::Button> button;

    static void Describe(Engine::TypeBuilder<GameUrlBtn>& type);

protected:
    void OnAwake() override;

private:
    void Click();
};

} // namespace OrlimGame::AntiAddiction
