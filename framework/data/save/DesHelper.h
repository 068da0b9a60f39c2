#pragma once

#include <stdexcept>
#include <string>

namespace OrlimGame {

/// The optional cipher of the save files: DES, its output written as standard Base64 text.
class DesHelper {
public:
    enum class CipherMode { CBC, ECB };
    enum class PaddingMode { PKCS7, None };

    DesHelper() = delete;

    /// Key and vector are the UTF-8 bytes of their texts, 8 bytes each; anything else (or a weak key, or unpadded
    /// data that doesn't fill whole blocks) raises std::invalid_argument.
    static std::string Encrypt(const std::string& data, const std::string& key, const std::string& iv,
                               CipherMode mode = CipherMode::CBC, PaddingMode padding = PaddingMode::PKCS7);
    /// Always CBC with PKCS7, whatever is asked, as the files were written so. Text that is not Base64 of such a
    /// cipher text gives the empty text; a key or vector of the wrong length raises as Encrypt does.
    static std::string Decrypt(const std::string& encData, const std::string& key, const std::string& iv,
                               CipherMode mode = CipherMode::CBC, PaddingMode padding = PaddingMode::PKCS7);
};

} // namespace OrlimGame
