/*
 * Turns the load, save and delete requests of a save store into operations on JSON files, and
 * reports each outcome through the base class. A load checks that the file exists, optionally
 * backs it up, reads and parses it, and hands the text to LoadSaveData once it has proved to hold
 * an object. A load that fails puts the path in unreadFiles, which later saves and deletes consult
 * through KeepUnreadFile before they touch that file. Data, backups and captures are written
 * through Engine::ReplaceFile with the shared fileSteps. Trouble with a backup or a capture is
 * logged and does not fail the load or save around it.
 */
#include "framework/data/save/SaveDataForFile.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "framework/core/tools/JsonUtil.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace OrlimGame {
namespace {

// Falls back to the system clock when no application is running, so a backup can still be named.
std::chrono::system_clock::time_point LocalNow() {
    Engine::Application* application = Engine::Application::Current();
    return application ? application->GetTime().LocalNow() : std::chrono::system_clock::now();
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. The two
// characters of "存档" take six bytes, four of them continuations, so the result is 2.
size_t CharacterCount(const std::string& text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return (static_cast<uint8_t>(byte) & 0xC0) != 0x80; }));
}

// The view points into the vector without copying, so the vector must outlive it and stay
// unchanged meanwhile.
std::string_view AsText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

SaveDataForFile::SaveDataForFile(std::string userId, std::string savePath, std::string fileName,
                                 std::shared_ptr<BaseSaveSetting> setting)
    : BaseFileSaveData(std::move(userId), std::move(setting)),
      _savePath(std::move(savePath)),
      _fileName(std::move(fileName)) {}

// With file name "data", user id "7" and slot "a", FileName gives "data_7" and GetFileName
// "data_7_a". The main data set has an empty slot name and so stays at "data_7".
std::string SaveDataForFile::FileName() const {
    return UserId().empty() ? _fileName : _fileName + "_" + UserId();
}

std::string SaveDataForFile::GetFileName(const std::string& slotName) const {
    return slotName.empty() ? FileName() : FileName() + "_" + slotName;
}

std::string SaveDataForFile::GetFilePath(const std::string& slotName) const {
    return FolderPath() + "/" + GetFileName(slotName) + ".sav";
}

