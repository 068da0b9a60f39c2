/*
 * Runs the load, save and delete cycles of a key/value store and leaves the actual reading and
 * writing to the back end's hooks. A load or save marks the store busy and calls a hook; the back
 * end answers through LoadDataSuccess, SaveFail and their like, which clear the mark, raise the
 * events and call the stored callbacks. Sub-records write into the data before the back end saves
 * and read back after a load. The loading, saving, settled and batch states decide whether a save
 * runs, waits or is dropped.
 */
#include "framework/data/save/BaseSaveData.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace OrlimGame {
namespace {

constexpr const char* noSlotSupport = "该存档模块不支持槽!";
constexpr const char* unsettledSlotSave = "存档未读取成功，不能存入槽";

template <typename Hook>
void EachSubData(const std::vector<std::shared_ptr<ISubSaveData>>& subDatas, Hook hook) {
    // A hook may register or drop records; the ones listed when the step began all take part.
    auto snapshot = subDatas;
    // The copied shared pointers also keep a record alive while its hook runs, even if that hook
    // unregisters it.
    for (const auto& subData : snapshot) {
        hook(*subData);
    }
}

/// A record that fails to read itself is logged and starts empty, so that it neither stops the others nor keeps
/// the state of the data set loaded before.
void LoadSubData(ISubSaveData& subData, const std::string& slotName) {
    try {
        subData.Internal_LoadDataAfter(slotName);
    } catch (const std::exception& error) {
        Engine::Log::Error("a save record could not be read and starts empty: {}", error.what());
        // The same reset a record gets from DeleteAll.
        subData.Internal_DataDeleted();
    }
}

} // namespace

// A null setting is replaced here because LogInfo and LogError read the setting without checking
// it.
BaseSaveData::BaseSaveData(std::string userId, std::shared_ptr<BaseSaveSetting> setting)
    : _saveSetting(setting ? std::move(setting) : std::make_shared<BaseSaveSetting>()), _userId(std::move(userId)) {}

void BaseSaveData::Dispose() {
    // Cleared before the hook, so a save made while the back end shuts down calls no sub-record.
    _subSaveDatas.clear();
    OnDestroyHandle();
}

std::string BaseSaveData::ExchangeKey(const std::string& key) const {
    // User id "7" and key "gold" give "7_gold"; SetData, GetData and HasData expect this final
    // form, so it must be applied exactly once.
    return _userId.empty() ? key : _userId + "_" + key;
}

void BaseSaveData::SetString(const std::string& key, const std::string& value) {
    std::string final = ExchangeKey(key);
    SetData(final, value);
    LogInfo(fmt::format("SetString:key={} value={}", final, value));
}

void BaseSaveData::SetInt(const std::string& key, int value) {
    std::string final = ExchangeKey(key);
    SetData(final, value);
    LogInfo(fmt::format("SetInt:key={} value={}", final, value));
}

void BaseSaveData::SetFloat(const std::string& key, float value) {
    std::string final = ExchangeKey(key);
    SetData(final, value);
    LogInfo(fmt::format("SetFloat:key={} value={}", final, value));
}

void BaseSaveData::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

std::string BaseSaveData::GetString(const std::string& key, const std::string& defaultValue) {
    return GetData(ExchangeKey(key), defaultValue);
}

int BaseSaveData::GetInt(const std::string& key, int defaultValue) {
    return GetData(ExchangeKey(key), defaultValue);
}

float BaseSaveData::GetFloat(const std::string& key, float defaultValue) {
    return GetData(ExchangeKey(key), defaultValue);
}

bool BaseSaveData::GetBool(const std::string& key, bool defaultValue) {
    // Goes through the integer overload, matching SetBool: the default true travels as 1, and a
    // stored 2 also reads as true.
    return GetData(ExchangeKey(key), defaultValue ? 1 : 0) != 0;
}

bool BaseSaveData::HasKey(const std::string& key) {
    return HasData(ExchangeKey(key));
}

void BaseSaveData::DeleteKey(const std::string& key) {
    std::string final = ExchangeKey(key);
    // A missing key is skipped here, so it neither reaches the back end nor leaves a trace line.
    if (HasData(final)) {
        LogInfo(fmt::format("DeleteKey:key={}", final));
        DeleteData(final);
    }
}

void BaseSaveData::LoadData(SuccessHandle successHandle, ErrorHandle failHandle) {
    LoadData(SaveConstant::AUTO_SAVE_SLOT_NAME, std::move(successHandle), std::move(failHandle));
}

void BaseSaveData::LoadData(const std::string& slotName, SuccessHandle successHandle, ErrorHandle failHandle) {
    // Stored before the hook runs, since a back end may answer before OnLoadDataHandle returns.
    _successHandle = std::move(successHandle);
    _failHandle = std::move(failHandle);
    _isLoading = true;
    try {
        OnLoadDataHandle(slotName);
    } catch (...) {
        // The error goes on to the caller, but a store stuck loading would drop every later save.
        _isLoading = false;
        // Dropped so that a later ForceLoadData does not call the callbacks of the load that
        // raised.
        _successHandle = {};
        _failHandle = {};
        throw;
    }
}

