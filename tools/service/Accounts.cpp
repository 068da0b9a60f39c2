/*
 * Keeps player accounts, login tokens and SMS codes in memory, and mirrors the accounts and tokens
 * to one JSON file when a folder is given. The constructor loads that file, and each method that
 * changes an account or adds a token rewrites it whole before returning. Lookups hand out pointers
 * into the account list; changes go by user id. SMS codes stay out of the file and are gone with
 * the object.
 */
#include "tools/service/Accounts.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fstream>
#include <stdexcept>

namespace QuarrowService {
namespace {

// The count isn't stored with an account, so changing it makes the saved password hashes stop
// matching.
constexpr int hashRounds = 20000;
constexpr auto codeLifetime = std::chrono::minutes(5);

std::string Hex(const unsigned char* data, size_t length) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        text += digits[data[i] >> 4];
        text += digits[data[i] & 15];
    }
    return text;
}

// Derives 32 bytes with PBKDF2 and returns them as 64 hex digits. The salt goes in as its hex
// text, not as the bytes that text stands for; decoding it first would break the saved hashes.
std::string PasswordHash(const std::string& password, const std::string& salt) {
    unsigned char out[32];
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          hashRounds, EVP_sha256(), sizeof out, out) != 1) {
        throw std::runtime_error("the password could not be hashed");
    }
    return Hex(out, sizeof out);
}

} // namespace

std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> data(bytes);
    if (RAND_bytes(data.data(), static_cast<int>(bytes)) != 1) {
        throw std::runtime_error("no random bytes");
    }
    return Hex(data.data(), bytes);
}

// No salt goes in, so equal text gives equal output, which lets a token be found by its hash.
std::string Sha256Hex(const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), out, &length, EVP_sha256(), nullptr);
    return Hex(out, length);
}

Accounts::Accounts(std::optional<std::filesystem::path> folder, Clock clock)
    : folder(std::move(folder)), clock(std::move(clock)) {
    Load();
}

const Account* Accounts::Find(const std::string& accountOrPhone) const {
    // An account without a phone holds an empty one, so an empty query would match it.
    if (accountOrPhone.empty()) {
        return nullptr;
    }
    for (const Account& account : accounts) {
        if (account.account == accountOrPhone || account.phone == accountOrPhone) {
            return &account;
        }
    }
    return nullptr;
}

const Account* Accounts::FindById(const std::string& userId) const {
    for (const Account& account : accounts) {
        if (account.userId == userId) {
            return &account;
        }
    }
    return nullptr;
}

// Null for an unknown id, which the methods that change an account take as nothing to do.
Account* Accounts::Mutable(const std::string& userId) {
    return const_cast<Account*>(FindById(userId));
}

// Name and phone are each checked against both fields, so a name equal to another account's phone
// is refused too. The pointer returned leads into the list and may dangle once another account is
// added.
const Account* Accounts::Create(const std::string& name, const std::string& password, const std::string& nickName,
                                const std::string& phone) {
    if (Find(name) || (!phone.empty() && Find(phone))) {
        return nullptr;
    }
    Account account;
    // The counter is saved with the accounts, so numbering goes on after a restart; the first id
    // is "u10001".
    account.userId = "u" + std::to_string(nextId++);
    account.account = name;
    account.phone = phone;
    account.nickName = nickName.empty() ? name : nickName;
    account.salt = RandomHex(16);
    account.passwordHash = PasswordHash(password, account.salt);
    accounts.push_back(std::move(account));
    Save();
    return &accounts.back();
}

bool Accounts::CheckPassword(const Account& account, const std::string& password) const {
    return PasswordHash(password, account.salt) == account.passwordHash;
}

void Accounts::SetPassword(const std::string& userId, const std::string& password) {
    if (Account* account = Mutable(userId)) {
        // A fresh salt each time, so setting the same password again gives a different hash.
        account->salt = RandomHex(16);
        account->passwordHash = PasswordHash(password, account->salt);
        Save();
    }
}

void Accounts::SetPhone(const std::string& userId, const std::string& phone) {
    if (Account* account = Mutable(userId)) {
        account->phone = phone;
        Save();
    }
}

void Accounts::SetNickName(const std::string& userId, const std::string& nickName) {
    if (Account* account = Mutable(userId)) {
        account->nickName = nickName;
        Save();
    }
}

