#pragma once

#include "engine/net/Http.h"

#include <optional>
#include <string>

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace FennicGameService {

/// Base of every request body; a body writes its members under their declared names.
struct BasePostForm {
    static void Describe(Engine::TypeBuilder<BasePostForm>& type);
};

/// What every service reply carries. `code` is compared as text, whatever JSON type the server sent it as.
struct BaseResponse {
    std::string code;
    std::string message;
    /// The whole reply text, set after reading.
    std::string responseText;
    /// The reply's bytes, for byte downloads.
    std::string responseBytes;

    static void Describe(Engine::TypeBuilder<BaseResponse>& type);
};

struct SuccessResponse : BaseResponse {
    static void Describe(Engine::TypeBuilder<SuccessResponse>& type);
};

/// Every failure reaches its caller as one of these: `code` is empty unless the server refused with a code of its
/// own.
struct FailResponse : BaseResponse {
    static void Describe(Engine::TypeBuilder<FailResponse>& type);
};

/// The raw result of one send.
struct RequestOverData {
    /// The reply, with its status; none after a transport failure.
    std::optional<Engine::HttpResponse> message;
    std::string responseText;
    std::optional<std::string> responseBytes;
    /// Why no reply came; empty when one did.
    std::string error;

    /// `error`; else empty for no reply or a 2xx status; else the reply text, the reply bytes, or the status name.
    std::string ErrorMessage() const;
};

/// The status's standard reason phrase without spaces (NotFound), or its number when it has none.
std::string StatusName(int status);

} // namespace FennicGameService
