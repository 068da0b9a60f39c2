#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/data/save/ISubSaveData.h"
#include "framework/data/save/SaveSetting.h"

#include <memory>
#include <string>
#include <vector>

namespace OrlimGame {

/// A key/value save store: one saved data set, loaded and written as a whole by a back end, optionally copied to
/// and from named slots, with sub-records that write themselves in before every save and read themselves back
/// after every load. An empty slot name means the main data set. Made with Create, never on its own.
class BaseSaveData : public Engine::Object {
public:
    using SuccessHandle = Engine::Delegate<void(const std::string& slotName)>;
    using ErrorHandle = Engine::Delegate<void(const std::string& slotName, const std::string& reason)>;
    using SuccessEvent = Engine::Chain<const std::string&>;
    using ErrorEvent = Engine::Chain<const std::string&, const std::string&>;

    /// A store of type T, set up by its back end once it is owned.
    template <typename T, typename... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        auto store = Engine::Make<T>(std::forward<Args>(args)...);
        static_cast<BaseSaveData&>(*store).Init();
        return store;
    }

    /// A null setting stands for the default one.
    BaseSaveData(std::string userId, std::shared_ptr<BaseSaveSetting> setting);
    BaseSaveData(const BaseSaveData&) = delete;
    BaseSaveData& operator=(const BaseSaveData&) = delete;

    SuccessEvent OnSavingHandle;
    SuccessEvent OnSaveEndHandle;
    SuccessEvent OnSaveSuccessHandle;
    ErrorEvent OnSaveErrorHandle;
    SuccessEvent OnLoadSuccessHandle;
    ErrorEvent OnLoadErrorHandle;
    SuccessEvent OnDeleteSuccessHandle;
    ErrorEvent OnDeleteErrorHandle;

    /// Ends the store: it forgets its sub-records, without telling them, and leaves the frame driver.
    virtual void Dispose();

    // Final keys: the typed accessors below form them.
    virtual void SetData(const std::string& key, const std::string& value) = 0;
    virtual void SetData(const std::string& key, float value) = 0;
    virtual void SetData(const std::string& key, int value) = 0;
    virtual std::string GetData(const std::string& key, const std::string& defaultValue) = 0;
    virtual float GetData(const std::string& key, float defaultValue) = 0;
    virtual int GetData(const std::string& key, int defaultValue) = 0;
    virtual bool HasData(const std::string& key) = 0;
    virtual void DeleteData(const std::string& key) = 0;
    virtual void DeleteAllData() = 0;
    virtual bool IsSupportSlot() = 0;

