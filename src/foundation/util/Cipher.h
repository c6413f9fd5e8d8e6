// The cipher of the data tables: AES-128-CBC as Base64 text. The key is cut or filled with zeros to 16 bytes, and is
// also the initial vector. It keeps the tables from casual editing and is no protection for secrets.
#pragma once

#include <string>
#include <string_view>

namespace Util {

std::string Encrypt(std::string_view data, std::string_view key);
// Throws ContentError.
std::string Decrypt(std::string_view data, std::string_view key);

}  // namespace Util
