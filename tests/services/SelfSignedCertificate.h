/*
 * Builds a P-256 key and an X.509 certificate signed with that same key, all in the constructor,
 * and keeps a PEM copy of the certificate. A server can present the two handles, and a client can
 * be given the PEM text to trust. The object owns both handles, so the pointers it hands out are
 * valid only while it lives.
 */
#pragma once
// A throw-away self-signed certificate (its own CA) for 127.0.0.1, for tests of HTTPS servers.

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <string>
#include <utility>

namespace brakkel_test {

class SelfSignedCertificate {
public:
    SelfSignedCertificate() : key_(EVP_EC_gen("P-256")), certificate_(X509_new()) {
        // The version field counts from zero: 2 means X.509 v3, which the extensions below need.
        X509_set_version(certificate_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate_), 1);
        // Valid from an hour ago to an hour ahead, so small clock differences do no harm.
        X509_gmtime_adj(X509_getm_notBefore(certificate_), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate_), 3600);
        X509_set_pubkey(certificate_, key_);
        X509_NAME* name = X509_get_subject_name(certificate_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer equal to subject is what makes the certificate its own CA.
        X509_set_issuer_name(certificate_, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate_, certificate_, nullptr, nullptr, 0);
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            X509_add_ext(certificate_, extension, -1);
            // X509_add_ext stored a copy, so this one is still ours to free.
            X509_EXTENSION_free(extension);
        }
        // The signature covers everything set above, so signing comes last.
        X509_sign(certificate_, key_, EVP_sha256());
        BIO* memory = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(memory, certificate_);
        char* data = nullptr;
        const long length = BIO_get_mem_data(memory, &data);
        // data points into the BIO's own buffer and must be copied before BIO_free.
        pem_.assign(data, static_cast<std::size_t>(length));
        BIO_free(memory);
    }
    ~SelfSignedCertificate() {
        X509_free(certificate_);
        EVP_PKEY_free(key_);
    }
    // A copy would free both handles twice.
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    X509* certificate() const { return certificate_; }
    EVP_PKEY* key() const { return key_; }
    const std::string& pem() const { return pem_; }

private:
    EVP_PKEY* key_;
    X509* certificate_;
    std::string pem_;
};

}  // namespace brakkel_test
