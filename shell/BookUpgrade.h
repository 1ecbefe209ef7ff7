// BookUpgrade: the step of Kevradesk's opening of the book that brings an older book up to the
// current schema (common/db/SchemaUpgrade) and tells the administrator which documents share
// a serial when the book holds any. A book that cannot take the upgrade now (a read-only
// file, another workstation holding the lock too long) is still opened: the upgrade is tried
// again at the next start.
#pragma once

class QWidget;

namespace kevra {

class Session;

// Runs on the session's open connection, after the login record is filled.
void upgradeBookOnOpen(Session &session, QWidget *parent);

} // namespace kevra
