/*
 * Compares digests, ciphers and Base64 with known results, and checks that unsuitable input gives
 * nullopt. One plain text, partly Korean, serves the digests and both ciphers.
 */
#include <gtest/gtest.h>

#include "platform/Crypto.h"

namespace seoga::Crypto {
namespace {

// The expected values come from the openssl command: md5, sha256, enc -des-cbc and enc -aes-256-cbc.
const ByteView kPlain = AsBytes("Seoga 서가 0123456789");

TEST(Crypto, DigestsAgreeWithOpenssl) {
    EXPECT_EQ(ToHex(Md5(kPlain)), "4ee1dd4dac826eb89e624dc15821511c");
    EXPECT_EQ(ToHex(Sha256(kPlain)), "cc4d2af7f297b4c6e893e4742f8acc21f46b6a4bc90e65aea16287b30062af10");
}

TEST(Crypto, CiphersAgreeWithOpensslAndRefuseWhatDoesNotFit) {
    // The plain text has 23 bytes, as each Korean syllable takes three. Padding brings it to 24
    // for DES and 32 for AES, so neither case ends on a block by itself.
    const struct {
        Cipher cipher;
        ByteView key, vector;
        std::string_view base64;
    } cases[] = {
        {Cipher::Des, AsBytes("8bytekey"), AsBytes("8bytevec"), "mRnBs7UpasPVKdLgXnlckgWApM66c/aY"},
        {Cipher::Aes256, AsBytes("0123456789abcdef0123456789ABCDEF"), AsBytes("sixteen-byte-vec"),
         "8+WMa3bbqeYWoS3oVFAspitXcb5QJRqvQJ9euQSlFxE="},
    };
    for (const auto& c : cases) {
        const Bytes secret = FromBase64(c.base64).value();
        EXPECT_EQ(ToBase64(Encrypt(c.cipher, kPlain, c.key, c.vector).value()), c.base64);
        EXPECT_EQ(AsText(Decrypt(c.cipher, secret, c.key, c.vector).value()), AsText(kPlain));

        EXPECT_EQ(Encrypt(c.cipher, kPlain, c.key.subspan(1), c.vector), std::nullopt);
        EXPECT_EQ(Encrypt(c.cipher, kPlain, c.key, c.vector.subspan(1)), std::nullopt);
        // One byte less leaves 23 or 31 bytes, which is no whole number of blocks.
        EXPECT_EQ(Decrypt(c.cipher, ByteView(secret).subspan(1), c.key, c.vector), std::nullopt);
        // This key has the right length but the wrong content, which shows in the padding after
        // decryption.
        EXPECT_EQ(Decrypt(c.cipher, secret, Bytes(c.key.size(), 'x'), c.vector), std::nullopt);
    }
}

TEST(Crypto, Base64SkipsWhiteSpaceAndRefusesTheRest) {
    EXPECT_EQ(FromBase64(""), Bytes());
    EXPECT_EQ(FromBase64("YWJj\r\nZA=="), ToBytes("abcd"));
    // In order: padding missing, too much padding, data after the padding, a character outside the
    // alphabet, and bytes that are not ASCII.
    for (const char* text : {"YWJ", "Y===", "YQ==YQ==", "YW*j", "서YQ=="})
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

}  // namespace
}  // namespace seoga::Crypto