    /// The key unchanged for an empty user id, else the user id, "_" and the key.
    std::string ExchangeKey(const std::string& key) const;
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetBool(const std::string& key, bool value);
    template <typename E>
        requires std::is_enum_v<E>
    void SetEnum(const std::string& key, E value) {
        SetInt(key, static_cast<int>(value));
    }
    std::string GetString(const std::string& key, const std::string& defaultValue);
    int GetInt(const std::string& key, int defaultValue);
    float GetFloat(const std::string& key, float defaultValue);
    bool GetBool(const std::string& key, bool defaultValue);
    template <typename E>
        requires std::is_enum_v<E>
    int GetEnum(const std::string& key, E defaultValue) {
        return GetData(ExchangeKey(key), static_cast<int>(defaultValue));
    }
    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);

    /// A second load before the first ended replaces its callbacks.
    void LoadData(SuccessHandle successHandle, ErrorHandle failHandle);
    void LoadData(const std::string& slotName, SuccessHandle successHandle, ErrorHandle failHandle);
    void LoadSlot(const std::string& slotName, SuccessHandle successHandle, ErrorHandle failHandle);
    /// Takes the text as the loaded content of the main data set.
    void ForceLoadData(const std::string& data);
    void LoadDataSuccess(const std::string& saveData, const std::string& slotName);
    void LoadDataFail(const std::string& reason, const std::string& slotName);

    void SaveDataNow();
    /// Dropped, reporting nothing, while the store is loading or saving. Inside a batch a save of the main data set
    /// waits for the batch's end.
    void SaveDataNow(const std::string& slotName, std::shared_ptr<SlotSaveParam> saveParam);
    /// Fails, writing nothing, until a load succeeded or the data were deleted: an unread store must not
    /// overwrite a slot.
    void SaveSlot(const std::string& slotName, std::shared_ptr<SlotSaveParam> saveParam, SuccessHandle successHandle,
                  ErrorHandle failHandle);
    void SaveSuccess(const std::string& slotName);
    void SaveFail(const std::string& reason, const std::string& slotName);
    /// For back ends that report their progress themselves.
    void Saving(const std::string& slotName);
    void SaveEnd(const std::string& slotName);
    void SaveSlotSuccess(const std::string& slotName);
    void SaveSlotFail(const std::string& slotName, const std::string& reason);

    void DeleteAll();
    void DeleteSaveFile();
    void DeleteSlot(const std::string& slotName, SuccessHandle successHandle, ErrorHandle failHandle);
    void DeleteSuccess(const std::string& slotName);
    void DeleteFail(const std::string& reason, const std::string& slotName);

    bool HasSlot(const std::string& slotName) { return OnHasSlotHandle(slotName); }
    std::shared_ptr<SlotSaveParam> Internal_LoadSlotSaveParam(const std::string& slotName) {
        return OnLoadSlotSaveParamHandle(slotName);
    }

    /// A sub-record registered after the first load reads its state at once.
    void RegisterSubData(const std::shared_ptr<ISubSaveData>& subData);
    void UnRegisterSubData(const std::shared_ptr<ISubSaveData>& subData);
    bool IsSubDataDirty() const;

    const std::string& UserId() const { return _userId; }
    bool HasDataPrepared() const { return _hasDataPrepared; }
    bool IsLoaded() const { return _hasDataPrepared; }
    const std::shared_ptr<BaseSaveSetting>& Setting() const { return _saveSetting; }
    bool IsSaving() const { return _isSaving; }
    bool IsBusy() const { return _isLoading || _isSaving; }
    /// Batches nest: the saves of the main data set asked for until the outermost one ends become one write then.
    /// `SaveBatch` pairs the two calls.
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();
    bool IsBatching() const { return _batchDepth > 0; }

    /// Trace lines, written only in debug mode.
    void LogInfo(const std::string& text) const;
    void LogError(const std::string& text) const;

protected:
    virtual void OnInitHandle() {}
    virtual void OnLoadDataSuccessHandle() {}
    virtual void OnDataLoadedHandle(const std::string& /*data*/, const std::string& /*slotName*/) {}
    virtual void OnDeleteSaveFileHandle() = 0;
    virtual void OnLoadDataHandle(const std::string& slotName) = 0;
    virtual void OnSaveDataNowHandle(const std::string& slotName, const std::shared_ptr<SlotSaveParam>& saveParam) = 0;
    virtual std::shared_ptr<SlotSaveParam> OnLoadSlotSaveParamHandle(const std::string& /*slotName*/) {
        return nullptr;
    }
    virtual void OnDeleteSlotHandle(const std::string& slotName) = 0;
    virtual bool OnHasSlotHandle(const std::string& slotName) = 0;
    virtual void OnDestroyHandle() {}
    /// Told of every failed save, so that a store can keep its changes for the next one.
    virtual void OnSaveFailHandle(const std::string& /*slotName*/) {}

private:
    void Init() { OnInitHandle(); }

    std::shared_ptr<BaseSaveSetting> _saveSetting;
    SuccessHandle _successHandle;
    ErrorHandle _failHandle;
    SuccessHandle _slotSaveSuccessHandle;
    ErrorHandle _slotSaveFailHandle;
    SuccessHandle _deleteSuccessHandle;
    ErrorHandle _deleteFailHandle;
    std::string _userId;
    bool _hasDataPrepared = false;
    /// The data in memory are the player's: a load succeeded, or they were deleted for a new game.
    bool _hasDataSettled = false;
    std::vector<std::shared_ptr<ISubSaveData>> _subSaveDatas;
    bool _isLoading = false;
    bool _isSaving = false;
    int _batchDepth = 0;
    bool _batchedSave = false;
};

} // namespace OrlimGame
