/*
 * Turns a resource or a ready CSV into one run of the begin, parse and end hooks. A file named at
 * construction waits behind pendingRead until EnsureRead; LoadFile, LoadCSV and SetCSV clear that
 * flag, so the file isn't read on top of their data later. LoadFile and LoadCSV also run the reset
 * hook first.
 */
#include "framework/data/tables/BaseConfig.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/data/tables/TextResource.h"

namespace OrlimGame {

void BaseConfig::LoadFile(std::string fileName) {
    _fileName = std::move(fileName);
    pendingRead = false;
    OnParserResetHandle();
    ReadCSV(_fileName, [this](const CSV& csv) { ReadCfgFinish(csv); });
}

void BaseConfig::Reload() {
    Engine::Log::Info("重新读取:{}", _fileName);
    if (!_fileName.empty()) {
        // The name is passed by value, so LoadFile can move it back into _fileName.
        Reload(_fileName);
    }
}

void BaseConfig::LoadCSV(const CSV& csv) {
    pendingRead = false;
    OnParserResetHandle();
    ReadCfgFinish(csv);
}

void BaseConfig::SetCSV(const CSV& csv) {
    pendingRead = false;
    ReadCfgFinish(csv);
}

bool BaseConfig::IsSameFile(std::string_view fileName) const {
    return !_fileName.empty() && _fileName == fileName;
}

void BaseConfig::OnCSVFileReload(std::string_view filePath) {
    // Every path contains the empty name, so a table without a file logs the reload and reads nothing.
    if (filePath.find(_fileName) != std::string_view::npos) {
        Reload();
    }
}

void BaseConfig::ReadCSV(const std::string& name, const std::function<void(const CSV&)>& handle) {
    std::shared_ptr<TextResource> resource;
    Engine::Application* application = Engine::Application::Current();
    if (auto* resources = application ? application->FindService<Engine::Resources>() : nullptr) {
        resource = resources->Load<TextResource>(name);
    }
    if (!resource) {
        Engine::Log::Error("csv文件不存在：{}", name);
        // The handler still runs, so a missing file goes through the same hooks with no rows.
        handle(CSV::Empty(name));
        return;
    }
    handle(CSV(*resource));
}

void BaseConfig::ReadCfgFinish(const CSV& csv) {
    OnParserBeginHandle();
    OnParserHandle(csv);
    OnParserEndHandle();
}

void BaseConfig::EnsureRead() {
    if (pendingRead) {
        // Cleared before the read, so a lookup made from a parse hook doesn't start the read
        // again.
        pendingRead = false;
        ReadCSV(_fileName, [this](const CSV& csv) { ReadCfgFinish(csv); });
    }
}

} // namespace OrlimGame
