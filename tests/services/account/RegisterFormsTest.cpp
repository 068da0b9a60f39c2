/*
 * Tests registration at two levels: the register window that the account system opens, and the
 * separate forms and pages that a backdrop switches between. The window tests go through the
 * game's own windows, while the page tests build their objects in code and connect the fields by
 * hand. Both check the input rules first and then what the request to the scripted server
 * contains. The two levels have rules of their own, so a limit seen in one does not hold for the
 * other.
 */
#include "AccountRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "services/account/InformationWindow.h"
#include "services/account/InputTextItem.h"
#include "services/account/UserRegisterWindow.h"
#include "services/account/forms/CaptchaButtonForm.h"
#include "services/account/forms/InputForms.h"
#include "services/account/pages/UserBackdrops.h"

#include <gmock/gmock.h>

namespace AccountTesting {
namespace {

using namespace FennicGameService;
using namespace FennicGameService::UserLogin;
using testing::HasSubstr;

// Opens the register window directly, without passing through the login window.
class RegisterWindow : public AccountRun {
protected:
    Engine::Ref<UserRegisterWindow> OpenWindow() {
        UserRegisterWindow::Open(true);
        // Runs one frame before handing out the window, so a test starts with one that has been
        // through an update.
        Frames(1);
        return Window<UserRegisterWindow>(UserRegisterWindow::WindowName);
    }
    // Reads the message and closes the window in one step. A later call therefore returns
    // "(closed)" unless a new message has come up since, so an old text cannot satisfy a new
    // check.
    std::string Information() {
        auto information = Window<InformationWindow>(InformationWindow::WindowName);
        const std::string text = InformationWindow::IsOpen() ? information->_messageInfo->Text() : "(closed)";
        ALGUIControl::CloseWindow(InformationWindow::WindowName);
        return text;
    }
};

TEST_F(RegisterWindow, ChecksTheAgreementAndEachRuleInTurnBeforeSendingAnything) {
    Open();
    auto window = OpenWindow();
    ASSERT_TRUE(window);
    struct Case {
        bool agreed;
        std::string account, password, phone, code;
        std::string message;
    };
    // The rows follow the order of the checks: agreement, account, password, phone, code. The
    // first has everything wrong and still gets the agreement message; each later row breaks one
    // rule and satisfies the others. The account row has 16 letters, which this window refuses
    // although AccountInputForm further down takes them. The phone rows differ in the second
    // digit: 128 is refused, 138 passes.
    const std::vector<Case> cases = {
        {false, "", "", "", "", "请阅读并同意协议"},
        {true, "abcdefghijklmnop", "brush_2468", "13812345678", "1",
         "帐号格式错误：仅限英文字母、数字、下划线。长度5~16位"},
        {true, "wren_07", "short", "13812345678", "1", "密码格式错误：仅限英文字母、数字、下划线。长度8~16位"},
        {true, "wren_07", "brush_2468", "12812345678", "1", "手机号格式错误"},
        {true, "wren_07", "brush_2468", "13812345678", "", "验证码不能为空"},
    };
    for (const Case& test : cases) {
        window->agreementBtn->SetIsOn(test.agreed);
        window->account->SetInpuValue(test.account);
        window->passWord->SetInpuValue(test.password);
        window->phoneNumber->SetInpuValue(test.phone);
        window->verificationCode->SetInpuValue(test.code);
        window->ClickConfirmBtn();
        EXPECT_EQ(Information(), test.message) << test.account << " " << test.password;
    }
    // Ten frames let a request sent by mistake go out before the list is checked.
    Frames(10);
    EXPECT_TRUE(server.Requests().empty());

    // A format error shows beside its field when the editing ends, and goes with the next edit.
    auto& field = *window->account->_inputField;
    window->account->SetInpuValue("ab");
    // Activating and then deactivating stands for one edit by the player, and the error is
    // expected once the field is left.
    field.ActivateInputField();
    field.DeactivateInputField();
    EXPECT_THAT(window->account->errorMessage->Text(), HasSubstr("帐号格式错误"));
    window->account->SetInpuValue("wren_07");
    field.ActivateInputField();
    field.DeactivateInputField();
    EXPECT_EQ(window->account->errorMessage->Text(), "");
    EXPECT_FALSE(window->account->promptMessage->Owner().ActiveSelf()) << "the prompt hides while there is text";

    // The eye shows the password as it is.
    window->eyeBtn->SetIsOn(true);
    // The account field is checked too, as the eye must leave it a standard field.
    EXPECT_EQ(field.GetContentType(), Engine::TextField::ContentType::Standard);
    EXPECT_EQ(window->passWord->_inputField->GetContentType(), Engine::TextField::ContentType::Standard);
    window->eyeBtn->SetIsOn(false);
    EXPECT_EQ(window->passWord->_inputField->GetContentType(), Engine::TextField::ContentType::Password);
}

TEST_F(RegisterWindow, TheCodeButtonWaitsAFullMinuteOfGameTimeAfterEveryPress) {
    Open();
    // The request for a code fails every time here, so the wait is tested apart from the sending.
    server.Reply("/fennic/sendSms", 500, "no phones today");
    auto window = OpenWindow();
    // Seven digits fail the phone rule, so this press shows a message and sends nothing.
    window->phoneNumber->SetInpuValue("1381234");
    window->ClickSendSmsBtn();
    EXPECT_EQ(Information(), "手机号格式错误");

    window->phoneNumber->SetInpuValue("13812345678");
    // The second press shows that the button works again after the wait and counts from 60 once
    // more.
    for (int press = 0; press < 2; ++press) {
        window->ClickSendSmsBtn();
        EXPECT_TRUE(window->SmsIsBusy());
        EXPECT_FALSE(window->sendSmsBtn->Interactable());
        EXPECT_EQ(window->sendSmsBtnText->Text(), "60");
        RunUntil([&] { return InformationWindow::IsOpen(); });
        EXPECT_EQ(Information(), "no phones today") << "a failure does not end the wait";
        // 290 frames of 0.1 s are 29 s of game time, which takes the count from 60 to 31. The
        // frames of RunUntil before it add 1/60 s each, and together they must stay below a second
        // for this number to hold.
        Frames(290, 0.1f);
        EXPECT_TRUE(window->SmsIsBusy());
        EXPECT_EQ(window->sendSmsBtnText->Text(), "31");
        // Another 32 s bring the total to at least 61 s, just past the minute.
        Frames(320, 0.1f);
        EXPECT_FALSE(window->SmsIsBusy());
        EXPECT_TRUE(window->sendSmsBtn->Interactable());
        EXPECT_EQ(window->sendSmsBtnText->Text(), "获取");
    }
    // The first request holds the full number, which proves that the press with seven digits
    // reached no server.
    EXPECT_THAT(server.Requests().at(0).body, HasSubstr(R"("phone":"13812345678")"));
}

// The refusal comes with status 200 and a code other than 200 in the body, so success must be
// judged by the body.
TEST_F(RegisterWindow, ARefusedRegistrationSaysWhyAndKeepsTheWindow) {
    Open();
    server.Reply("/fennic/register", 200, R"({"code":"1003","message":"该账号已被注册"})");
    auto window = OpenWindow();
    window->agreementBtn->SetIsOn(true);
    window->account->SetInpuValue("wren_07");
    window->passWord->SetInpuValue("brush_2468");
    window->phoneNumber->SetInpuValue("13812345678");
    window->verificationCode->SetInpuValue("123456");
    window->ClickConfirmBtn();
    RunUntil([&] { return InformationWindow::IsOpen(); });
    EXPECT_EQ(Information(), "该账号已被注册");
    EXPECT_TRUE(UserRegisterWindow::IsOpen());
    // The text is compared as sent, so the order of the members counts, and nickName has to go out
    // as an empty string.
    EXPECT_THAT(server.Requests().at(0).body,
                HasSubstr(R"("account":"wren_07","password":"brush_2468","nickName":"","phone":"13812345678")"));
}

/// Forms and pages made in code on one object each, with their fields.
class Pages : public AccountRun {
protected:
    // Takes a pointer to the form's text field member, because each form type names that field
    // differently. The form type follows from the pointer, so Form(&PhoneInputForm::input_Phone)
    // makes a PhoneInputForm. The tip label gets an object of its own and must be set, as
    // CheckToTips writes into it.
    template <typename F>
    Engine::Ref<F> Form(Engine::Ref<Engine::TextField> F::* field) {
        auto object = run->App().GetWorld().CreateObject("Form");
        auto form = object->AddComponent<F>();
        (*form).*field = object->AddComponent<Engine::TextField>();
        form->text_Tips = run->App().GetWorld().CreateObject("Tip")->AddComponent<Engine::Label>();
        return form;
    }
};

TEST_F(Pages, FormsCheckTheirRulesAndShowTheirTips) {
    Open();
    auto account = Form(&AccountInputForm::input_Account);
    auto password = Form(&PasswordInputForm::input_Password);
    auto confirm = Form(&ConfirmPasswordInputForm::input_ConfirmPassword);
    // The confirmation needs the password form to compare its text with.
    confirm->passwordInput = password;
    auto captcha = Form(&CaptchaInputForm::input_Captcha);
    auto phone = Form(&PhoneInputForm::input_Phone);
    // The pointers are borrowed from the references above, which stay in scope for the whole loop.
    struct Case {
        Engine::TextField* field;
        InputFormBase* form;
        std::string text;
        bool passes;
    };
    // Rows sit on both sides of the limits: an account passes with 16 letters but not with 4 or
    // 17, a password with 12 characters but not with 7 or 13. The Chinese account shows that this
    // form is not restricted to Latin letters, digits and underscores. The captcha form finds six
    // digits inside other text, and a phone number may not begin with 2.
    const std::vector<Case> cases = {
        {account->input_Account.Get(), account.Get(), "abcd", false},
        {account->input_Account.Get(), account.Get(), "abcdefghijklmnop", true},
        {account->input_Account.Get(), account.Get(), "abcdefghijklmnopq", false},
        {account->input_Account.Get(), account.Get(), "画家的五个", true},
        {password->input_Password.Get(), password.Get(), "1234567", false},
        {password->input_Password.Get(), password.Get(), "123456789012", true},
        {password->input_Password.Get(), password.Get(), "1234567890123", false},
        {captcha->input_Captcha.Get(), captcha.Get(), "code 123456 now", true},
        {captcha->input_Captcha.Get(), captcha.Get(), "12345", false},
        {phone->input_Phone.Get(), phone.Get(), "13812345678", true},
        {phone->input_Phone.Get(), phone.Get(), "23812345678", false},
    };
    for (const Case& test : cases) {
        test.field->SetText(test.text);
        // CheckToTips gives the verdict and updates the label as well: empty after a pass,
        // otherwise the text of CheckTips. A passing row thus has to clear the tip left by a
        // failing one.
        EXPECT_EQ(test.form->CheckToTips(), test.passes) << test.text;
        EXPECT_EQ(test.form->text_Tips->Text(), test.passes ? "" : test.form->CheckTips()) << test.text;
    }
    // The confirmation reports a mismatch only for a password that passes its own check.
    password->input_Password->SetText("short");
    confirm->input_ConfirmPassword->SetText("other");
    // The texts differ, but short has five characters and fails the password form, so the mismatch
    // is held back. With brush_2468, which passes, the same confirmation is refused.
    EXPECT_TRUE(confirm->CheckInput());
    password->input_Password->SetText("brush_2468");
    EXPECT_FALSE(confirm->CheckInput());
    confirm->input_ConfirmPassword->SetText("brush_2468");
    EXPECT_TRUE(confirm->CheckInput());
    // The loop left the Chinese account in the field, so an empty result shows that Init clears
    // it.
    account->Init();
    EXPECT_EQ(account->InputStr(), "");
}

TEST_F(Pages, ABackdropShowsItsFirstPageAndSwitchesInTurn) {
    Open();
    auto& world = run->App().GetWorld();
    auto backdrop = world.CreateObject("Back")->AddComponent<UI_RegisterBack>();
    backdrop->text_Switch = world.CreateObject("Switch")->AddComponent<Engine::Label>();
    backdrop->button_Action = world.CreateObject("Action")->AddComponent<Engine::Button>();
    // Pages are switched in the order they are added here, and each one's switchStr is what the
    // backdrop's label shows while it is active.
    for (const char* name : {"AccountPage", "PhonePage"}) {
        auto page = world.CreateObject(name)->AddComponent<UI_AccountRegister>();
        page->switchStr = name;
        page->accountInput = Form(&AccountInputForm::input_Account);
        page->passwordInput = Form(&PasswordInputForm::input_Password);
        page->confirmPasswordInput = Form(&ConfirmPasswordInputForm::input_ConfirmPassword);
        backdrop->modeArr.push_back(page);
    }
    backdrop->Init();
    EXPECT_EQ(backdrop->text_Switch->Text(), "AccountPage");
    EXPECT_TRUE(backdrop->modeArr[0]->Owner().ActiveSelf());
    EXPECT_FALSE(backdrop->modeArr[1]->Owner().ActiveSelf());
    // With two pages, the first call goes from index 0 to 1 and the second wraps round to 0.
    backdrop->SwitchMode(false);
    EXPECT_EQ(backdrop->text_Switch->Text(), "PhonePage");
    backdrop->SwitchMode(false);
    EXPECT_EQ(backdrop->text_Switch->Text(), "AccountPage");

    // The action waits for the page's inputs.
    backdrop->UpdateAction();
    // The inputs are still empty. UpdateAction is called by hand so that the result does not
    // depend on a frame.
    EXPECT_FALSE(backdrop->button_Action->Interactable());
    // The second switch returned to this page, so filling its three inputs is what enables the
    // action.
    auto page = backdrop->modeArr[0].As<UI_AccountRegister>();
    page->accountInput->input_Account->SetText("wren_07");
    page->passwordInput->input_Password->SetText("brush_2468");
    page->confirmPasswordInput->input_ConfirmPassword->SetText("brush_2468");
    backdrop->UpdateAction();
    EXPECT_TRUE(backdrop->button_Action->Interactable());
    server.Reply("/fennic/register", 200, R"({"code":"200"})");
    // Set before the action starts, because the page reports the outcome through this label.
    page->tipsText = world.CreateObject("Tips")->AddComponent<Engine::Label>();
    backdrop->ActionToUrl();
    RunUntil([&] { return page->tipsText->Text() == "注册成功，请返回登录"; });
    // This page has no phone or captcha input, and both go out as JSON null, not as empty strings
    // or missing members.
    EXPECT_THAT(server.Requests().at(0).body, HasSubstr(R"("nickName":"测试","phone":null,"captcha":null)"));
    // 40 frames of 0.1 s are 4 s, a second longer than the tip lasts.
    Frames(40, 0.1f);
    EXPECT_EQ(page->tipsText->Text(), "") << "a tip shows for 3 s";
}

} // namespace
} // namespace AccountTesting
