// The log. Lines go nowhere until `OpenLog`, so a test or a tool stays quiet unless it listens.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace scoopwell {

enum class LogLevel { Info, Warning, Error };

// Writes to a rotating file from now on, and to stderr when asked. False when the file can't be
// made.
bool OpenLog(const std::string& file, bool alsoToStderr);

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

// Ends the process over a mistake in the program itself. Never for bad input.
[[noreturn]] void Fatal(std::string_view what);

// Collects every line logged while it exists.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // How many lines contain `text`.
  int Count(std::string_view text) const;

  std::vector<std::string> lines;
};

}  // namespace scoopwell
