#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace QuarrowService {

/// One player's account as the stand-in keeps it: the password only as a salted hash.
struct Account {
    std::string userId;
    std::string account;
    std::string phone;
    std::string nickName;
    std::string platformId = "quarrow";
    std::string salt;
    std::string passwordHash;
    /// A JSON object text with the verified birthday "Anti_BirthDay"; empty until a real name is verified.
    std::string identity;
    /// The mails the account has marked as handled.
    std::vector<std::string> readMails;
};

/// The stand-in's accounts, login tokens and SMS codes. Accounts and the hashes of tokens are kept in a file of the
/// folder it is given (none: in memory); passwords, tokens and codes never reach a file in the clear. Not locked:
/// the service holds its lock around every call.
class Accounts {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    Accounts(std::optional<std::filesystem::path> folder, Clock clock);

    const Account* Find(const std::string& accountOrPhone) const;
    const Account* FindById(const std::string& userId) const;
    /// The new account, or none when the name (or phone) is taken.
    const Account* Create(const std::string& account, const std::string& password, const std::string& nickName,
                          const std::string& phone);
    bool CheckPassword(const Account& account, const std::string& password) const;
    void SetPassword(const std::string& userId, const std::string& password);
    void SetPhone(const std::string& userId, const std::string& phone);
    void SetNickName(const std::string& userId, const std::string& nickName);
    void SetIdentity(const std::string& userId, const std::string& identity);
    void MarkMailRead(const std::string& userId, const std::string& mailId);

    /// A new token for the user; only its hash is kept.
    std::string IssueToken(const std::string& userId);
    /// The user the token belongs to, or none.
    const Account* ByToken(const std::string& token) const;

    /// A new six-digit code for the phone, valid for five minutes and for one use.
    std::string IssueCode(const std::string& phone);
    /// Whether the code is the phone's and still valid; a match uses it up.
    bool TakeCode(const std::string& phone, const std::string& code);

private:
    struct Code {
        std::string hash;
        std::chrono::system_clock::time_point until;
    };

    Account* Mutable(const std::string& userId);
    void Save() const;
    void Load();

    std::optional<std::filesystem::path> folder;
    Clock clock;
    std::vector<Account> accounts;
    /// Token hash to user id.
    std::map<std::string, std::string> tokens;
    std::map<std::string, Code> codes;
    int nextId = 10001;
};

/// Helpers of the service's cryptography.
std::string RandomHex(size_t bytes);
std::string Sha256Hex(const std::string& text);

} // namespace QuarrowService
