/*
 * Describes the reply records to the engine's codec and decides whether the result of a send
 * counts as a failure. RequestManager::ResponseDispose takes a non-empty ErrorMessage as failure
 * and an empty one as success, so the text returned here steers which callback runs. StatusName
 * supplies the last resort when a failure status came without a body.
 */
#include "services/online/client/Responses.h"

#include "engine/core/TypeBuilder.h"

#include <map>

namespace FennicGameService {

void BasePostForm::Describe(Engine::TypeBuilder<BasePostForm>&) {}

// Only code and message are described. responseText and responseBytes are no part of the server's
// JSON; RequestManager and ParserResponse fill them in after reading.
void BaseResponse::Describe(Engine::TypeBuilder<BaseResponse>& type) {
    type.Field("code", &BaseResponse::code).Field("message", &BaseResponse::message);
}

void SuccessResponse::Describe(Engine::TypeBuilder<SuccessResponse>& type) {
    // Takes over code and message from the base, so a field added there reaches this record too.
    type.Base<BaseResponse>();
}

void FailResponse::Describe(Engine::TypeBuilder<FailResponse>& type) {
    type.Base<BaseResponse>();
}

std::string RequestOverData::ErrorMessage() const {
    // A transport failure comes first, since it leaves no message whose status could be tested.
    if (!error.empty()) {
        return error;
    }
    // Both bounds matter: 200 and 299 pass, while 199, 300 and 304 go on as failures.
    if (!message || (message->status >= 200 && message->status < 300)) {
        return {};
    }
    if (!responseText.empty()) {
        return responseText;
    }
    // A byte download keeps its body here and leaves responseText empty, so a server's error text
    // for such a request is found only in the bytes.
    if (responseBytes && !responseBytes->empty()) {
        return *responseBytes;
    }
    // Never empty, which ErrorMessage relies on: an empty result for a 500 without a body would be
    // taken as success.
    return StatusName(message->status);
}

std::string StatusName(int status) {
    // Static, so the map is built on the first call and shared by later ones.
    static const std::map<int, const char*> names = {
        {100, "Continue"},
        {101, "SwitchingProtocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "NonAuthoritativeInformation"},
        {204, "NoContent"},
        {205, "ResetContent"},
        {206, "PartialContent"},
        {300, "MultipleChoices"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {305, "UseProxy"},
        {307, "TemporaryRedirect"},
        {308, "PermanentRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {416, "RequestedRangeNotSatisfiable"},
        {417, "ExpectationFailed"},
        {421, "MisdirectedRequest"},
        {422, "UnprocessableEntity"},
        {423, "Locked"},
        {424, "FailedDependency"},
        {426, "UpgradeRequired"},
        {428, "PreconditionRequired"},
        {429, "TooManyRequests"},
        {431, "RequestHeaderFieldsTooLarge"},
        {451, "UnavailableForLegalReasons"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
        {507, "InsufficientStorage"},
        {508, "LoopDetected"},
        {510, "NotExtended"},
        {511, "NetworkAuthenticationRequired"},
    };
    auto found = names.find(status);
    // A status outside the table gives its digits: 404 gives "NotFound", 418 gives "418".
    return found == names.end() ? std::to_string(status) : found->second;
}

} // namespace FennicGameService