void BaseSaveData::LoadSlot(const std::string& slotName, SuccessHandle successHandle, ErrorHandle failHandle) {
    if (!IsSupportSlot()) {
        Engine::Log::Error("{}", noSlotSupport);
        return;
    }
    LoadData(slotName, std::move(successHandle), std::move(failHandle));
}

void BaseSaveData::ForceLoadData(const std::string& data) {
    // No back-end read takes place; callbacks of a load still pending are used up by this one.
    LoadDataSuccess(data, SaveConstant::AUTO_SAVE_SLOT_NAME);
}

void BaseSaveData::LoadDataSuccess(const std::string& saveData, const std::string& slotName) {
    // Cleared first, because SaveDataNow ignores requests while loading and the steps below may
    // ask for a save.
    _isLoading = false;
    // Content the back end refuses raises here, before the store counts as loaded.
    OnDataLoadedHandle(saveData, slotName);
    // Set before the sub-records run: one registered from a hook is not in the snapshot, but
    // RegisterSubData then loads it itself.
    _hasDataPrepared = true;
    _hasDataSettled = true;
    // Taken out now and called last, so the callback finds every listed record already read and
    // may start a new load with callbacks of its own.
    SuccessHandle success = std::move(_successHandle);
    _successHandle = {};
    _failHandle = {};
    EachSubData(_subSaveDatas, [&](ISubSaveData& subData) { LoadSubData(subData, slotName); });
    OnLoadDataSuccessHandle();
    OnLoadSuccessHandle(slotName);
    if (success) {
        success(slotName);
    }
}

void BaseSaveData::LoadDataFail(const std::string& reason, const std::string& slotName) {
    // Both are let go before the call, so that a load started from the callback keeps its own.
    ErrorHandle fail = std::move(_failHandle);
    _successHandle = {};
    _failHandle = {};
    // The prepared and settled flags stay as they were: a store that never loaded still refuses
    // slot saves, while one loaded earlier keeps that standing.
    _isLoading = false;
    if (fail) {
        fail(slotName, reason);
    }
    OnLoadErrorHandle(slotName, reason);
}

void BaseSaveData::SaveDataNow() {
    SaveDataNow(SaveConstant::AUTO_SAVE_SLOT_NAME, nullptr);
}

void BaseSaveData::SaveDataNow(const std::string& slotName, std::shared_ptr<SlotSaveParam> saveParam) {
    // Only a plain save of the main data set is held back; a save to another slot, or one with a
    // parameter, goes ahead even inside a batch.
    if (_batchDepth > 0 && slotName == SaveConstant::AUTO_SAVE_SLOT_NAME && !saveParam) {
        _batchedSave = true;
        return;
    }
    if (_isLoading || _isSaving) {
        return;
    }
    // Set before the event and the sub-records, so a save requested from either is dropped above
    // instead of recursing.
    _isSaving = true;
    try {
        OnSavingHandle(slotName);
        EachSubData(_subSaveDatas, [&](ISubSaveData& subData) { subData.Internal_SaveDataBefore(slotName); });
        OnSaveDataNowHandle(slotName, saveParam);
    } catch (...) {
        // The error goes on to the caller; the store must neither stay saving nor forget its changes.
        _isSaving = false;
        OnSaveFailHandle(slotName);
        throw;
    }
    // Runs once the hook has returned, which need not mean the write is finished: the saving mark
    // stays until SaveSuccess, SaveFail or SaveEnd clears it.
    EachSubData(_subSaveDatas, [&](ISubSaveData& subData) { subData.Internal_SaveDataAfter(slotName); });
}

void BaseSaveData::EndBatch() {
    // With two nested batches the inner end lowers the depth from 2 to 1 and returns; the outer
    // one reaches 0 and writes if a save was held back. The test for 0 keeps an unpaired call from
    // making the depth negative.
    if (_batchDepth == 0 || --_batchDepth > 0 || !_batchedSave) {
        return;
    }
    // Cleared before the write, so if that raises, the next batch does not repeat a save nobody
    // asked for in it.
    _batchedSave = false;
    SaveDataNow();
}

void BaseSaveData::SaveSlot(const std::string& slotName, std::shared_ptr<SlotSaveParam> saveParam,
                            SuccessHandle successHandle, ErrorHandle failHandle) {
    if (!IsSupportSlot()) {
        Engine::Log::Error("{}", noSlotSupport);
        return;
    }
    // Stored before the checks, as SaveFail below looks the failure callback up here.
    _slotSaveSuccessHandle = std::move(successHandle);
    _slotSaveFailHandle = std::move(failHandle);
    if (!_hasDataSettled) {
        // While the store is busy the request is dropped without a callback, just as SaveDataNow
        // would drop it.
        if (!IsBusy()) {
            SaveFail(unsettledSlotSave, slotName);
        }
        return;
    }
    SaveDataNow(slotName, std::move(saveParam));
}

