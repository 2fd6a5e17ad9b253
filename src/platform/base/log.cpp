/*
 * Formats each line once and hands it to whoever listens: the living `LogCapture` objects and,
 * after a successful `OpenLog`, the spdlog logger. Both are kept in unguarded globals of this
 * file. `Fatal` goes through the same path before it aborts.
 */
#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace scoopwell {
namespace {

// 1 MiB. With the two older files, a log takes about 3 MiB.
constexpr std::size_t kBytesPerFile = 1 << 20;
constexpr std::size_t kOlderFilesKept = 2;

std::unique_ptr<spdlog::logger> logger;
// Not owned: each capture enters itself when made and leaves when destroyed.
std::vector<LogCapture*> captures;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  if (level == LogLevel::Info) return spdlog::level::info;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

bool OpenLog(const std::string& file, bool alsoToStderr) {
  std::vector<spdlog::sink_ptr> sinks;
  try {
    // The sink opens its file here and throws when it can't. An earlier logger then stays in use.
    sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kBytesPerFile,
                                                                           kOlderFilesKept));
  } catch (const spdlog::spdlog_ex&) {
    return false;
  }
  if (alsoToStderr) sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger = std::make_unique<spdlog::logger>("", sinks.begin(), sinks.end());
  logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
  // Information lines may wait in the buffer; a warning or an error writes them out along with
  // itself.
  logger->flush_on(spdlog::level::warn);
  // A full disk loses log lines; it must not fill the player's terminal with complaints.
  logger->set_error_handler([](const std::string&) {});
  return true;
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // With nobody listening, the line isn't even formatted.
  if (!logger && captures.empty()) return;
  const std::string line = fmt::vformat(format, args);
  for (LogCapture* capture : captures) capture->lines.push_back(line);
  // Passed as finished text, not as a format, so braces within the line are left as they are.
  if (logger) logger->log(ToSpdlog(level), spdlog::string_view_t(line));
}

void Fatal(std::string_view what) {
  // Being an error, this line is flushed to the file before `abort`, which flushes nothing itself.
  LogError("{}", what);
  fmt::print(stderr, "Fatal: {}\n", what);
  std::abort();
}

LogCapture::LogCapture() { captures.push_back(this); }
LogCapture::~LogCapture() { std::erase(captures, this); }

int LogCapture::Count(std::string_view text) const {
  // Counts lines, not occurrences: a line that holds `text` twice counts once.
  return std::ranges::count_if(
      lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace scoopwell
