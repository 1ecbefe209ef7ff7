#include "years/YearClearing.h"

#include "common/db/Connection.h"
#include "common/db/Transaction.h"
#include "common/session/PostingContext.h"
#include "years/OpeningHeader.h"

namespace kevra::years {

qint64 clearYear(const PostingContext &ctx)
{
    db::Connection &conn = ctx.conn;
    db::Transaction tx(conn);
    // The documents' postings, item lines and receivable rows follow them by their cascade.
    conn.exec(QStringLiteral("DELETE FROM Transactions WHERE FYID = ?"), {ctx.fyid});
    conn.exec(QStringLiteral("DELETE FROM AgingDr WHERE FYID = ?"), {ctx.fyid});
    const qint64 header = insertOpeningHeader(conn, ctx.fyid, ctx.fyStart, ctx.user, ctx.now());
    tx.commit();
    return header;
}

} // namespace kevra::years
