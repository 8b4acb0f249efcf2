// quilmar-serve: the online service for Quilmar games, on one machine or a home network.
#include <pthread.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <iostream>

#include "tools/serve/Server.h"

namespace {

// Hex digits, spaces and colons between them allowed; `exact` asks for every digit of the bytes.
bool ParseHex(const std::string& text, std::size_t bytes, bool exact, std::uint64_t& out) {
  std::string digits;
  for (const char c : text) {
    if (c != ' ' && c != ':') digits.push_back(c);
  }
  // The prefix goes after the separators do, so it does not count towards the digit limit: "0x12
  // 34" leaves the four digits "1234".
  if (digits.rfind("0x", 0) == 0 || digits.rfind("0X", 0) == 0) digits = digits.substr(2);
  // With at most two digits a byte, a call for up to 8 bytes cannot overflow the 64-bit result.
  if (digits.empty() || digits.size() > bytes * 2) return false;
  if (exact && digits.size() != bytes * 2) return false;
  try {
    std::size_t used = 0;
    out = std::stoull(digits, &used, 16);
    // stoull stops quietly at the first character that is not hex, so "12G4" reads only 2 of 4
    // characters and is refused here. `out` has been written by then, so callers use it only after
    // a true result.
    return used == digits.size();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// Returns 0 after a stop by signal, 2 for a malformed key or mark, and 1 when an exception ends
// the run; CLI11 picks the code when its own parsing ends the program.
int main(int argc, char** argv) {
  serve::Options options;
  options.db = "quilmar-serve.db";
  std::string queryKey = "4D1A77";
  // Signed, so a default above 2147483647 shows as a negative number in the help; the cast back to
  // unsigned further down restores the same 32 bits.
  std::string bodyMark = std::to_string(static_cast<std::int32_t>(options.bodyMark));
  std::size_t maxBodyMiB = options.maxBody >> 20;
  bool quiet = false;

  CLI::App app("Answers Quilmar games' online requests, keeping what they send in one file.");
  app.add_option("--host", options.host, "The address to listen on; 0.0.0.0 for a home network")
      ->capture_default_str();
  app.add_option("--port", options.port, "0 picks a free port")->capture_default_str();
  app.add_option("--db", options.db, "The store, one SQLite file")->capture_default_str();
  app.add_option("--query-key", queryKey,
                 "Three bytes as hex digits, as the games' keys.query (default: the games' own)");
  app.add_option("--body-mark", bodyMark,
                 "A 32-bit integer in decimal (or hex after 0x), as the games' service.body_mark")
      ->capture_default_str();
  app.add_option("--support-segment", options.supportSegment,
                 "The support script's hidden path segment (default: the games' own)");
  app.add_option("--max-body", maxBodyMiB, "MiB of one request body")->capture_default_str();
  app.add_option("--max-count", options.maxCount,
                 "Counters, batch commands or records in one request")
      ->capture_default_str();
  app.add_option("--app-version", options.appVersion, "The latest version, as login gives it")
      ->capture_default_str();
  app.add_option("--package-id", options.packageId, "Login's package id")->capture_default_str();
  app.add_option("--login-arguments", options.loginArguments,
                 "Login's server arguments, joined by \",\"");
  app.add_option("--install-bonus", options.installBonus, "The install bonus item's value")
      ->capture_default_str();
  std::string news;
  app.add_option("--news", news,
                 "A folder of news to publish: news.txt, an item a line, and the banners");
  app.add_flag("--admin", options.admin, "Answer the fault requests under /_serve/ from loopback");
  app.add_flag("--quiet", quiet, "No line per request");
  // The options above are bound to locals by reference and get their values here. On a parse error
  // or --help this macro returns from main.
  CLI11_PARSE(app, argc, argv);

  std::uint64_t key = 0;
  std::int64_t mark = 0;
  bool markRead = false;
  if (bodyMark.rfind("0x", 0) == 0 || bodyMark.rfind("0X", 0) == 0) {
    std::uint64_t hex = 0;
    markRead = ParseHex(bodyMark, 4, false, hex);
    mark = static_cast<std::int64_t>(hex);
  } else {
    const auto [end, error] =
        std::from_chars(bodyMark.data(), bodyMark.data() + bodyMark.size(), mark);
    // Both spellings of a 32-bit value pass: -1 and 4294967295 end as the same mark. The `end`
    // test refuses trailing characters, as in "12x".
    markRead = error == std::errc() && end == bodyMark.data() + bodyMark.size() &&
               mark >= INT32_MIN && mark <= UINT32_MAX;
  }
  if (!ParseHex(queryKey, 3, true, key) || !markRead) {
    std::cerr << "quilmar-serve: --query-key takes 3 bytes in hex, --body-mark a 32-bit number\n";
    return 2;
  }
  // The first byte typed is the highest: "12 34 56" gives 0x12, 0x34, 0x56.
  options.queryKey = {static_cast<std::uint8_t>(key >> 16), static_cast<std::uint8_t>(key >> 8),
                      static_cast<std::uint8_t>(key)};
  options.bodyMark = static_cast<std::uint32_t>(mark);
  options.maxBody = maxBodyMiB << 20;
  if (!quiet) options.log = &std::clog;

  // The server's threads inherit the blocked signals; this thread waits for them and stops it.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // This must come before the server is made, as threads take the mask of their creator. A signal
  // that arrives during startup stays pending until sigwait takes it.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  try {
    serve::Server server(options);
    if (!news.empty()) serve::LoadNews(server.store(), news);
    // The port comes from Start because --port 0 leaves the choice open until then.
    const int port = server.Start();
    // std::endl flushes, so a program reading this through a pipe gets the port before the wait
    // begins.
    std::cout << "quilmar-serve listening on " << options.host << ":" << port << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
  } catch (const std::exception& error) {
    std::cerr << "quilmar-serve: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
