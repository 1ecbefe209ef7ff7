#include "years/YearClearing.h"

#include "common/db/Connection.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "common/session/Clock.h"
#include "years/OpeningHeader.h"

namespace kevra::years {

qint64 clearYear(Session &session)
{
    db::Connection &conn = session.Kevraconn;
    db::Transaction tx(conn);
    // The documents' postings, item lines and receivable rows follow them by their cascade.
    conn.exec(QStringLiteral("DELETE FROM Transactions WHERE FYID = ?"), {session.FYID});
    conn.exec(QStringLiteral("DELETE FROM AgingDr WHERE FYID = ?"), {session.FYID});
    const qint64 header = insertOpeningHeader(conn, session.FYID, session.FYStart, session.KevraUser, Now());
    tx.commit();
    return header;
}

} // namespace kevra::years
