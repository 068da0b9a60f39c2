/*
 * Drives login steps through their states: initialised once, busy after a start, then ended by
 * success, failure or an exception. HeldLogin leaves the end of a login to the test, so a second
 * start can be tried while the first is running. LoginFlow holds one current step at a time, and
 * Clean must let it go before a step of another type can be made. The console steps need no
 * outside call and report success within StartLogin.
 */
#include "framework/data/login/LoginFlow.h"

#include "framework/core/Visitor.h"
#include "framework/data/achievements/SocialManager.h"
#include "framework/data/login/DefaultLoginFlow.h"
#include "framework/data/save/SaveSlotManager.h"
#include "tests/framework/data/login/LoginFixture.h"

#include <stdexcept>

using namespace OrlimGame;
using testing::ElementsAre;

namespace {

/// A step that ends only when told to, and writes down its hooks.
struct HeldLogin : BaseLoginFlow {
    std::vector<std::string> hooks;
    bool raise = false;

protected:
    void OnInitHandle() override { hooks.push_back("init"); }
    void OnLoginHandle() override {
        // Written down before the throw, so an attempt that raises still counts among the hooks.
        hooks.push_back("login");
        if (raise) {
            throw std::runtime_error("no account");
        }
    }
    void OnDestroyHandle() override { hooks.push_back("destroy"); }
};

using LoginFlows = OrlimGame::Testing::LoginFixture;

TEST_F(LoginFlows, AStartWhileALoginRunsIsIgnoredAndEachOutcomeIsReportedOnce) {
    auto step = Engine::Make<HeldLogin>();
    std::vector<std::string> calls;
    step->Init(true);
    // The second Init changes nothing: slots stay enabled, and "init" appears only once among the
    // hooks at the end.
    step->Init(false);
    EXPECT_TRUE(step->IsEnableSlot());
    step->StartLogin([&] { calls.push_back("first"); }, [&](const std::string&) { calls.push_back("first fail"); });
    // Ignored because the first login is still running; these two callbacks are dropped, not kept
    // for later.
    step->StartLogin([&] { calls.push_back("second"); }, [&](const std::string&) { calls.push_back("second fail"); });
    EXPECT_TRUE(step->IsBusy());
    step->LoginSuccessHandle();
    step->LoginSuccessHandle();
    EXPECT_THAT(calls, ElementsAre("first")) << "the callbacks are let go before they run";
    EXPECT_TRUE(step->IsSuccess());

    // A finished step can be started again, with new callbacks, and a later failure replaces the
    // earlier success.
    step->StartLogin([&] { calls.push_back("third"); }, [&](const std::string& reason) { calls.push_back(reason); });
    step->LoginFailHandle("offline");
    EXPECT_THAT(calls, ElementsAre("first", "offline"));
    EXPECT_FALSE(step->IsSuccess());
    EXPECT_FALSE(step->IsBusy());

    // A step that raised has ended, and can be started again.
    step->raise = true;
    // The exception reaches the caller, but the step must stop being busy on the way out, or the
    // next start would be ignored as one made during a login.
    EXPECT_THROW(step->StartLogin({}, {}), std::runtime_error);
    EXPECT_FALSE(step->IsBusy());
    step->raise = false;
    step->StartLogin([&] { calls.push_back("again"); }, {});
    step->LoginSuccessHandle();
    EXPECT_THAT(calls, ElementsAre("first", "offline", "again"));
    // Four logins: the first, the third, the one that raised and the last. The ignored second
    // start never reached the hook.
    EXPECT_THAT(step->hooks, ElementsAre("init", "login", "login", "login", "login"));
}

TEST_F(LoginFlows, TheHolderMakesOneDefaultStepWithSlotsAndKeepsItUntilClean) {
    EXPECT_EQ(LoginFlow::CurrentLoginFlow(), nullptr);
    auto smart = LoginFlow::SmartLoginFlow();
    EXPECT_TRUE(std::dynamic_pointer_cast<DefaultLoginFlow>(smart));
    EXPECT_TRUE(smart->IsEnableSlot());
    EXPECT_EQ(LoginFlow::SmartLoginFlow(), smart);
    EXPECT_EQ(LoginFlow::CreateLoginFlow(), smart);
    EXPECT_EQ(LoginFlow::CurrentLoginFlow(), smart);
    // The held step is a DefaultLoginFlow, so asking for another type is refused, while asking for
    // its own type on the next line returns it.
    EXPECT_THROW(LoginFlow::CreateCustomLoginFlow<HeldLogin>(false), std::logic_error);
    EXPECT_EQ(LoginFlow::CreateCustomLoginFlow<DefaultLoginFlow>(false), smart);
    Visitor::SetLoginFlow(smart);
    EXPECT_EQ(Visitor::LoginFlow(), smart);
    LoginFlow::Clean();
    EXPECT_EQ(LoginFlow::CurrentLoginFlow(), nullptr);

    auto custom = LoginFlow::CreateCustomLoginFlow<HeldLogin>(false);
    EXPECT_FALSE(custom->IsEnableSlot());
    EXPECT_EQ(LoginFlow::CreateCustomLoginFlow<HeldLogin>(true), custom);
    // A step initialised already keeps its choice.
    LoginFlow::InitLoginFlow(custom, true);
    EXPECT_FALSE(custom->IsEnableSlot());
    LoginFlow::Clean();
    // The second Clean finds no step, so "destroy" is written only once.
    LoginFlow::Clean();
    EXPECT_THAT(custom->hooks, ElementsAre("init", "destroy"));
    // A null step is accepted and leaves the holder empty.
    LoginFlow::InitLoginFlow(nullptr, true);
    EXPECT_EQ(LoginFlow::CurrentLoginFlow(), nullptr);
}

TEST_F(LoginFlows, TheConsoleStepsSucceedAtOnceWithoutTouchingAStore) {
    std::vector<std::shared_ptr<BaseLoginFlow>> steps{Engine::Make<PS4LoginFlow>(), Engine::Make<XBoxLoginFlow>()};
    for (auto& step : steps) {
        int succeeded = 0;
        step->Init(true);
        step->StartLogin([&] { ++succeeded; }, [](const std::string& reason) { ADD_FAILURE() << reason; });
        // Nothing here calls LoginSuccessHandle, so the count of 1 comes from the step itself,
        // before StartLogin returns.
        EXPECT_EQ(succeeded, 1);
        EXPECT_TRUE(step->IsSuccess());
    }
    // Init(true) asked for slots, yet no save folder appears, the slot manager stays off and no
    // social platform becomes active.
    EXPECT_FALSE(std::filesystem::exists(root / "savedatas"));
    EXPECT_FALSE(Visitor::SaveSlot()->IsEnable());
    EXPECT_EQ(SocialManager::Instance().ActivePlatform(), nullptr);
}

} // namespace
