// Designers' passwords: kept only as a salted, stretched hash.
#pragma once

#include <string>

#include "platform/storage/record.h"

namespace scoopwell::server {

struct Secret {
  Columns columns() {
    return {{"id", id}, {"password_salt", password_salt}, {"password_hash", password_hash}};
  }

  int id = 0;
  std::string password_salt;
  std::string password_hash;
};

// A fresh salt and the hash of the password with it, both as hexadecimal text.
Secret HashPassword(const std::string& password);
bool PasswordMatches(const Secret& secret, const std::string& password);

}  // namespace scoopwell::server
