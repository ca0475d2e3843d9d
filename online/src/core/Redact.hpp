#pragma once
// Account values (client id and token, nonce, host, board ids) never reach the log: texts from outside
// (SDK messages and answers, service answers) go through Redacted before they are logged.
#include <string>

namespace online {

void AddSecret(const std::string& value);
// `text` with every registered value replaced by "***".
std::string Redacted(std::string text);

}  // namespace online
