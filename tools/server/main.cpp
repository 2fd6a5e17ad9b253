/*
 * Reads the command line and the optional settings, opens the database, then either runs one
 * subcommand and exits or serves posts. Each step depends on the one before, and a failure ends
 * the run through Refuse with status 1. Settings come before the database, so a bad settings file
 * leaves no new database behind.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "platform/base/files.h"
#include "platform/base/settings.h"
#include "server/endpoints.h"
#include "server/schema.h"

namespace {

constexpr int kDefaultPort = 8470;

int Refuse(std::string_view subject, std::string_view reason) {
  fmt::print(stderr, "{}: {}\n", subject, reason);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace scoopwell;
  int port = kDefaultPort;
  std::string dataDir = "scoopwell-server-data";
  std::string settingsFile;

  CLI::App app("A stand-in game server for Scoop Well, reachable from this machine only.");
  // This has to precede the add_option calls, because an option takes its defaults when it is
  // added. The help then shows the initial values of the variables, such as 8470 for the port.
  app.option_defaults()->always_capture_default();
  app.add_option("--port", port, "0 picks a free one")->check(CLI::Range(0, 65535));
  app.add_option("--data-dir", dataDir, "Where server.db is kept")->type_name("DIR");
  app.add_option("--settings", settingsFile, "The game's settings, for their secret")
      ->type_name("FILE");
  std::string email;
  bool admin = false;
  CLI::App* addUser =
      app.add_subcommand("add-user", "Makes a designer; the password is read from standard input");
  addUser->add_option("EMAIL", email, "What the designer signs in with")->required();
  addUser->add_flag("--admin", admin, "Also an administrator");
  int level_id = 0;
  int author = 0;
  CLI::App* addComment = app.add_subcommand(
      "add-comment", "Writes a comment on a level; the text is read from standard input");
  addComment->add_option("LEVEL_ID", level_id, "The level it is about")->required();
  addComment->add_option("--by", author, "The user id of its writer");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 also reports a request for help as a ParseError, with exit code 0, and app.exit prints
    // it. Real errors become one line and status 1.
    return error.get_exit_code() == 0 ? app.exit(error) : Refuse("scoopwell-server", error.what());
  }

  Settings settings;
  if (!settingsFile.empty()) {
    const std::optional<std::string> text = ReadFile(settingsFile);
    // An unreadable file and rejected settings both end up as a complaint; an empty optional means
    // that the settings were applied.
    const std::optional<std::string> complaint = text ? settings.Apply(*text) : "cannot be read";
    if (complaint) return Refuse(settingsFile, *complaint);
  }

  // A failure here needs no message of its own, since the database can't be opened in a directory
  // that doesn't exist.
  std::error_code ignored;
  std::filesystem::create_directories(dataDir, ignored);
  const std::string file = dataDir + "/server.db";
  const std::unique_ptr<Database> database = server::OpenDatabase(file);
  if (!database) return Refuse(file, "cannot be opened");

  if (addUser->parsed()) {
    std::string password;
    // Only the first line is taken, without its newline. Input that ends at once leaves the
    // password empty and is refused.
    std::getline(std::cin, password);
    if (password.empty()) return Refuse("add-user", "no password on standard input");
    if (!server::AddDesigner(*database, email, password, admin)) {
      return Refuse(email, "cannot be stored");
    }
    fmt::print("{} can sign in as a designer{}\n", email, admin ? " and administrator" : "");
    return 0;
  }

  if (addComment->parsed()) {
    std::string comment;
    std::getline(std::cin, comment);
    if (comment.empty()) return Refuse("add-comment", "no text on standard input");
    if (!server::AddComment(*database, level_id, author, comment)) {
      return Refuse(fmt::format("level {}", level_id), "has no row to comment on");
    }
    fmt::print("Level {} has a new comment\n", level_id);
    return 0;
  }

  // The lambda holds references to the database and settings, which live in main for as long as
  // Serve runs.
  server::Serve(port, [&](const server::Post& post) {
    return server::Answer(*database, settings.secret, post);
  });
  return Refuse(fmt::format("port {}", port), "cannot be listened on");
}
