#pragma once

#include <memory>
#include <string>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace QuarrowService {

/// A throw-away certificate authority made at start, and the server certificate it signs for 127.0.0.1 and
/// localhost. Nothing of it outlives the process but the authority's certificate, which the game is told to trust.
class Authority {
public:
    /// Both keys and certificates, fresh; throws when the cryptography library refuses.
    static Authority Make();

    X509* ServerCertificate() const { return serverCertificate.get(); }
    EVP_PKEY* ServerKey() const { return serverKey.get(); }
    /// The authority's certificate in PEM.
    std::string AuthorityPem() const;
    /// Writes it to `path` through a temporary file, so that a reader never sees half of it.
    void WriteAuthority(const std::string& path) const;

private:
    struct FreeKey {
        void operator()(EVP_PKEY* key) const;
    };
    struct FreeCertificate {
        void operator()(X509* certificate) const;
    };
    std::unique_ptr<EVP_PKEY, FreeKey> authorityKey, serverKey;
    std::unique_ptr<X509, FreeCertificate> authorityCertificate, serverCertificate;
};

} // namespace QuarrowService
