/*
 * Builds the address of a service call, decides whether the login token goes with it, and starts
 * the send. SendRequestWithCfgUrl adds the configured root and project and hands over to
 * SendRequest, which sets the token and ends in PostTo. The settings are fetched anew in each
 * step, with a fallback where they are missing.
 */
#include "services/online/client/RequestManager.h"

#include "services/online/client/ServiceConfig.h"
#include "services/online/client/StoredValues.h"

#include <algorithm>

namespace FennicGameService {
namespace {

// An empty url becomes "/", since back() may not be called on an empty string.
std::string WithSlash(const std::string& url) {
    return !url.empty() && url.back() == '/' ? url : url + "/";
}

} // namespace

std::string RequestManager::ServerUrl() {
    auto config = ServiceConfig::Instance();
    return config ? config->url : std::string();
}

std::string RequestManager::SuccessCode() {
    auto config = ServiceConfig::Instance();
    return config ? config->responseCode_Success : std::string("200");
}

std::string RequestManager::CombineUrl(const std::string& url, const std::string& method) {
    return WithSlash(url) + method;
}

std::string RequestManager::CombineUrlAndProjectName(const std::string& url) {
    auto config = ServiceConfig::Instance();
    // From "root" and the project "fennic" this makes "root/fennic/"; CombineUrl then adds no
    // second slash, giving "root/fennic/sendSms".
    return WithSlash(url) + (config ? config->projectName : std::string()) + "/";
}

void RequestManager::SendRequest(const std::string& url, const std::string& method,
                                 std::shared_ptr<BaseRequest> request, BaseRequest::Done complete) {
    const std::string address = CombineUrl(url, method);
    auto config = ServiceConfig::Instance();
    // The method is compared whole and with regard to case. Without settings no method counts as
    // listed, so the token is set.
    const bool withoutToken = config && std::find(config->ignoreTokenMethods.begin(), config->ignoreTokenMethods.end(),
                                                  method) != config->ignoreTokenMethods.end();
    if (!withoutToken) {
        // Must come before PostTo, as the request builds its headers while sending. It replaces a
        // token the caller had set; for a listed method the caller's value stays.
        request->Token = StoredValues::Token();
    }
    PostTo(address, std::move(request), std::move(complete));
}

void RequestManager::SendRequestWithCfgUrl(const std::string& method, std::shared_ptr<BaseRequest> request,
                                           BaseRequest::Done complete) {
    SendRequest(CombineUrlAndProjectName(ServerUrl()), method, std::move(request), std::move(complete));
}

void RequestManager::PostTo(const std::string& url, std::shared_ptr<BaseRequest> request, BaseRequest::Done complete) {
    // The request lives until its send has finished.
    request->Send(url, [request, complete = std::move(complete)](RequestOverData data) {
        // Calling an empty std::function throws, so a caller that passed no callback is caught
        // here.
        if (complete) {
            complete(std::move(data));
        }
    });
}

} // namespace FennicGameService
