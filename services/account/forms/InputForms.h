#pragma once

#include "engine/scene/Script.h"

#include <string>

namespace Engine {
class Label;
class TextField;
} // namespace Engine

namespace FennicGameService {

/// The number of 16-bit units the text takes, which is how the forms count lengths.
size_t Utf16Length(std::string_view text);

/// One input of an account page with its tip line, which shows why the input does not pass.
class InputFormBase : public Engine::Script {
public:
    Engine::Ref<Engine::Label> text_Tips;

    virtual std::string InputStr() const = 0;
    /// The tip shown when the check fails.
    virtual std::string CheckTips() const = 0;
    /// Clears the tip, and the forms' field.
    virtual void Init();
    virtual bool CheckInput() const { return true; }
    /// Checks, and shows the tip when the check fails.
    bool CheckToTips();
    void ShowTip(const std::string& text);

    static void Describe(Engine::TypeBuilder<InputFormBase>& type);
};

/// A form of one text field, which each form names in its own way.
class FieldInputForm : public InputFormBase {
public:
    std::string InputStr() const override;
    void Init() override;

    static void Describe(Engine::TypeBuilder<FieldInputForm>& type);

protected:
    virtual const Engine::Ref<Engine::TextField>& Input() const = 0;
};

/// A new account's name: 5 to 16 units.
class AccountInputForm : public FieldInputForm {
public:
    Engine::Ref<Engine::TextField> input_Account;
    std::string CheckTips() const override { return "账号名需5至16位"; }
    bool CheckInput() const override;
    static void Describe(Engine::TypeBuilder<AccountInputForm>& type);

protected:
    const Engine::Ref<Engine::TextField>& Input() const override { return input_Account; }
};

/// The account to log in to, by name, mail or phone: anything but empty.
class AccountLoginInputForm : public FieldInputForm {
public:
    Engine::Ref<Engine::TextField> input_Account;
    std::string CheckTips() const override { return "需填写账号名/邮箱/手机号"; }
    bool CheckInput() const override { return !InputStr().empty(); }
    static void Describe(Engine::TypeBuilder<AccountLoginInputForm>& type);

protected:
    const Engine::Ref<Engine::TextField>& Input() const override { return input_Account; }
};

/// A password: 8 to 12 units.
class PasswordInputForm : public FieldInputForm {
public:
    Engine::Ref<Engine::TextField> input_Password;
    std::string CheckTips() const override { return "密码需8至12位"; }
    bool CheckInput() const override;
    static void Describe(Engine::TypeBuilder<PasswordInputForm>& type);

protected:
    const Engine::Ref<Engine::TextField>& Input() const override { return input_Password; }
};

/// The password again. A password that fails its own check is reported there, not here.
class ConfirmPasswordInputForm : public FieldInputForm {
public:
    Engine::Ref<Engine::TextField> input_ConfirmPassword;
    Engine::Ref<PasswordInputForm> passwordInput;

    std::string CheckTips() const override { return "密码不一致"; }
    bool CheckInput() const override;
    static void Describe(Engine::TypeBuilder<ConfirmPasswordInputForm>& type);

protected:
    const Engine::Ref<Engine::TextField>& Input() const override { return input_ConfirmPassword; }
};

/// A phone number, by the format rules' `phoneRegex`.
class PhoneInputForm : public FieldInputForm {
public:
    Engine::Ref<Engine::TextField> input_Phone;
    std::string CheckTips() const override { return "输入正确的11位手机号码"; }
    bool CheckInput() const override;
    static void Describe(Engine::TypeBuilder<PhoneInputForm>& type);

protected:
    const Engine::Ref<Engine::TextField>& Input() const override { return input_Phone; }
};

/// An SMS code, by the format rules' `captchaRegex`.
class CaptchaInputForm : public FieldInputForm {
public:
    Engine::Ref<Engine::TextField> input_Captcha;
    std::string CheckTips() const override { return "输入6位验证码"; }
    bool CheckInput() const override;
    static void Describe(Engine::TypeBuilder<CaptchaInputForm>& type);

protected:
    const Engine::Ref<Engine::TextField>& Input() const override { return input_Captcha; }
};

} // namespace FennicGameService
