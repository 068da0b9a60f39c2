#include "services/samples/PublishInformation.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/net/Http.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "services/account/LoginConfig.h"
#include "services/compliance/ui/KitTemplates.h"
#include "services/online/client/JsonUtil.h"
#include "services/online/client/ServiceConfig.h"

namespace FennicGameService {
namespace {

struct CopyrightData {
    std::string copyrightMsg;
    static void Describe(Engine::TypeBuilder<CopyrightData>& type) {
        type.Field("copyrightMsg", &CopyrightData::copyrightMsg);
    }
};

struct ResponseData {
    int code = 0;
    CopyrightData data;
    std::string message;
    static void Describe(Engine::TypeBuilder<ResponseData>& type) {
        type.Field("code", &ResponseData::code)
            .Field("data", &ResponseData::data)
            .Field("message", &ResponseData::message);
    }
};

/// The callbacks of the last request, for the run.
struct LastCallbacks {
    PublishInformation::Success success;
    PublishInformation::Fail fail;
};

LastCallbacks& Last() {
    return OrlimGame::WindowKit::RunState<LastCallbacks>();
}

void Failed() {
    if (PublishInformation::Fail fail = Last().fail) {
        fail();
    }
}

} // namespace

void PlateNumberData::Describe(Engine::TypeBuilder<PlateNumberData>& type) {
    type.Field("plateNumber", &PlateNumberData::plateNumber);
}

std::string PublishInformation::SendJson(const std::string& key, const std::string& value) {
    Engine::Node object = Engine::Node::Map();
    object.Set(key, Engine::Node::Text(value));
    return OrlimGame::JsonUtil::ToJson(object);
}

Engine::Task<> PublishInformation::GetRequestData(std::string json, Success success, Fail fail) {
    Last() = {std::move(success), std::move(fail)};
    Engine::Log::Info("请求参数：{}", json);
    auto config = ServiceConfig::Instance();
    auto* http = Engine::Application::Current()->FindService<Engine::Http>();
    if (!config || !http) {
        Engine::Log::Error("the service's address is not known");
        Failed();
        co_return;
    }
    auto call = http->Send({.method = Engine::HttpMethod::Post,
                            .address = UserLogin::LoginConfig::Origin(config->url) + Path,
                            .headers = {{"Content-Type", "application/json;charset=utf-8"}},
                            .body = json,
                            .timeout = 30,
                            .authorityFile = config->authorityFile});
    co_await call->Done();
    const Engine::HttpResponse& response = call->Response();
    if (!response.error.empty() || response.status < 200 || response.status >= 300) {
        Engine::Log::Error("{}", response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error);
        Failed();
        co_return;
    }
    Engine::Log::Info("json +{}", response.body);
    std::optional<ResponseData> reply = JsonUtil::FromJson<ResponseData>(response.body);
    if (!reply) {
        Failed();
        co_return;
    }
    if (reply->code == 741) {
        Engine::Log::Info("访问错误 741，检查参数是否正确，联系后端下后端程序");
        Failed();
    } else if (reply->code == 200) {
        Engine::Log::Info("message{}", reply->message);
        Engine::Log::Info("data:{}", reply->data.copyrightMsg);
        std::optional<PlateNumberData> plate = JsonUtil::FromJson<PlateNumberData>(reply->data.copyrightMsg);
        if (plate && !plate->plateNumber.empty()) {
            Engine::Log::Info("data:{}", plate->plateNumber);
            if (Success told = Last().success) {
                told(*plate);
            }
        }
    }
}

void PublishInformationExample::Awake() {
    if (inputField) {
        inputField->SetText("TESTPRONAME");
    }
}

void PublishInformationExample::ClickRequest() {
    const std::string json = PublishInformation::SendJson("projectName", inputField ? inputField->Text() : "");
    StartRoutine(PublishInformation::GetRequestData(json, Engine::Bind(this, &PublishInformationExample::Received),
                                                    Engine::Bind(this, &PublishInformationExample::NotReceived)));
}

void PublishInformationExample::Received(const PlateNumberData& data) {
    if (text) {
        text->SetText(data.plateNumber);
    }
}

void PublishInformationExample::NotReceived() {
    if (text) {
        text->SetText("获取失败");
    }
}

void PublishInformationExample::Describe(Engine::TypeBuilder<PublishInformationExample>& type) {
    type.Base<Engine::Script>()
        .Field("inputField", &PublishInformationExample::inputField)
        .Field("text", &PublishInformationExample::text)
        .Method("ClickRequest", &PublishInformationExample::ClickRequest);
}

} // namespace FennicGameService
