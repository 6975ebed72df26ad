// The cipher library's functions that the program calls, opened late.
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/internal/LateLibrary.h"

namespace seoga {

LateLibrary& CipherLibrary() {
    static LateLibrary library(
        "libcrypto.so.3",
        {"EVP_MD_get_size", "EVP_Digest", "EVP_md5", "EVP_sha256", "EVP_des_ede3_cbc", "EVP_aes_256_cbc",
         "EVP_CIPHER_get_key_length", "EVP_CIPHER_get_iv_length", "EVP_CIPHER_CTX_new", "EVP_CIPHER_CTX_free",
         "EVP_CipherInit", "EVP_CipherUpdate", "EVP_CipherFinal", "EVP_EncodeBlock", "EVP_DecodeBlock", "RAND_bytes"});
    return library;
}

}  // namespace seoga

using seoga::CipherLibrary;

extern "C" {

int EVP_MD_get_size(const EVP_MD* a_pKind) {
    SEOGA_LATE_FUNCTION(CipherLibrary(), EVP_MD_get_size);
    return real(a_pKind);
}

int EVP_Digest(const void* a_pData, size_t a_nSize, unsigned char* a_pDigest, unsigned int* a_pDigestSize,
               const EVP_MD* a_pKind, ENGINE* a_pEngine) {
    SEOGA_LATE_FUNCTION(CipherLibrary(), EVP_Digest);
    return real(a_pData, a_nSize, a_pDigest, a_pDigestSize, a_pKind, a_pEngine);
}

const EVP_MD* EVP_md5() {
    SEOGA_LATE_FUNCTION(CipherLibrary(), EVP_md5);
    return real();
}

const EVP_MD* EVP_sha256() {
    SEOGA_LATE_FUNCTION(CipherLibrary(), EVP_sha256);
    return real();
}

const EVP_CIPHER* EVP_des_ede3_cbc() {
    SEOGA_LATE_FUNCTION(CipherLibrary(), EVP_des_ede3_cbc);
    return real();
}

const EVP_CIPHER* EVP_aes_256_cbc() {
    SEOGA_LATE_FUNCTION(CipherLibrary(), EVP_aes_256_cbc);
    return real();
}

int EVP_CIPHER_get_key_length(const EVP_CIPHER* a_pKind) {
    SEOGA_LATE_FUNCTION(CipherLibrary(), EVP_CIPHER_get_key_length);
    return real(a_pKind);
}

int EVP_CIPHER_get_iv_length(const EVP_CIPHER* a_pKind) {
    SEOGA_LATE_FUNCTION(CipherLibrary(), EVP_CIPHER_get_iv_length);
    return real(a_pKind);
}

EVP_CIPHER_CTX* EVP_CIPHER_CTX_new() {
    SEOGA_LATE_FUNCTION(CipherLibrary(), EVP_CIPHER_CTX_new);
    return real();
}

void EVP_CIPHER_CTX_free(EVP_CIPHER_CTX* a_pContext) {
    SEOGA_LATE_FUNCTION(CipherLibrary(), EVP_CIPHER_CTX_free);
    real(a_pContext);
}

int EVP_CipherInit(EVP_CIPHER_CTX* a_pContext, const EVP_CIPHER* a_pKind, const unsigned char* a_pKey,
                   const unsigned char* a_pVector, int a_nEncrypt) {
    SEOGA_LATE_FUNCTION(CipherLibrary(), EVP_CipherInit);
    return real(a_pContext, a_pKind, a_pKey, a_pVector, a_nEncrypt);
}

int EVP_CipherUpdate(EVP_CIPHER_CTX* a_pContext, unsigned char* a_pOutput, int* a_pOutputSize,
                     const unsigned char* a_pInput, int a_nInputSize) {
    SEOGA_LATE_FUNCTION(CipherLibrary(), EVP_CipherUpdate);
    return real(a_pContext, a_pOutput, a_pOutputSize, a_pInput, a_nInputSize);
}

int EVP_CipherFinal(EVP_CIPHER_CTX* a_pContext, unsigned char* a_pOutput, int* a_pOutputSize) {
    SEOGA_LATE_FUNCTION(CipherLibrary(), EVP_CipherFinal);
    return real(a_pContext, a_pOutput, a_pOutputSize);
}

int EVP_EncodeBlock(unsigned char* a_pText, const unsigned char* a_pData, int a_nSize) {
    SEOGA_LATE_FUNCTION(CipherLibrary(), EVP_EncodeBlock);
    return real(a_pText, a_pData, a_nSize);
}

int EVP_DecodeBlock(unsigned char* a_pData, const unsigned char* a_pText, int a_nSize) {
    SEOGA_LATE_FUNCTION(CipherLibrary(), EVP_DecodeBlock);
    return real(a_pData, a_pText, a_nSize);
}

int RAND_bytes(unsigned char* a_pBytes, int a_nCount) {
    SEOGA_LATE_FUNCTION(CipherLibrary(), RAND_bytes);
    return real(a_pBytes, a_nCount);
}

}  // extern "C"
