#include "services/samples/MapExample.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/debug/DebugGui.h"
#include "engine/resources/Resources.h"

#include <fstream>
#include <sstream>

namespace FennicGameService {
namespace {

/// The text as one value of an address's query.
std::string QueryValue(const std::string& text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += digits[byte >> 4];
            encoded += digits[byte & 15];
        }
    }
    return encoded;
}

} // namespace

void MapPostForm::Describe(Engine::TypeBuilder<MapPostForm>& type) {
    type.Base<BasePostForm>().Field("mapName", &MapPostForm::mapName);
}

void MapSearchForm::Describe(Engine::TypeBuilder<MapSearchForm>& type) {
    type.Base<BasePostForm>()
        .Field("mapId", &MapSearchForm::mapId)
        .Field("mapName", &MapSearchForm::mapName)
        .Field("userId", &MapSearchForm::userId)
        .Field("nickName", &MapSearchForm::nickName);
}

void MapItemData::Describe(Engine::TypeBuilder<MapItemData>& type) {
    type.Field("mapId", &MapItemData::mapId)
        .Field("mapPath", &MapItemData::mapPath)
        .Field("mapName", &MapItemData::mapName)
        .Field("updateTime", &MapItemData::updateTime);
}

void MapSearchSuccessResponse::Describe(Engine::TypeBuilder<MapSearchSuccessResponse>& type) {
    type.Base<SuccessResponse>().Field("data", &MapSearchSuccessResponse::data);
}

void MapModule_Example::Upload(const std::string& mapName, const std::string& bytes,
                               SuccessHandle<SuccessResponse> success, FailHandle fail) {
    MapPostForm form;
    form.mapName = mapName;
    const std::string json = ToJson(form);
    Engine::Log::Info("请求：{}", json);
    MultipartContent content{
        .parts = {{.name = "json", .data = json}, {.name = "file", .data = bytes, .fileName = mapName + ".txt"}},
        .headers = {}};
    PostData<SuccessResponse>("uploadMapFileAndMsg", std::make_shared<MultiRequest>(std::move(content)),
                              std::move(success), std::move(fail));
}

void MapModule_Example::Search(const std::string& mapName, SuccessHandle<MapSearchSuccessResponse> success,
                               FailHandle fail) {
    MapSearchForm form;
    form.mapName = mapName;
    PostData<MapSearchSuccessResponse>("selMapMsgBySingle", form, std::move(success), std::move(fail));
}

void MapModule_Example::Download(const std::string& mapPath, SuccessHandle<SuccessResponse> success, FailHandle fail) {
    PostData<SuccessResponse>("downloadMapFile?fileName=" + QueryValue(mapPath),
                              std::make_shared<DownLoadRequest>(DownLoadType::ByteArray), std::move(success),
                              std::move(fail));
}

void MapExample::OnEnable() {
    if (auto* gui = Engine::Application::Current()->FindService<Engine::DebugGui>()) {
        gui->onGui.Add(Engine::Bind(this, &MapExample::Draw));
    }
}

void MapExample::OnDisable() {
    if (auto* gui = Engine::Application::Current()->FindService<Engine::DebugGui>()) {
        gui->onGui.Remove(Engine::Bind(this, &MapExample::Draw));
    }
}

void MapExample::Draw() {
    auto* gui = Engine::Application::Current()->FindService<Engine::DebugGui>();
    gui->Window(7140, {16, 16, 280, 300}, "地图 · Maps", [this, gui] {
        gui->Row([this, gui] {
            if (gui->Button("Upload")) {
                Upload();
            }
            if (gui->Button("Search")) {
                Search();
            }
        });
        for (size_t index = 0; index < found.size(); ++index) {
            const MapItemData map = found[index];
            gui->Row([this, gui, &map, index] {
                gui->Label(map.mapName + "===" + map.mapPath);
                if (gui->Button("下载##" + std::to_string(index))) {
                    Download(map.mapPath);
                }
            });
        }
        gui->Label("请求结果：" + result);
    });
}

void MapExample::Upload() {
    auto* resources = Engine::Application::Current()->FindService<Engine::Resources>();
    std::optional<std::filesystem::path> located = resources ? resources->Locate(file, {".txt"}) : std::nullopt;
    std::ifstream in(located.value_or(std::filesystem::path()), std::ios::binary);
    if (!in) {
        FailResponse missing;
        missing.message = "no file " + file;
        UploadFailed(missing);
        return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    module->Upload(uploadFileName, bytes.str(), Engine::Bind(this, &MapExample::Uploaded),
                   Engine::Bind(this, &MapExample::UploadFailed));
}

void MapExample::Search() {
    module->Search(searchFileName, Engine::Bind(this, &MapExample::Searched),
                   Engine::Bind(this, &MapExample::SearchFailed));
}

void MapExample::Download(const std::string& mapPath) {
    module->Download(mapPath, Engine::Bind(this, &MapExample::Downloaded),
                     Engine::Bind(this, &MapExample::DownloadFailed));
}

void MapExample::Uploaded(const SuccessResponse& reply) {
    Engine::Log::Info("上传成功：{}", reply.responseText);
    result = reply.responseText;
}

void MapExample::UploadFailed(const FailResponse& fail) {
    Engine::Log::Info("上传失败：{}", fail.message);
    result = fail.message;
}

void MapExample::Searched(const MapSearchSuccessResponse& reply) {
    Engine::Log::Info("搜索成功：{}", reply.responseText);
    found = reply.data;
    result = reply.responseText;
}

void MapExample::SearchFailed(const FailResponse& fail) {
    Engine::Log::Info("搜索失败：{}", fail.message);
    result = fail.message;
}

void MapExample::Downloaded(const SuccessResponse& reply) {
    Engine::Log::Info("下载成功：{}", reply.responseBytes);
    result = reply.responseBytes;
}

void MapExample::DownloadFailed(const FailResponse& fail) {
    Engine::Log::Info("下载失败：{}", fail.message);
    result = fail.message;
}

void MapExample::Describe(Engine::TypeBuilder<MapExample>& type) {
    type.Base<Engine::Script>()
        .Field("file", &MapExample::file)
        .Field("uploadFileName", &MapExample::uploadFileName)
        .Field("searchFileName", &MapExample::searchFileName)
        .Method("Upload", &MapExample::Upload)
        .Method("Search", &MapExample::Search);
}

} // namespace FennicGameService
