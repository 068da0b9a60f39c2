/*
 * Implements the inputs of the account pages, each pairing a text field with a tip line. The base
 * form turns a failed check into a visible tip, the field form reads and clears whichever field a
 * concrete form returns from Input(), and the concrete forms supply the check itself. Names and
 * passwords are checked by length, phone numbers and codes by the shared format rules.
 */
#include "services/account/forms/InputForms.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "services/online/client/ServiceConfig.h"

namespace FennicGameService {
namespace {

// Falls back to a default-constructed rule set when no instance is available, so callers never get
// null.
std::shared_ptr<ServiceFormatConfig> Rules() {
    auto rules = ServiceFormatConfig::Instance();
    return rules ? rules : std::make_shared<ServiceFormatConfig>();
}

// Both bounds are included: with 5 and 16, lengths 5 and 16 pass while 4 and 17 fail.
bool LengthWithin(const std::string& text, size_t least, size_t most) {
    const size_t length = Utf16Length(text);
    return length >= least && length <= most;
}

} // namespace

// Expects UTF-8 and does not validate it. "a中😀" is 1 + 3 + 4 bytes and gives 1 + 1 + 2 = 4 units.
size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (const char byte : text) {
        const auto value = static_cast<unsigned char>(byte);
        // Bytes of the form 10xxxxxx continue a character that was already counted at its lead
        // byte.
        if ((value & 0xC0) != 0x80) {
            // A lead byte starts a character; one beyond the basic plane takes two units.
            units += (value & 0xF8) == 0xF0 ? 2 : 1;
        }
    }
    return units;
}

void InputFormBase::Init() {
    ShowTip("");
}

// The old tip is cleared whatever the result, so a message from an earlier failure, or one set
// from outside through ShowTip, goes away once the input passes.
bool InputFormBase::CheckToTips() {
    const bool passed = CheckInput();
    ShowTip("");
    if (!passed) {
        ShowTip(CheckTips());
    }
    return passed;
}

void InputFormBase::ShowTip(const std::string& text) {
    if (text_Tips) {
        text_Tips->SetText(text);
    }
}

void InputFormBase::Describe(Engine::TypeBuilder<InputFormBase>& type) {
    type.Base<Engine::Script>().Field("text_Tips", &InputFormBase::text_Tips);
}

// An unset field reads as empty, which fails the length checks instead of crashing.
std::string FieldInputForm::InputStr() const {
    return Input() ? Input()->Text() : std::string();
}

void FieldInputForm::Init() {
    InputFormBase::Init();
    if (Input()) {
        Input()->SetText("");
    }
}

// Adds no field of its own, since each concrete form registers its text field under its own name.
void FieldInputForm::Describe(Engine::TypeBuilder<FieldInputForm>& type) {
    type.Base<InputFormBase>();
}

bool AccountInputForm::CheckInput() const {
    return LengthWithin(InputStr(), 5, 16);
}

void AccountInputForm::Describe(Engine::TypeBuilder<AccountInputForm>& type) {
    type.Base<FieldInputForm>().Field("input_Account", &AccountInputForm::input_Account);
}

void AccountLoginInputForm::Describe(Engine::TypeBuilder<AccountLoginInputForm>& type) {
    type.Base<FieldInputForm>().Field("input_Account", &AccountLoginInputForm::input_Account);
}

bool PasswordInputForm::CheckInput() const {
    return LengthWithin(InputStr(), 8, 12);
}

void PasswordInputForm::Describe(Engine::TypeBuilder<PasswordInputForm>& type) {
    type.Base<FieldInputForm>().Field("input_Password", &PasswordInputForm::input_Password);
}

// Passes while the first password is missing or invalid, so the player sees one tip and not two.
// With "abc" as the password anything passes here; with "abcd1234" the repeat must match it
// exactly.
bool ConfirmPasswordInputForm::CheckInput() const {
    if (!passwordInput || !passwordInput->CheckInput()) {
        return true;
    }
    return passwordInput->InputStr() == InputStr();
}

void ConfirmPasswordInputForm::Describe(Engine::TypeBuilder<ConfirmPasswordInputForm>& type) {
    type.Base<FieldInputForm>()
        .Field("input_ConfirmPassword", &ConfirmPasswordInputForm::input_ConfirmPassword)
        .Field("passwordInput", &ConfirmPasswordInputForm::passwordInput);
}

bool PhoneInputForm::CheckInput() const {
    return Rules()->CheckMatchForPhone(InputStr());
}

void PhoneInputForm::Describe(Engine::TypeBuilder<PhoneInputForm>& type) {
    type.Base<FieldInputForm>().Field("input_Phone", &PhoneInputForm::input_Phone);
}

bool CaptchaInputForm::CheckInput() const {
    return Rules()->CheckMatchForCaptcha(InputStr());
}

void CaptchaInputForm::Describe(Engine::TypeBuilder<CaptchaInputForm>& type) {
    type.Base<FieldInputForm>().Field("input_Captcha", &CaptchaInputForm::input_Captcha);
}

} // namespace FennicGameService
