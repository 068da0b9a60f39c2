#pragma once

namespace FennicGameService {

/// What the standard validation of a server's certificate found wrong, as flags.
enum class SslPolicyErrors {
    None = 0,
    RemoteCertificateNotAvailable = 1,
    RemoteCertificateNameMismatch = 2,
    RemoteCertificateChainErrors = 4
};

/// The client's rule for servers' certificates: one is accepted exactly when the standard validation (a chain to a
/// trusted authority, a valid period, a host name that matches the address) found nothing wrong. The engine's
/// transport applies that validation to every connection and offers no way around it, so this object has nothing to
/// install; it lives as long as the registry, to say where the rule stands.
class SSLVertification {
public:
    static bool ServerCertificateValidationCallback(SslPolicyErrors sslPolicyErrors) {
        return sslPolicyErrors == SslPolicyErrors::None;
    }
};

} // namespace FennicGameService