std::string SaveDataForFile::BackupFilePath() const {
    std::time_t seconds = std::chrono::system_clock::to_time_t(LocalNow());
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, so stored values of 124 and 2 are written as
    // 2024 and 3.
    return BackupFolderPath() + "/" + FileName() + "_" +
           fmt::format("{}{}{}{}{}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                       local.tm_min) +
           ".sav";
}

// Null when there is no setting or it is not a SaveSettingForFile; callers must check, and the
// load then makes no backup.
std::shared_ptr<SaveSettingForFile> SaveDataForFile::CurrentSetting() const {
    return std::dynamic_pointer_cast<SaveSettingForFile>(Setting());
}

// A failed check counts as no slot, because exists returns false when it sets the error code.
bool SaveDataForFile::OnHasSlotHandle(const std::string& slotName) {
    std::error_code ignored;
    return std::filesystem::exists(GetFilePath(slotName), ignored);
}

void SaveDataForFile::OnLoadDataHandle(const std::string& slotName) {
    BaseFileSaveData::OnLoadDataHandle(slotName);
    std::string path = GetFilePath(slotName);
    std::error_code error;
    // Only a definite absence counts as a new data set, loaded from empty text. If the check
    // itself fails, the load goes on to ReadFile, so an unreachable file is not mistaken for a
    // missing one.
    if (!std::filesystem::exists(path, error) && !error) {
        LogInfo("未找到存档文件：" + path);
        LoadSaveData(std::string(), slotName);
        return;
    }
    LogInfo("发现存档：" + path);
    // The backup is taken before parsing, so a damaged file is backed up as well.
    if (auto setting = CurrentSetting(); setting && setting->autoBackup) {
        BackUpSaveFile(path);
    }
    std::string message;
    std::optional<std::vector<uint8_t>> bytes;
    try {
        bytes = ReadFile(path);
    } catch (const std::exception& readError) {
        message = readError.what();
    }
    std::string text = bytes ? BytesToString(*bytes) : std::string();
    // Reached with empty text when reading threw, when the file vanished after the first check, or
    // when it holds no bytes. In the last two cases the message is empty.
    if (text.empty()) {
        FailLoad(path, message, slotName);
        return;
    }
    // Parsed before anything changes, so that a damaged file leaves the store as it was. This build never writes a
    // file without an object, so one of blanks or null is damaged too, not an empty data set.
    try {
        if (!JsonUtil::FromJson<CacheMap>(text)) {
            FailLoad(path, "the file holds no JSON object", slotName);
            return;
        }
    } catch (const JsonError& parseError) {
        FailLoad(path, parseError.what(), slotName);
        return;
    }
    // An earlier load may have marked this path; now that the file parses, the next save need not
    // copy it aside.
    unreadFiles.erase(path);
    LogInfo(fmt::format("读取txt存档成功：{}===数据量:{}", path, CharacterCount(text)));
    LoadSaveData(text, slotName);
}

void SaveDataForFile::FailLoad(const std::string& path, const std::string& message, const std::string& slotName) {
    // Marked before the failure is reported, so that a save started in response already finds the
    // mark and keeps the file.
    unreadFiles.insert(path);
    Engine::Log::Error("存档读取失败:{} ({})", message, path);
    LogInfo("存档读取失败:" + message);
    LoadDataFail("存档读取失败:" + message, slotName);
}

// Does nothing for a path that is not marked. The mark is removed only when the copy succeeded or
// the file no longer exists; after a failed copy it stays, so the next save or delete tries again
// and is refused until the copy works.
std::optional<std::string> SaveDataForFile::KeepUnreadFile(const std::string& path) {
    if (!unreadFiles.contains(path)) {
        return std::nullopt;
    }
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        // An older .bad copy of the same path is overwritten, so at most one is kept for each data
        // file.
        std::filesystem::copy_file(path, path + ".bad", std::filesystem::copy_options::overwrite_existing, error);
    }
    if (error) {
        return "cannot keep the unreadable " + path + " as " + path + ".bad: " + error.message();
    }
    unreadFiles.erase(path);
    return std::nullopt;
}

void SaveDataForFile::OnSaveDataHandle(const std::string& slotName, const std::shared_ptr<SlotSaveParam>& saveParam) {
    std::string path = GetFilePath(slotName);
    std::string json = JsonData();
    std::error_code folderError;
    std::filesystem::create_directories(FolderPath(), folderError);
    std::optional<std::string> failure;
    if (folderError) {
        failure = "cannot create " + FolderPath() + ": " + folderError.message();
    } else if (!(failure = KeepUnreadFile(path))) {
        if (Engine::FileResult written = Engine::ReplaceFile(path, json, fileSteps); !written) {
            failure = written.Reason();
        }
    }
    if (failure) {
        LogInfo("存档保存失败：" + *failure);
        SaveFail(*failure, slotName);
        return;
    }
    // The capture is written after the data and before success is reported, so a listener can
    // already load it. Without a param, an existing capture stays as it is.
    if (saveParam) {
        SaveSlotCapture(slotName, saveParam->icon);
    }
    SaveSuccess(slotName);
    LogInfo("存档保存成功：" + json);
}

void SaveDataForFile::OnDeleteSlotHandle(const std::string& slotName) {
    std::string path = GetFilePath(slotName);
    // The deletion is refused while an unreadable file cannot be copied aside, since removing it
    // would lose the only copy.
    if (std::optional<std::string> failure = KeepUnreadFile(path)) {
        DeleteFail(*failure, slotName);
        return;
    }
    std::error_code error;
    // Removing a file that does not exist sets no error, so deleting an absent slot reports
    // success.
    std::filesystem::remove(path, error);
    if (error) {
        DeleteFail("cannot delete " + path + ": " + error.message(), slotName);
        return;
    }
    DeleteSuccess(slotName);
}

