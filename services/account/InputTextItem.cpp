#include "services/account/InputTextItem.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

std::string InputTextItem::GetInputValue() const {
    return _inputField ? _inputField->Text() : std::string();
}

void InputTextItem::SetInpuValue(const std::string& value) {
    if (_inputField) {
        _inputField->SetText(value);
        _inputField->ForceLabelUpdate();
    }
}

void InputTextItem::SetContentType(Engine::TextField::ContentType type) {
    if (_inputField) {
        _inputField->SetContentType(type);
        _inputField->ForceLabelUpdate();
    }
}

void InputTextItem::SetErrorMessage(const std::string& text) {
    if (errorMessage) {
        errorMessage->SetText(text);
    }
}

void InputTextItem::Awake() {
    SetErrorMessage("");
    if (!_inputField) {
        return;
    }
    ValueChanged(_inputField->Text());
    _inputField->onValueChanged.Add(Engine::Bind(this, &InputTextItem::ValueChanged));
    _inputField->onEndEdit.Add(Engine::Bind(this, &InputTextItem::EndEdit));
}

void InputTextItem::ValueChanged(const std::string& text) {
    if (promptMessage) {
        promptMessage->Owner().SetActive(text.empty());
    }
}

void InputTextItem::EndEdit(const std::string& /*text*/) {
    SetErrorMessage("");
    onCheckFormat.CallEach(
        [this](const std::exception& error) { Engine::Log::Error("{}: {}", Label(), error.what()); });
}

void InputTextItem::Describe(Engine::TypeBuilder<InputTextItem>& type) {
    type.Base<Engine::Script>()
        .Field("_inputField", &InputTextItem::_inputField)
        .Field("promptMessage", &InputTextItem::promptMessage)
        .Field("errorMessage", &InputTextItem::errorMessage);
}
