// Between UTF-8 and code points.
#pragma once

#include <string>
#include <string_view>

namespace scoopwell {

// Bytes that are not UTF-8 become question marks.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace scoopwell
