/*
 * Makes a certificate authority and a server certificate for localhost signed by it, with a new
 * P-256 key for each, and gives out the authority's certificate as PEM text. The authority is
 * finished first, since the server certificate takes its issuer name and key identifier from it.
 * In both, names and extensions are set before signing, because the signature covers them.
 */
#include "tools/service/Authority.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace QuarrowService {
namespace {

constexpr long validSeconds = 7L * 24 * 3600;

[[noreturn]] void Refused(const char* what) {
    throw std::runtime_error(std::string("the certificate authority could not be made: ") + what);
}

EVP_PKEY* NewKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key) {
        Refused("no key");
    }
    return key;
}

// Builds the extension from OpenSSL's text form. The certificate gets a copy, so the local one is
// freed; the context lets values such as "hash" be worked out from the certificates' keys.
void AddExtension(X509* certificate, X509* issuer, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    if (!extension || !X509_add_ext(certificate, extension, -1)) {
        Refused("an extension");
    }
    X509_EXTENSION_free(extension);
}

/// A certificate of `key` named `commonName`, valid from an hour ago for a week, with a random serial.
X509* NewCertificate(EVP_PKEY* key, const char* commonName) {
    X509* certificate = X509_new();
    unsigned char serial[16];
    if (!certificate || RAND_bytes(serial, sizeof serial) != 1) {
        Refused("no certificate");
    }
    // Clears the top bit, so 0xC3 becomes 0x43: DER integers are signed, and a set bit would cost
    // a 17th byte to keep the serial positive.
    serial[0] &= 0x7F;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate));
    BN_free(number);
    // Versions count from 0, so 2 is X.509 v3, which extensions need.
    X509_set_version(certificate, 2);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    // Counted from now, not from the start: made at 12:00, it runs from 11:00 that day to 12:00 a
    // week later.
    X509_gmtime_adj(X509_getm_notAfter(certificate), validSeconds);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("Quarrow stand-in"), -1,
                               -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                               0);
    return certificate;
}

} // namespace

void Authority::FreeKey::operator()(EVP_PKEY* key) const {
    EVP_PKEY_free(key);
}

void Authority::FreeCertificate::operator()(X509* certificate) const {
    X509_free(certificate);
}

Authority Authority::Make() {
    Authority made;
    made.authorityKey.reset(NewKey());
    made.authorityCertificate.reset(NewCertificate(made.authorityKey.get(), "Quarrow stand-in authority"));
    X509* root = made.authorityCertificate.get();
    X509_set_issuer_name(root, X509_get_subject_name(root));
    // Path length 0 lets it sign end certificates but no further authority.
    AddExtension(root, root, NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
    AddExtension(root, root, NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(root, root, NID_subject_key_identifier, "hash");
    if (!X509_sign(root, made.authorityKey.get(), EVP_sha256())) {
        Refused("the authority's signature");
    }

    made.serverKey.reset(NewKey());
    made.serverCertificate.reset(NewCertificate(made.serverKey.get(), "localhost"));
    X509* server = made.serverCertificate.get();
    X509_set_issuer_name(server, X509_get_subject_name(root));
    AddExtension(server, root, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(server, root, NID_key_usage, "critical,digitalSignature,keyEncipherment");
    AddExtension(server, root, NID_ext_key_usage, "serverAuth");
    AddExtension(server, root, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    // Copies the key identifier the root was given above; with "always", its absence would be an
    // error.
    AddExtension(server, root, NID_authority_key_identifier, "keyid:always");
    if (!X509_sign(server, made.authorityKey.get(), EVP_sha256())) {
        Refused("the server's signature");
    }
    // The authority's key signs nothing more: it need not stay in memory.
    made.authorityKey.reset();
    return made;
}

std::string Authority::AuthorityPem() const {
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(out, authorityCertificate.get());
    char* data = nullptr;
    const long length = BIO_get_mem_data(out, &data);
    // The data lies in the BIO's own buffer with no closing zero, so it is copied by length before
    // the BIO is freed.
    std::string pem(data, static_cast<size_t>(length));
    BIO_free(out);
    return pem;
}

// The rename comes after a checked write, so a failed write leaves an earlier file as it was. The
// folder must exist, as none is made here.
void Authority::WriteAuthority(const std::string& path) const {
    const std::filesystem::path target(path);
    const std::filesystem::path temporary = target.string() + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << AuthorityPem();
        if (!file.flush()) {
            throw std::runtime_error("the authority's certificate could not be written to " + path);
        }
    }
    std::filesystem::rename(temporary, target);
}

} // namespace QuarrowService
