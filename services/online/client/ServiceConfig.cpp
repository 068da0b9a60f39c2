/*
 * Loads the client's two settings assets on demand and keeps them for the run. Both Instance
 * methods fetch the run's HeldConfigs and let LoadKept fill the slot that belongs to them. Callers
 * must be ready for a null pointer, which comes back when the application, its resources service
 * or the asset is absent.
 */
#include "services/online/client/ServiceConfig.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "framework/core/RunState.h"

namespace FennicGameService {
namespace {

/// The two assets as this run holds them.
struct HeldConfigs {
    // Null until a load succeeds; LoadKept reads and fills it through a reference.
    std::shared_ptr<ServiceConfig> service;
    std::shared_ptr<ServiceFormatConfig> format;
};

// The slot comes in by reference, so a loaded asset is stored where the next call finds it. A
// failed load leaves it null, and the next call tries again and logs the error again.
template <typename T>
std::shared_ptr<T> LoadKept(std::shared_ptr<T>& kept, const char* name) {
    if (!kept) {
        auto* app = Engine::Application::Current();
        auto* resources = app ? app->FindService<Engine::Resources>() : nullptr;
        kept = resources ? resources->Load<T>(name) : nullptr;
        if (!kept) {
            // Written straight to the engine's log. LogUtils::Log asks ServiceConfig::Instance
            // first, so with that asset missing it would come back here and recurse without end.
            Engine::Log::Error("the settings asset {} is missing", name);
        }
    }
    return kept;
}

} // namespace

std::shared_ptr<ServiceConfig> ServiceConfig::Instance() {
    // The returned pointer shares ownership with the slot, so a caller's copy stays valid even if
    // the slot is released.
    return LoadKept(OrlimGame::RunState::Of().Single<HeldConfigs>()->service, "ServiceConfig");
}

void ServiceConfig::Describe(Engine::TypeBuilder<ServiceConfig>& type) {
    // The base is described along with the members, so its own settings stay part of the asset.
    type.Base<OrlimGame::BaseSettingsAsset>()
        .Field("showLog", &ServiceConfig::showLog)
        .Field("url", &ServiceConfig::url)
        .Field("projectName", &ServiceConfig::projectName)
        .Field("noticePostName", &ServiceConfig::noticePostName)
        .Field("codePostName", &ServiceConfig::codePostName)
        .Field("emilPostName", &ServiceConfig::emilPostName)
        .Field("emilAlreadyPostName", &ServiceConfig::emilAlreadyPostName)
        .Field("responseCode_Success", &ServiceConfig::responseCode_Success)
        .Field("ignoreTokenMethods", &ServiceConfig::ignoreTokenMethods)
        .Field("authorityFile", &ServiceConfig::authorityFile);
}

std::shared_ptr<ServiceFormatConfig> ServiceFormatConfig::Instance() {
    return LoadKept(OrlimGame::RunState::Of().Single<HeldConfigs>()->format, "ServiceFormatConfig");
}

void ServiceFormatConfig::Describe(Engine::TypeBuilder<ServiceFormatConfig>& type) {
    // Only the patterns are listed; the checks read them on each call, so a changed pattern counts
    // from the next check.
    type.Base<OrlimGame::BaseSettingsAsset>()
        .Field("phoneRegex", &ServiceFormatConfig::phoneRegex)
        .Field("captchaRegex", &ServiceFormatConfig::captchaRegex)
        .Field("mailRegex", &ServiceFormatConfig::mailRegex)
        .Field("idCardRegex", &ServiceFormatConfig::idCardRegex)
        .Field("postalRegex", &ServiceFormatConfig::postalRegex)
        .Field("accountRegex", &ServiceFormatConfig::accountRegex)
        .Field("passwordRegex", &ServiceFormatConfig::passwordRegex);
}

} // namespace FennicGameService
