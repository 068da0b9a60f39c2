#pragma once

#include "services/online/client/RequestManager.h"

#include <concepts>
#include <memory>
#include <string>

namespace FennicGameService {

/// Base of the service modules: typed JSON posts through the request manager. A module is made by `Make`, which
/// runs `OnInit` once the module is whole.
class BaseModule : public std::enable_shared_from_this<BaseModule> {
public:
    virtual ~BaseModule() = default;

    template <typename M>
        requires std::derived_from<M, BaseModule>
    static std::shared_ptr<M> Make() {
        auto module = std::make_shared<M>();
        module->OnInit();
        return module;
    }

    template <typename T>
    static std::string ToJson(const T& data) {
        return JsonUtil::ToJson(data);
    }
    template <typename T>
    static std::optional<T> FromJson(std::string_view json) {
        return JsonUtil::FromJson<T>(json);
    }

    /// To the root, the project and the method.
    template <typename T, typename Form>
        requires std::derived_from<Form, BasePostForm>
    static void PostData(const std::string& method, const Form& data, SuccessHandle<T> successHandle,
                         FailHandle failHandle) {
        RequestManager::JsonPostWithCfgUrl<T>(method, ToJson(data), std::move(successHandle), std::move(failHandle));
    }
    template <typename T>
    static void PostData(const std::string& method, std::shared_ptr<BaseRequest> request,
                         SuccessHandle<T> successHandle, FailHandle failHandle) {
        RequestManager::PostWithCfgUrl<T>(method, std::move(request), std::move(successHandle), std::move(failHandle));
    }
    /// To `url` and the method.
    template <typename T, typename Form>
        requires std::derived_from<Form, BasePostForm>
    static void PostData(const std::string& url, const std::string& method, const Form& data,
                         SuccessHandle<T> successHandle, FailHandle failHandle) {
        RequestManager::JsonPost<T>(url, method, ToJson(data), std::move(successHandle), std::move(failHandle));
    }
    template <typename T>
    static void PostData(const std::string& url, const std::string& method, std::shared_ptr<BaseRequest> request,
                         SuccessHandle<T> successHandle, FailHandle failHandle) {
        RequestManager::Post<T>(url, method, std::move(request), std::move(successHandle), std::move(failHandle));
    }

protected:
    virtual void OnInit() {}

    /// This module, held weakly by the continuations of its requests.
    template <typename M>
    std::weak_ptr<M> Self() {
        return std::static_pointer_cast<M>(shared_from_this());
    }
};

} // namespace FennicGameService
