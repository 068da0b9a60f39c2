#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace OrlimGame {

class BaseSaveData;

/// Re-raises the events of whichever store holds one position of the save manager, so that listeners outlive
/// the replacement of the store. Made with Engine::Make.
class SaveEventDispatcher : public Engine::Object {
public:
    using SuccessHandle = Engine::Delegate<void()>;
    using ErrorHandle = Engine::Delegate<void(const std::string& reason)>;

    Engine::Chain<> OnReloadHandle;
    Engine::Chain<const std::string&> OnLoadFailHandle;
    Engine::Chain<> OnSavingHandle;
    Engine::Chain<> OnSaveEndHandle;
    Engine::Chain<> OnSaveSuccessHandle;
    Engine::Chain<const std::string&> OnSaveFailHandle;
    Engine::Chain<> OnDeleteSuccessHandle;
    Engine::Chain<const std::string&> OnDeleteErrorHandle;

    /// Leaves the store it listened to and listens to this one (to none for null).
    void Internal_Register(const std::shared_ptr<BaseSaveData>& saveData);

private:
    void Attach(BaseSaveData& store);
    void Detach(BaseSaveData& store);
    void Saving(const std::string&) { OnSavingHandle(); }
    void SaveEnded(const std::string&) { OnSaveEndHandle(); }
    void Saved(const std::string&) { OnSaveSuccessHandle(); }
    void SaveFailed(const std::string&, const std::string& reason) { OnSaveFailHandle(reason); }
    void Deleted(const std::string&) { OnDeleteSuccessHandle(); }
    void DeleteFailed(const std::string&, const std::string& reason) { OnDeleteErrorHandle(reason); }
    void Loaded(const std::string&) { OnReloadHandle(); }
    void LoadFailed(const std::string&, const std::string& reason) { OnLoadFailHandle(reason); }

    std::weak_ptr<BaseSaveData> _saveData;
};

} // namespace OrlimGame
