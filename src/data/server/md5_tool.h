// The digest behind the checksum of a post.
#pragma once

#include <string>
#include <string_view>

namespace scoopwell::MD5Tool {

// 32 lowercase hexadecimal digits.
std::string md5(std::string_view text);

}  // namespace scoopwell::MD5Tool
