// SPDX-FileCopyrightText: 2026 The Lumeq developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class database on PostgreSQL: a libpq URI read into Qt's connection settings, the schema
// this program speaks, sending a batch of events, reading the runs for a teacher's script.
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>
#include <utility>

#include "record/event.h"

namespace record {

// The schema version this program writes to; a server with another one is not written to.
inline constexpr int SchemaVersion = 1;

struct ClassDbAddress {
  QString host;  // a host name or a socket folder; empty: libpq's default
  int port = -1;
  QString user, password, database;
  QString options;  // further libpq keywords, "key=value;key=value" as QPSQL takes them
};

// postgresql://user[:password]@host[:port]/database?host=/run/postgresql&sslmode=require …
// (also postgres://). Nothing when the text is not such a URI; *why says what is wrong.
std::optional<ClassDbAddress> parseClassDbUrl(const QString& url, QString* why = nullptr);

// What went wrong with the class database, in the words the start screen has a line for.
enum class ServerProblem { None, Address, Unreachable, Login, Schema, Refused };

// The configured URI: --class-db when given, else the settings (the user's, then the system's
// /etc/xdg/Lumeq/lumeq.conf), key class-db/url. Empty: no class database.
QString configuredClassDbUrl(const std::optional<QString>& commandLine);

class ClassDb {
 public:
  explicit ClassDb(const QString& url);
  ~ClassDb();
  ClassDb(const ClassDb&) = delete;
  ClassDb& operator=(const ClassDb&) = delete;

  // Connects and checks the schema version. False with problem() and why().
  bool connect();
  void disconnect();
  bool connected() const;
  ServerProblem problem() const { return problem_; }
  const QString& why() const { return why_; }

  // Adds the events in one transaction through the student's function; an event the server
  // has already is skipped. True once the server has committed them all.
  bool send(const std::vector<Event>& events);
  // The runs on the server (a teacher's or an administrator's login).
  std::optional<std::vector<RunSummary>> runs();
  // Events the server took after `arrival` (its own order), at most limit, each with its
  // arrival number (a teacher's login). Nothing on failure: problem() is Refused for a login
  // that may not read the class.
  std::optional<std::vector<std::pair<qint64, Event>>> after(qint64 arrival, int limit);
  // Applies the schema in the repository (the administrator): roles, tables, the function.
  bool init();
  QSqlDatabase db() const;

 private:
  bool fail(ServerProblem p, const QString& why);
  bool openOnly();
  int serverSchemaVersion();

  QString url_;
  QString name_;
  ServerProblem problem_ = ServerProblem::None;
  QString why_;
};

}  // namespace record
