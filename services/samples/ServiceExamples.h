#pragma once

#include "engine/scene/Script.h"
#include "services/online/client/RequestManager.h"
#include "services/online/modules/ServiceReplies.h"

namespace Engine {
class Label;
} // namespace Engine

namespace FennicGameService {

/// A test scene's buttons for the account login: start it, log in, register, log out, show the welcome tip. Its
/// label tells who is logged in.
class AccountLoginSystemExample : public Engine::Script {
public:
    Engine::Ref<Engine::Label> playerInfoText;

    void ClickStartSystem();
    void ClickUserLogin();
    void ClickUserLoginAndAnti();
    void ClickUserRegister();
    void ClickQuit();
    void LogOut();
    void TestOpenTipMessageBOX();

    static void Describe(Engine::TypeBuilder<AccountLoginSystemExample>& type);

protected:
    void Update() override;
};

/// A test scene's buttons for the tracking module: name the project, then post the channel statistics.
class TrackingExample : public Engine::Script {
public:
    void ClickInitBtn();
    void ClickTestBtn();

    static void Describe(Engine::TypeBuilder<TrackingExample>& type);

private:
    void Posted(const TrackingPointResponse& reply);
    void NotPosted(const FailResponse& fail);
};

/// Sends one test sentence with a sensitive phrase to both sensitive-word calls when it starts, and logs the answers.
class SensitiveExample : public Engine::Script {
public:
    static constexpr const char* TestSentence = "这只小鸟真是个笨蛋，总在画框上跳来跳去。";

    static void Describe(Engine::TypeBuilder<SensitiveExample>& type);

protected:
    void Start() override;

private:
    void Replaced(const ReplaceSensitiveResponse& reply);
    void Checked(const CheckSensitiveResponse& reply);
    void Failed(const FailResponse& fail);
};

} // namespace FennicGameService
