/*
 * Gives the Visitor its accessors to the online service modules. They all go through Modules(),
 * which fetches one ServiceModules object from the run's state, so callers within a run share the
 * same instances. Reaching for any one module brings the whole set into being, not just that
 * module.
 */
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "services/online/client/SSLVertification.h"
#include "services/online/modules/MessageModules.h"
#include "services/online/modules/TrackingPointModule.h"
#include "services/online/modules/UserModule.h"

namespace FennicGameService {
namespace {

/// The registry's service modules of one run, made in this order.
struct ServiceModules {
    // Member initializers run in declaration order, whatever order the accessors are called in, so
    // moving a line here changes the start-up order. Destruction goes the other way round, with
    // trackingPoint released first.
    std::shared_ptr<UserModule> user = BaseModule::Make<UserModule>();
    std::shared_ptr<SensitiveModule> sensitive = BaseModule::Make<SensitiveModule>();
    // Made with plain make_shared, unlike its neighbours, which go through BaseModule::Make.
    std::shared_ptr<SSLVertification> sslVertification = std::make_shared<SSLVertification>();
    std::shared_ptr<EMailModule> email = BaseModule::Make<EMailModule>();
    std::shared_ptr<NoticeModule> notice = BaseModule::Make<NoticeModule>();
    std::shared_ptr<CaptchaModule> captchaModule = BaseModule::Make<CaptchaModule>();
    std::shared_ptr<TrackingPointModule> trackingPoint = BaseModule::Make<TrackingPointModule>();
};

ServiceModules& Modules() {
    return *OrlimGame::RunState::Of().Single<ServiceModules>();
}

} // namespace
} // namespace FennicGameService

namespace OrlimGame {

// This and the accessors below return a plain reference, which does not prolong the module's life:
// the shared pointer stays with the run's ServiceModules. Fetch it anew in another run instead of
// keeping it.
FennicGameService::UserModule& Visitor::user() {
    return *FennicGameService::Modules().user;
}

FennicGameService::SensitiveModule& Visitor::sensitive() {
    return *FennicGameService::Modules().sensitive;
}

FennicGameService::SSLVertification& Visitor::sslVertification() {
    return *FennicGameService::Modules().sslVertification;
}

FennicGameService::EMailModule& Visitor::email() {
    return *FennicGameService::Modules().email;
}

FennicGameService::NoticeModule& Visitor::notice() {
    return *FennicGameService::Modules().notice;
}

FennicGameService::CaptchaModule& Visitor::captchaModule() {
    return *FennicGameService::Modules().captchaModule;
}

FennicGameService::TrackingPointModule& Visitor::trackingPoint() {
    return *FennicGameService::Modules().trackingPoint;
}

} // namespace OrlimGame