void Accounts::SetIdentity(const std::string& userId, const std::string& identity) {
    if (Account* account = Mutable(userId)) {
        account->identity = identity;
        Save();
    }
}

void Accounts::MarkMailRead(const std::string& userId, const std::string& mailId) {
    Account* account = Mutable(userId);
    if (account && std::ranges::find(account->readMails, mailId) == account->readMails.end()) {
        account->readMails.push_back(mailId);
        Save();
    }
}

std::string Accounts::IssueToken(const std::string& userId) {
    std::string token = RandomHex(24);
    tokens[Sha256Hex(token)] = userId;
    Save();
    return token;
}

const Account* Accounts::ByToken(const std::string& token) const {
    if (token.empty()) {
        return nullptr;
    }
    auto found = tokens.find(Sha256Hex(token));
    return found == tokens.end() ? nullptr : FindById(found->second);
}

std::string Accounts::IssueCode(const std::string& phone) {
    const std::string random = RandomHex(4);
    // Eight hex digits fit even a 32-bit long. For "000f426a" the value is 1000042 and the
    // remainder 42, which the padding below turns into "000042".
    const unsigned long value = std::stoul(random, nullptr, 16) % 1000000;
    std::string code = std::to_string(value);
    code.insert(0, 6 - code.size(), '0');
    // Replaces a code still open for the phone, so just the newest one works.
    codes[phone] = {Sha256Hex(code), clock() + codeLifetime};
    return code;
}

bool Accounts::TakeCode(const std::string& phone, const std::string& code) {
    auto found = codes.find(phone);
    // The moment of expiry itself still counts as valid.
    if (found == codes.end() || clock() > found->second.until || Sha256Hex(code) != found->second.hash) {
        return false;
    }
    codes.erase(found);
    return true;
}

// Writes everything to a second file, then renames it over the real one, so a write that fails
// midway leaves the last good file in place. It throws on such a failure, but the change in memory
// has been made by then.
void Accounts::Save() const {
    if (!folder) {
        return;
    }
    nlohmann::ordered_json file = {{"nextId", nextId},
                                   {"accounts", nlohmann::ordered_json::array()},
                                   {"tokens", nlohmann::ordered_json::object()}};
    for (const Account& account : accounts) {
        file["accounts"].push_back({{"userId", account.userId},
                                    {"account", account.account},
                                    {"phone", account.phone},
                                    {"nickName", account.nickName},
                                    {"platformId", account.platformId},
                                    {"salt", account.salt},
                                    {"passwordHash", account.passwordHash},
                                    {"identity", account.identity},
                                    {"readMails", account.readMails}});
    }
    for (const auto& [hash, userId] : tokens) {
        file["tokens"][hash] = userId;
    }
    std::filesystem::create_directories(*folder);
    const std::filesystem::path target = *folder / "accounts.json";
    const std::filesystem::path temporary = *folder / "accounts.json.part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << file.dump(2) << "\n";
        if (!out.flush()) {
            throw std::runtime_error("the accounts could not be written to " + target.string());
        }
    }
    std::filesystem::rename(temporary, target);
}

// Runs once, from the constructor, while the lists are empty. A file that can't be opened means
// starting with no accounts; a damaged one throws, which keeps a later save from replacing it.
void Accounts::Load() {
    if (!folder) {
        return;
    }
    std::ifstream in(*folder / "accounts.json", std::ios::binary);
    if (!in) {
        return;
    }
    // With exceptions turned off, broken JSON gives a discarded value, which is no object and so
    // fails the next check.
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (!file.is_object()) {
        throw std::runtime_error("the accounts file in " + folder->string() + " is damaged");
    }
    nextId = file.value("nextId", nextId);
    for (const auto& entry : file.value("accounts", nlohmann::json::array())) {
        Account account;
        account.userId = entry.value("userId", "");
        account.account = entry.value("account", "");
        account.phone = entry.value("phone", "");
        account.nickName = entry.value("nickName", "");
        account.platformId = entry.value("platformId", "quarrow");
        account.salt = entry.value("salt", "");
        account.passwordHash = entry.value("passwordHash", "");
        account.identity = entry.value("identity", "");
        account.readMails = entry.value("readMails", std::vector<std::string>());
        accounts.push_back(std::move(account));
    }
    for (const auto& [hash, userId] : file.value("tokens", nlohmann::json::object()).items()) {
        tokens[hash] = userId.get<std::string>();
    }
}

} // namespace QuarrowService
