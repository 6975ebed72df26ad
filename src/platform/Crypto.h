#pragma once

#include <optional>
#include <string>

#include "platform/Bytes.h"

/// Digests, ciphers and encodings. Any thread, with or without a Platform.
namespace seoga::Crypto {

Bytes Md5(ByteView a_data);
Bytes Sha256(ByteView a_data);

/// Both in CBC mode with PKCS#7 padding.
enum class Cipher { Des, Aes256 };

/// None for a key or vector of the wrong length, and for data that does not decipher.
std::optional<Bytes> Encrypt(Cipher a_cipher, ByteView a_data, ByteView a_key, ByteView a_vector);
std::optional<Bytes> Decrypt(Cipher a_cipher, ByteView a_data, ByteView a_key, ByteView a_vector);

/// Bytes that nobody can guess, whatever the Platform's seed.
Bytes RandomBytes(std::size_t a_nCount);

/// Lowercase.
std::string ToHex(ByteView a_data);
std::string ToBase64(ByteView a_data);
std::optional<Bytes> FromBase64(std::string_view a_strText);

}  // namespace seoga::Crypto
