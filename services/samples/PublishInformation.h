#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Script.h"

#include <string>

namespace Engine {
class Label;
class TextField;
} // namespace Engine

namespace FennicGameService {

/// The publishing record of a project as the service keeps it.
struct PlateNumberData {
    std::string plateNumber;
    static void Describe(Engine::TypeBuilder<PlateNumberData>& type);
};

/// Asks the service for a project's publishing record.
class PublishInformation {
public:
    using Success = Engine::Delegate<void(const PlateNumberData&)>;
    using Fail = Engine::Delegate<void()>;

    PublishInformation() = delete;

    static constexpr const char* Path = "/source/querySingleProjectData";

    /// The JSON object with the one member `key` holding `value`.
    static std::string SendJson(const std::string& key, const std::string& value);
    /// POSTs `json` to the service host; the callbacks of the last call are the ones told.
    static Engine::Task<> GetRequestData(std::string json, Success success, Fail fail);
};

/// A test scene's field for a project name, the button that asks for its record, and the label that shows it.
class PublishInformationExample : public Engine::Script {
public:
    Engine::Ref<Engine::TextField> inputField;
    Engine::Ref<Engine::Label> text;

    void ClickRequest();

    static void Describe(Engine::TypeBuilder<PublishInformationExample>& type);

protected:
    void Awake() override;

private:
    void Received(const PlateNumberData& data);
    void NotReceived();
};

} // namespace FennicGameService
