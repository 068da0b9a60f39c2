#pragma once

#include "engine/core/Delegate.h"
#include "services/online/modules/BaseModule.h"
#include "services/online/modules/ServiceForms.h"
#include "services/online/modules/ServiceReplies.h"

#include <optional>

namespace FennicGameService {

/// The channels the game is distributed through; a channel's name is what the tracking service receives.
enum class ChannelName { IOS, IOSCN, HUAWEI, TAPTAP, HYKB, XIAOMI, BILIBILI, VIVO, STEAM, WEGAME, OPPO, TEST };
const char* ChannelNameText(ChannelName channel);

struct TrackingConfig {
    static constexpr const char* CHANNEL_STATISTICS = "channel_statistics";
};

/// Posts tracking events to the service root, without a project segment, carrying the client tag.
class TrackingPointModule : public BaseModule {
public:
    std::string method = "plat/track/data/submitTrackData";
    std::string commonProjectName = "FENNICGAME_SERVICE";

    void SetProjectName(std::string name) { projectName = std::move(name); }
    /// Nothing, with an error line, while no project name was set.
    std::optional<std::string> GetProjectName() const;

    /// The channel statistics event; the caller keeps the client tag of the reply.
    void PostChannel(ChannelName channelName, SuccessHandle<TrackingPointResponse> successHandle,
                     FailHandle failHandle);
    /// Keeps the reply's client tag unless one is stored already.
    void PostEvent(const TrackingPointData& data, Engine::Delegate<void()> success, Engine::Delegate<void()> fail);
    void PostTracking(const std::string& method, const TrackingPointData& data,
                      SuccessHandle<TrackingPointResponse> successHandle, FailHandle failHandle);

private:
    std::optional<std::string> projectName;
};

} // namespace FennicGameService
