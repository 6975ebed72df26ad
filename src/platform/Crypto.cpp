/*
 * Wraps OpenSSL for digests, CBC ciphers, random bytes and Base64, and writes hex itself. Encrypt
 * and Decrypt both run through Transform and differ only in the direction they pass. Unusable
 * input to a cipher or to FromBase64 gives no value, whereas a failing digest or random source
 * throws.
 */
#include "platform/Crypto.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/internal/Handle.h"

namespace seoga::Crypto {
namespace {

enum class Direction { Decrypt, Encrypt };

Bytes Digest(const EVP_MD* a_pKind, ByteView a_data) {
    Bytes digest(EVP_MD_get_size(a_pKind));
    if (!EVP_Digest(a_data.data(), a_data.size(), digest.data(), nullptr, a_pKind, nullptr))
        throw std::runtime_error("OpenSSL lacks a digest");
    return digest;
}

std::optional<Bytes> Transform(Direction a_direction, Cipher a_cipher, ByteView a_data, ByteView a_key,
                               ByteView a_vector) {
    // OpenSSL offers single DES only as a legacy extra; triple DES with one key three times gives the same bytes.
    const bool isDes = a_cipher == Cipher::Des;
    const EVP_CIPHER* kind = isDes ? EVP_des_ede3_cbc() : EVP_aes_256_cbc();
    Bytes key;
    // An 8-byte DES key grows to the 24 bytes that triple DES takes; an AES key must bring all its
    // 32 bytes.
    for (int i = 0; i < (isDes ? 3 : 1); ++i) key.insert(key.end(), a_key.begin(), a_key.end());

    // OpenSSL takes the key and vector as bare pointers and would read past short ones, so the
    // lengths are checked first. The limit on the data keeps its size, with a block added, within
    // an int.
    if (std::ssize(key) != EVP_CIPHER_get_key_length(kind) || std::ssize(a_vector) != EVP_CIPHER_get_iv_length(kind) ||
        a_data.size() > INT_MAX - EVP_MAX_BLOCK_LENGTH)
        return std::nullopt;

    const Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    // Padding adds up to one block: 16 bytes encrypted with AES become 32.
    Bytes output(a_data.size() + EVP_MAX_BLOCK_LENGTH);
    int bodySize = 0;
    int tailSize = 0;
    // When decrypting, the final call checks the padding. That is the only test of the content, so
    // a wrong key usually fails here but can also pass by chance.
    if (!EVP_CipherInit(context.get(), kind, key.data(), a_vector.data(), a_direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), output.data(), &bodySize, a_data.data(), int(a_data.size())) ||
        !EVP_CipherFinal(context.get(), output.data() + bodySize, &tailSize))
        return std::nullopt;
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

Bytes Md5(ByteView a_data) {
    return Digest(EVP_md5(), a_data);
}

Bytes Sha256(ByteView a_data) {
    return Digest(EVP_sha256(), a_data);
}

std::optional<Bytes> Encrypt(Cipher a_cipher, ByteView a_data, ByteView a_key, ByteView a_vector) {
    return Transform(Direction::Encrypt, a_cipher, a_data, a_key, a_vector);
}

std::optional<Bytes> Decrypt(Cipher a_cipher, ByteView a_data, ByteView a_key, ByteView a_vector) {
    return Transform(Direction::Decrypt, a_cipher, a_data, a_key, a_vector);
}

Bytes RandomBytes(std::size_t a_nCount) {
    Bytes bytes(a_nCount);
    if (RAND_bytes(bytes.data(), int(a_nCount)) != 1) throw std::runtime_error("the system gives no random bytes");
    return bytes;
}

std::string ToHex(ByteView a_data) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : a_data) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

std::string ToBase64(ByteView a_data) {
    // Four characters for every three bytes begun, and one for the closing zero, which
    // EVP_EncodeBlock writes but does not count: 4 bytes reserve 9 and keep 8.
    Bytes text((a_data.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), a_data.data(), int(a_data.size())));
    return std::string(AsText(text));
}

std::optional<Bytes> FromBase64(std::string_view a_strText) {
    std::string text(a_strText);
    std::erase_if(
        text, [](char a_character) { return std::string_view(" \t\r\n").find(a_character) != std::string_view::npos; });
    // Without any '=' the search gives npos, which the minimum turns into the end of the text, so
    // the padding is 0.
    const std::size_t paddingStart = std::min(text.find('='), text.size());
    const std::size_t padding = text.size() - paddingStart;
    if (text.size() % 4 != 0 || padding > 2 || text.find_first_not_of('=', paddingStart) != text.npos)
        return std::nullopt;

    Bytes bytes(text.size() / 4 * 3);
    // EVP_DecodeBlock counts padding as decoded zero bytes: "QQ==" yields 3 bytes, and cutting 2
    // leaves the single real one.
    if (EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), int(text.size())) != std::ssize(bytes)) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace seoga::Crypto