void BaseSaveData::SaveSuccess(const std::string& slotName) {
    if (_isSaving) {
        // Cleared before the event, so that a listener may start the next save.
        _isSaving = false;
        OnSaveEndHandle(slotName);
    }
    OnSaveSuccessHandle(slotName);
    if (!slotName.empty()) {
        SaveSlotSuccess(slotName);
    }
}

void BaseSaveData::SaveFail(const std::string& reason, const std::string& slotName) {
    Engine::Log::Error("存档保存失败：{}", reason);
    // Comes before the events, so the back end can restore its pending changes before a listener
    // asks for another save.
    OnSaveFailHandle(slotName);
    // Not set when SaveSlot refuses an unsettled store; no save began then, so no end is
    // announced.
    if (_isSaving) {
        _isSaving = false;
        OnSaveEndHandle(slotName);
    }
    OnSaveErrorHandle(slotName, reason);
    if (!slotName.empty()) {
        SaveSlotFail(slotName, reason);
    }
}

void BaseSaveData::Saving(const std::string& slotName) {
    // Inside SaveDataNow the mark is already set, so a back end calling this does not announce the
    // same save twice.
    if (!_isSaving) {
        _isSaving = true;
        OnSavingHandle(slotName);
    }
}

void BaseSaveData::SaveEnd(const std::string& slotName) {
    // After this a following SaveSuccess finds the mark cleared and does not repeat the end event.
    if (_isSaving) {
        _isSaving = false;
        OnSaveEndHandle(slotName);
    }
}

void BaseSaveData::SaveSlotSuccess(const std::string& slotName) {
    // Called through a copy, since the callback may call SaveSlot and replace the stored one while
    // it runs.
    if (SuccessHandle success = _slotSaveSuccessHandle) {
        success(slotName);
    }
}

void BaseSaveData::SaveSlotFail(const std::string& slotName, const std::string& reason) {
    if (ErrorHandle fail = _slotSaveFailHandle) {
        fail(slotName, reason);
    }
}

void BaseSaveData::DeleteAll() {
    DeleteAllData();
    // Deliberately emptied data count as the player's own, so slot saves are allowed even if no
    // load ever succeeded.
    _hasDataSettled = true;
    EachSubData(_subSaveDatas, [](ISubSaveData& subData) { subData.Internal_DataDeleted(); });
    LogInfo("DeleteAll");
}

void BaseSaveData::DeleteSaveFile() {
    // The data and the sub-records are reset first, so the back end's file hook already sees an
    // empty store.
    DeleteAll();
    OnDeleteSaveFileHandle();
    LogInfo("DeleteSaveFileHandle!");
}

void BaseSaveData::DeleteSlot(const std::string& slotName, SuccessHandle successHandle, ErrorHandle failHandle) {
    // Replaces the callbacks of an earlier deletion; the back end answers through DeleteSuccess or
    // DeleteFail.
    _deleteSuccessHandle = std::move(successHandle);
    _deleteFailHandle = std::move(failHandle);
    OnDeleteSlotHandle(slotName);
}

void BaseSaveData::DeleteSuccess(const std::string& slotName) {
    OnDeleteSuccessHandle(slotName);
    if (SuccessHandle success = _deleteSuccessHandle) {
        success(slotName);
    }
}

void BaseSaveData::DeleteFail(const std::string& reason, const std::string& slotName) {
    OnDeleteErrorHandle(slotName, reason);
    if (ErrorHandle fail = _deleteFailHandle) {
        fail(slotName, reason);
    }
}

void BaseSaveData::RegisterSubData(const std::shared_ptr<ISubSaveData>& subData) {
    // Records are compared by pointer, so registering the same one twice has no effect.
    if (!subData || std::find(_subSaveDatas.begin(), _subSaveDatas.end(), subData) != _subSaveDatas.end()) {
        return;
    }
    // The record must know its owner before it is listed or loaded.
    subData->Internal_Init(*this);
    _subSaveDatas.push_back(subData);
    if (_hasDataPrepared) {
        LoadSubData(*subData, SaveConstant::AUTO_SAVE_SLOT_NAME);
    }
}

void BaseSaveData::UnRegisterSubData(const std::shared_ptr<ISubSaveData>& subData) {
    auto found = std::find(_subSaveDatas.begin(), _subSaveDatas.end(), subData);
    if (found != _subSaveDatas.end()) {
        _subSaveDatas.erase(found);
    }
}

bool BaseSaveData::IsSubDataDirty() const {
    return std::any_of(_subSaveDatas.begin(), _subSaveDatas.end(),
                       [](const auto& subData) { return subData->IsDirty(); });
}

void BaseSaveData::LogInfo(const std::string& text) const {
    if (_saveSetting->debugMode) {
        Engine::Log::Info("[Debug Slot_{}]:{}", _userId, text);
    }
}

void BaseSaveData::LogError(const std::string& text) const {
    // Errors sent here are silent outside debug mode; failures that must always show go to
    // Engine::Log directly.
    if (_saveSetting->debugMode) {
        Engine::Log::Error("[Debug Slot_{}]:{}", _userId, text);
    }
}

} // namespace OrlimGame
