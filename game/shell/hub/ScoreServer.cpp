// The requests of the score server: registration, query and ranking, and data files.
#include "framework/foundation/config/Config.h"
#include "framework/services/http/Http.h"
#include "game/shell/AppData.h"

namespace quilmar::main {

using pivra::common::cfg::Config;
using pivra::morla::io::Http;

namespace {

constexpr int SCORE_VERSION = 127;

// Begins with an ampersand, as each parameter here does, so the question mark that opens the query
// has to come from the configured address.
String Version() { return "&ver=" + String::Of(SCORE_VERSION); }

}  // namespace

// An absent value drops the key along with it, so the server sees no empty parameter. The key
// brings its own ampersand and equals sign: a ranking request with only m gives &ver=127&m= and
// the value, with nothing for r or p.
String AppData::MakeQuery(const String& key, const String& value) {
  return value ? key + value : String("");
}

String AppData::CgiRegistScoreURL(const String& m, const String& s, const String& r) {
  return Config::URL_REGIST_SCORE + Version() + MakeQuery("&m=", m) + MakeQuery("&s=", s) +
         MakeQuery("&r=", r);
}

String AppData::CgiGetScoreURL(const String& m) {
  return Config::URL_GET_SCORE + Version() + MakeQuery("&m=", m);
}

String AppData::CgiRankingURL(const String& m, const String& r, const String& p) {
  return Config::URL_RANKING + Version() + MakeQuery("&m=", m) + MakeQuery("&r=", r) +
         MakeQuery("&p=", p);
}

Bytes AppData::CgiRegistScore(const String& m, const String& s, const String& r) {
  return Http::Connect(CgiRegistScoreURL(m, s, r), nullptr, false);
}

Bytes AppData::CgiRanking(const String& m, const String& r, const String& p) {
  return Http::Connect(CgiRankingURL(m, r, p), nullptr, false);
}

Array<Bytes> AppData::PhpDlFile(const String& dir, const String& file) {
  // The slash belongs to the folder, so an absent dir leaves none behind: "a" and "b" ask for
  // a/b.dat under the data address, no dir and "b" for b.dat.
  const String folder = dir ? dir + "/" : String("");
  return Http::Connect(Config::URL_DATA + folder + file + ".dat", nullptr, false, true);
}

String AppData::GetCgiUrl(int cgiId) { return URL_CGI + CGI(cgiId); }

}  // namespace quilmar::main
