#include "services/online/modules/TrackingPointModule.h"

#include "engine/core/Log.h"
#include "services/online/client/LogUtils.h"

#include <array>

namespace FennicGameService {

const char* ChannelNameText(ChannelName channel) {
    static constexpr std::array names = {"IOS",      "IOSCN", "HUAWEI", "TAPTAP", "HYKB", "XIAOMI",
                                         "BILIBILI", "VIVO",  "STEAM",  "WEGAME", "OPPO", "TEST"};
    const auto index = static_cast<size_t>(channel);
    return index < names.size() ? names[index] : "";
}

std::optional<std::string> TrackingPointModule::GetProjectName() const {
    if (!projectName) {
        Engine::Log::Error("项目名称没有设置");
    }
    return projectName;
}

void TrackingPointModule::PostChannel(ChannelName channelName, SuccessHandle<TrackingPointResponse> successHandle,
                                      FailHandle failHandle) {
    TrackingPointData data;
    data.eventId = TrackingConfig::CHANNEL_STATISTICS;
    data.projectName = commonProjectName;
    EventParam parameters;
    parameters.channelName = ChannelNameText(channelName);
    parameters.projectName = GetProjectName();
    data.eventParams = std::move(parameters);
    PostTracking(method, data, std::move(successHandle), std::move(failHandle));
}

void TrackingPointModule::PostEvent(const TrackingPointData& data, Engine::Delegate<void()> success,
                                    Engine::Delegate<void()> fail) {
    PostTracking(
        method, data,
        [success](const TrackingPointResponse& reply) {
            LogUtils::Log("baseResponse:" + reply.message);
            // A reply without a tag leaves none stored, so that the next one may still give it.
            if (TrackingJsonRequest::ClientTag().empty() && reply.data && !reply.data->clientTag.empty()) {
                TrackingJsonRequest::SetClientTag(reply.data->clientTag);
            }
            if (success) {
                success();
            }
        },
        [fail](const FailResponse& failure) {
            LogUtils::Log("failHandle:" + failure.message);
            if (fail) {
                fail();
            }
        });
}

void TrackingPointModule::PostTracking(const std::string& method, const TrackingPointData& data,
                                       SuccessHandle<TrackingPointResponse> successHandle, FailHandle failHandle) {
    PostData<TrackingPointResponse>(RequestManager::ServerUrl(), method,
                                    std::make_shared<TrackingJsonRequest>(ToJson(data)), std::move(successHandle),
                                    std::move(failHandle));
}

} // namespace FennicGameService
