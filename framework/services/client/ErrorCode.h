/*
 * Names the numeric codes that tell why a request was refused. ExecuteConnectTask compares
 * GetLastErrorCode() with one of them to choose how a failed task is treated. The numbers are
 * shared with the server, so a constant can be renamed here but not renumbered.
 */
#pragma once

namespace pivra::morla::system {

// The codes with which the maker's server refuses a request.
class ErrorCode {
 public:
  static constexpr int ERROR_NG = 1;
  // The queue gives the counted try back on this code and leaves the task at its place, so a
  // closed server uses up no attempts.
  static constexpr int ERROR_MAINTENANCE = 2;
  static constexpr int ERROR_CHECK_SUM = 3;
  static constexpr int ERROR_VERSIONUP = 4;
  static constexpr int ERROR_PARAM_MISSING = 5;
  static constexpr int ERROR_PARAM_NG = 6;
  static constexpr int ERROR_USER_AGENT = 7;
  static constexpr int ERROR_WRITE_FILE = 9;
  static constexpr int ERROR_READ_FILE = 10;
  static constexpr int ERROR_MAKE_DIR = 11;
  static constexpr int ERROR_DB_CONNECT = 100;
  static constexpr int ERROR_DB_TRANSACTION = 101;
  static constexpr int ERROR_DB_COMMIT = 102;
  static constexpr int ERROR_DB_ROLLBACK = 103;
  static constexpr int ERROR_DB_QUERY = 104;
  static constexpr int ERROR_FRIEND_FULL = 200;
  static constexpr int ERROR_FRIEND_APPLY_FULL = 201;
  static constexpr int ERROR_FRIEND_ALREADY_APPLY = 202;
  static constexpr int ERROR_FRIEND_ALREADY_FRIEND = 203;
  static constexpr int ERROR_FRIEND_SEARCH_NOT_FOUND = 204;
  static constexpr int ERROR_FRIEND_FAILE_APPROBE = 205;
  static constexpr int ERROR_FRIEND_CONNECTION = 206;
};

}  // namespace pivra::morla::system
