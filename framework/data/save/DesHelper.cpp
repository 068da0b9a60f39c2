/*
 * Turns text into Base64 DES cipher text and back. Encrypt pads the data, runs it through the
 * chosen mode and encodes the result; Decrypt undoes CBC with PKCS7 only, checking each stage on
 * the way. Unusable keys raise, while damaged text gives an empty result, which a caller cannot
 * tell from a text that was empty to begin with.
 */
#include "framework/data/save/DesHelper.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <cstdint>
#include <vector>

namespace OrlimGame {
namespace {

using Bytes = std::vector<uint8_t>;

des_ctx KeySchedule(const std::string& key, const std::string& iv) {
    // Checked before des_set_key, which reads 8 bytes from a bare pointer; the vector is required
    // even in ECB mode, which does not use it.
    if (key.size() != DES_KEY_SIZE || iv.size() != DES_BLOCK_SIZE) {
        throw std::invalid_argument("DES needs a key and an initialisation vector of 8 bytes each");
    }
    des_ctx context{};
    if (des_set_key(&context, reinterpret_cast<const uint8_t*>(key.data())) == 0) {
        throw std::invalid_argument("the DES key is a known weak key");
    }
    return context;
}

std::string ToBase64(const Bytes& bytes) {
    // Four characters for every three bytes begun: 8 bytes give 12 characters.
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

bool FromBase64(const std::string& text, Bytes& bytes) {
    base64_decode_ctx context;
    base64_decode_init(&context);
    // An upper bound, 9 bytes for 12 characters; the decoder reports the real count, and the
    // buffer is cut to it below.
    bytes.resize(BASE64_DECODE_LENGTH(text.size()));
    size_t length = bytes.size();
    if (!base64_decode_update(&context, &length, bytes.data(), text.size(), text.data()) ||
        !base64_decode_final(&context)) {
        return false;
    }
    bytes.resize(length);
    return true;
}

} // namespace

std::string DesHelper::Encrypt(const std::string& data, const std::string& key, const std::string& iv, CipherMode mode,
                               PaddingMode padding) {
    des_ctx context = KeySchedule(key, iv);
    Bytes plain(data.begin(), data.end());
    if (padding == PaddingMode::PKCS7) {
        // Always adds 1 to 8 bytes: 5 bytes gain three of value 3, and 8 bytes gain a whole block
        // of value 8, so Decrypt can always read the fill from the last byte.
        size_t fill = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
        plain.insert(plain.end(), fill, static_cast<uint8_t>(fill));
    } else if (plain.size() % DES_BLOCK_SIZE != 0) {
        throw std::invalid_argument("unpadded DES data must fill whole blocks");
    }
    Bytes cipher(plain.size());
    if (mode == CipherMode::CBC) {
        // A copy, because cbc_encrypt overwrites the vector as it chains the blocks.
        Bytes vector(iv.begin(), iv.end());
        cbc_encrypt(&context, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, vector.data(),
                    plain.size(), cipher.data(), plain.data());
    } else {
        des_encrypt(&context, plain.size(), cipher.data(), plain.data());
    }
    return ToBase64(cipher);
}

std::string DesHelper::Decrypt(const std::string& encData, const std::string& key, const std::string& iv, CipherMode,
                               PaddingMode) {
    des_ctx context = KeySchedule(key, iv);
    Bytes cipher;
    // The empty check also protects plain.back() below.
    if (!FromBase64(encData, cipher) || cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) {
        return {};
    }
    Bytes plain(cipher.size());
    Bytes vector(iv.begin(), iv.end());
    cbc_decrypt(&context, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, vector.data(),
                cipher.size(), plain.data(), cipher.data());
    uint8_t fill = plain.back();
    // At most one block may be fill, so the subtraction below cannot run past the start.
    if (fill == 0 || fill > DES_BLOCK_SIZE) {
        return {};
    }
    for (size_t i = plain.size() - fill; i < plain.size(); ++i) {
        if (plain[i] != fill) {
            return {};
        }
    }
    return std::string(plain.begin(), plain.end() - fill);
}

} // namespace OrlimGame
