#pragma once

#include "engine/core/Delegate.h"
#include "services/online/client/JsonUtil.h"
#include "services/online/client/Requests.h"

#include <memory>
#include <string>

namespace FennicGameService {

template <typename T>
using SuccessHandle = Engine::Delegate<void(const T&)>;
using FailHandle = Engine::Delegate<void(const FailResponse&)>;

/// Sends the service's requests and turns what comes back into one call of the success or the failure callback
/// (an absent callback is not called). Addresses are the root, the project and the method; the stored login token
/// goes with every method not listed as without one.
class RequestManager {
public:
    RequestManager() = delete;

    /// The configured root; empty without the settings asset.
    static std::string ServerUrl();
    /// The configured success code; "200" without the settings asset.
    static std::string SuccessCode();
    /// `url`, "/" unless it ends with one, then `method`.
    static std::string CombineUrl(const std::string& url, const std::string& method);
    /// `url`, "/" unless it ends with one, the project name, "/".
    static std::string CombineUrlAndProjectName(const std::string& url);

    static void SendRequest(const std::string& url, const std::string& method, std::shared_ptr<BaseRequest> request,
                            BaseRequest::Done complete);
    static void SendRequestWithCfgUrl(const std::string& method, std::shared_ptr<BaseRequest> request,
                                      BaseRequest::Done complete);
    /// Starts the send and returns at once.
    static void PostTo(const std::string& url, std::shared_ptr<BaseRequest> request, BaseRequest::Done complete);

    template <typename T>
    static void Post(const std::string& url, const std::string& method, std::shared_ptr<BaseRequest> request,
                     SuccessHandle<T> successHandle, FailHandle failHandle) {
        SendRequest(url, method, request,
                    [request, successHandle = std::move(successHandle), failHandle = std::move(failHandle)](
                        RequestOverData data) { ResponseDispose<T>(*request, data, successHandle, failHandle); });
    }
    template <typename T>
    static void PostWithCfgUrl(const std::string& method, std::shared_ptr<BaseRequest> request,
                               SuccessHandle<T> successHandle, FailHandle failHandle) {
        Post<T>(CombineUrlAndProjectName(ServerUrl()), method, std::move(request), std::move(successHandle),
                std::move(failHandle));
    }
    template <typename T>
    static void JsonPost(const std::string& url, const std::string& method, std::string jsonData,
                         SuccessHandle<T> successHandle, FailHandle failHandle) {
        Post<T>(url, method, std::make_shared<JsonRequest>(std::move(jsonData)), std::move(successHandle),
                std::move(failHandle));
    }
    template <typename T>
    static void JsonPostWithCfgUrl(const std::string& method, std::string jsonData, SuccessHandle<T> successHandle,
                                   FailHandle failHandle) {
        PostWithCfgUrl<T>(method, std::make_shared<JsonRequest>(std::move(jsonData)), std::move(successHandle),
                          std::move(failHandle));
    }

    /// A transport failure or a failure status goes to the failure callback with an empty code; anything else is read
    /// as the request's kind of reply.
    template <typename T>
    static void ResponseDispose(const BaseRequest& request, const RequestOverData& data,
                                const SuccessHandle<T>& successHandle, const FailHandle& failHandle) {
        if (std::string error = data.ErrorMessage(); !error.empty()) {
            FailResponse failure;
            failure.message = std::move(error);
            Call(failHandle, failure);
            return;
        }
        if (request.ReplyReading() == BaseRequest::Reading::Common) {
            ParserCommonResponse<T>(data, successHandle);
        } else {
            ParserJsonResponse<T>(data.responseText, successHandle, failHandle);
        }
    }

    /// Success when the reply's code is the success code; otherwise the same text read as a failure. A reply that
    /// can't be read as a T fails with an empty code and the raw text, even when its code alone would read.
    template <typename T>
    static void ParserJsonResponse(const std::string& responseText, const SuccessHandle<T>& successHandle,
                                   const FailHandle& failHandle) {
        std::string reason;
        std::optional<T> response = JsonUtil::FromJson<T>(responseText, reason);
        if (!response) {
            JsonUtil::Detail::LogUnreadable(reason);
            FailResponse failure;
            failure.responseText = responseText;
            Call(failHandle, failure);
            return;
        }
        response->responseText = responseText;
        if (response->code == SuccessCode()) {
            Call(successHandle, *response);
            return;
        }
        Call(failHandle, JsonUtil::ParserResponse<FailResponse>(responseText));
    }

    /// A download that went through always succeeds, with the success code.
    template <typename T>
    static void ParserCommonResponse(const RequestOverData& data, const SuccessHandle<T>& successHandle) {
        T response{};
        response.code = SuccessCode();
        response.responseText = data.responseText;
        response.responseBytes = data.responseBytes.value_or(std::string());
        Call(successHandle, response);
    }

private:
    template <typename A>
    static void Call(const Engine::Delegate<void(const A&)>& handle, const A& argument) {
        if (handle) {
            handle(argument);
        }
    }
};

} // namespace FennicGameService
