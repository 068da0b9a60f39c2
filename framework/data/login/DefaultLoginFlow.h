#pragma once

#include "framework/data/login/BaseLoginFlow.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrlimGame {

class BaseSaveData;

/// The application's login: creates the file save stores, installs them in the save manager and the slot manager,
/// loads them one after another and starts the achievement manager. A store that fails to load costs no other store
/// its load; the login then fails with the first reason.
class DefaultLoginFlow : public BaseLoginFlow {
public:
    /// Creates and installs the stores of this user, replacing those of an earlier login, and loads them.
    void StartLoadSaveData(const std::string& userId);
    /// The file name, then "_" and the user id when there is one.
    static std::string ExchangeFileName(const std::string& fileName, const std::string& userId);

    void LoadDataSuccessHandle() { OnLoadDataSuccessHandle(); }
    void LoadDataFailHandle(const std::string& reason) { LoginFailHandle(reason); }

protected:
    /// Loads the stores of the settings' default user.
    void OnLoginHandle() override;
    virtual void OnLoadDataSuccessHandle();
    /// A file store without a user id; the main one backs its file up at every load.
    virtual std::shared_ptr<BaseSaveData> CreateSaveData(const std::string& fileName, bool mainSlot);
    virtual std::string SaveFolderPath() const;
    virtual std::string SaveFileName() const { return "savedata"; }

    /// Starts the achievement manager on the local platform.
    static void StartAchievements();

private:
    void OnStoreLoadFail(const std::string& reason);
    void OnLoadComplete();

    /// The first reason a store of the running login gave.
    std::optional<std::string> firstFailure;
    /// The stores the last login made, whose unsaved changes are written before a new login replaces them.
    std::vector<std::weak_ptr<BaseSaveData>> madeStores;
};

/// A console login: the console keeps the player's data, so the step succeeds at once.
class PS4LoginFlow : public DefaultLoginFlow {
protected:
    void OnLoginHandle() override { LoginSuccessHandle(); }
};

/// A console login that succeeds at once.
class XBoxLoginFlow : public BaseLoginFlow {
protected:
    void OnLoginHandle() override { LoginSuccessHandle(); }
};

} // namespace OrlimGame
