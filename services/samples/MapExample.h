#pragma once

#include "engine/scene/Script.h"
#include "services/online/modules/BaseModule.h"

#include <cstdint>
#include <vector>

namespace FennicGameService {

/// What an upload says of its map.
struct MapPostForm : BasePostForm {
    std::optional<std::string> mapName;
    static void Describe(Engine::TypeBuilder<MapPostForm>& type);
};

/// A search for maps; the sample fills only the name.
struct MapSearchForm : BasePostForm {
    std::optional<std::string> mapId;
    std::optional<std::string> mapName;
    std::optional<std::string> userId;
    std::optional<std::string> nickName;
    static void Describe(Engine::TypeBuilder<MapSearchForm>& type);
};

/// One map the service holds.
struct MapItemData {
    std::string mapId;
    std::string mapPath;
    std::string mapName;
    uint64_t updateTime = 0;
    static void Describe(Engine::TypeBuilder<MapItemData>& type);
};

struct MapSearchSuccessResponse : SuccessResponse {
    std::vector<MapItemData> data;
    static void Describe(Engine::TypeBuilder<MapSearchSuccessResponse>& type);
};

/// The sample's module of players' maps: upload one with its name, search by name, download one by its path.
class MapModule_Example : public BaseModule {
public:
    void Upload(const std::string& mapName, const std::string& bytes, SuccessHandle<SuccessResponse> success,
                FailHandle fail);
    void Search(const std::string& mapName, SuccessHandle<MapSearchSuccessResponse> success, FailHandle fail);
    void Download(const std::string& mapPath, SuccessHandle<SuccessResponse> success, FailHandle fail);
};

/// A test screen in the immediate-mode GUI: upload the sample map, search for it, download what was found.
class MapExample : public Engine::Script {
public:
    /// The pack text file (a path without its extension) uploaded as the map.
    std::string file = "Samples/TestMap";
    std::string uploadFileName = "测试地图";
    std::string searchFileName = "测试地图";
    std::string result;

    void Upload();
    void Search();
    void Download(const std::string& mapPath);
    const std::vector<MapItemData>& Found() const { return found; }

    static void Describe(Engine::TypeBuilder<MapExample>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw();
    void Uploaded(const SuccessResponse& reply);
    void UploadFailed(const FailResponse& fail);
    void Searched(const MapSearchSuccessResponse& reply);
    void SearchFailed(const FailResponse& fail);
    void Downloaded(const SuccessResponse& reply);
    void DownloadFailed(const FailResponse& fail);

    std::shared_ptr<MapModule_Example> module = BaseModule::Make<MapModule_Example>();
    std::vector<MapItemData> found;
};

} // namespace FennicGameService