void SaveDataForFile::OnDeleteSaveFileHandle() {
    // The main data set is the slot with the empty name, so this takes the same path as a slot
    // deletion, with no callbacks passed.
    DeleteSlot(SaveConstant::AUTO_SAVE_SLOT_NAME, {}, {});
}

// The param itself is never null; its icon is null when the slot has no usable capture.
std::shared_ptr<SlotSaveParam> SaveDataForFile::OnLoadSlotSaveParamHandle(const std::string& slotName) {
    auto param = std::make_shared<SlotSaveParam>();
    param->icon = LoadSlotCapture(slotName);
    return param;
}

std::shared_ptr<Engine::Texture> SaveDataForFile::LoadSlotCapture(const std::string& slotName) {
    std::string path = GetCapturePath(slotName);
    std::error_code missing;
    // A slot without a capture is normal and returns null silently; only an image that exists but
    // can't be decoded is logged.
    if (!std::filesystem::is_regular_file(path, missing)) {
        return nullptr;
    }
    std::string error;
    std::optional<Engine::Image> image = Engine::Image::Decode(path, error);
    if (!image) {
        Engine::Log::Error("截图读取失败：{}===={}", slotName, error);
        return nullptr;
    }
    return Engine::Texture::FromImage(std::move(*image));
}

void SaveDataForFile::SaveSlotCapture(const std::string& slotName, const std::shared_ptr<Engine::Texture>& icon) {
    std::string path = GetCapturePath(slotName);
    // This text is what gets logged when the icon is null or has no memory image, as encoding is
    // then not attempted.
    std::string error = "the capture has no pixels in memory";
    std::optional<std::vector<uint8_t>> png;
    if (icon && icon->MemoryImage()) {
        png = icon->MemoryImage()->EncodePng(error);
    }
    std::error_code folderError;
    std::filesystem::create_directories(CaptureFolder(), folderError);
    if (folderError) {
        error = folderError.message();
        // Dropping the encoded image sends a folder failure through the same exit as a missing
        // image.
        png.reset();
    }
    if (!png) {
        Engine::Log::Error("文件写入失败{}:{}", path, error);
        return;
    }
    WriteFile(path, *png);
}

void SaveDataForFile::BackUpSaveFile(const std::string& filePath) {
    std::string backup = BackupFilePath();
    std::string failure;
    try {
        std::filesystem::create_directories(BackupFolderPath());
        std::optional<std::vector<uint8_t>> bytes = ReadFile(filePath);
        // A file that vanished since the load found it leaves nothing to back up and is not
        // logged.
        if (bytes) {
            Engine::FileResult written = Engine::ReplaceFile(backup, AsText(*bytes), fileSteps);
            // Taken without testing the result, so the check below relies on the reason being
            // empty after a success.
            failure = written.Reason();
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        Engine::Log::Error("存档备份失败：{}:{}", backup, failure);
    }
}

std::optional<std::vector<uint8_t>> SaveDataForFile::ReadFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw std::runtime_error("cannot read " + path);
    }
    return bytes;
}

bool SaveDataForFile::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    Engine::FileResult written = Engine::ReplaceFile(path, AsText(bytes), fileSteps);
    if (!written) {
        Engine::Log::Error("文件写入失败{}:{}", path, written.Reason());
    }
    return written.Ok();
}

// Writes the current data to a path of the caller's choice. A failure is only logged; neither
// SaveSuccess nor SaveFail is called.
void SaveDataForFile::SaveToFile(const std::string& filePath) {
    Engine::FileResult written = Engine::ReplaceFile(filePath, JsonData(), fileSteps);
    if (!written) {
        Engine::Log::Error("存档保存失败：{}", written.Reason());
    }
}

} // namespace OrlimGame
